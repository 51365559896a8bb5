"""The library being built: symbols as plain dicts and the art files they use."""

import json
import os

from .svg import Svg

SYMBOL_KEYS = {"frames", "autoplay", "class", "art", "layers", "scripts"}
ART_KEYS = {"svg", "text", "size", "color", "x", "y", "frames"}
CHILD_KEYS = {"name", "symbol", "x", "y", "scaleX", "scaleY", "alpha", "visible", "input",
              "frame", "keep"}


class Library:
    def __init__(self, assets_dir):
        self.assets_dir = assets_dir
        self.symbols = {}
        self.files = {}  # "art/name.svg" -> svg text

    # ---- art ----
    def svg(self, name, svg, frames=None, recolour=None):
        """Registers an SVG file and returns the art item that draws it in place.

        recolour: a function applied to the SVG text (e.g. greying a locked look)."""
        rel = "art/%s.svg" % name
        text = svg.text()
        if recolour:
            text = recolour(text)
        if rel in self.files and self.files[rel] != text:
            raise ValueError("two different drawings named %s" % rel)
        self.files[rel] = text
        item = {"svg": rel, "x": svg.X0, "y": svg.Y0}
        if frames:
            item["frames"] = list(frames)
        return item

    @staticmethod
    def text(text, size, color, x, y, frames=None):
        item = {"text": text, "size": size, "color": color, "x": round(x), "y": round(y)}
        if frames:
            item["frames"] = list(frames)
        return item

    # ---- symbols ----
    def symbol(self, name, frames=1, art=None, layers=None, cls=None, autoplay=False,
               scripts=None):
        if name in self.symbols:
            raise ValueError("symbol %s defined twice" % name)
        s = {"frames": frames}
        if autoplay:
            s["autoplay"] = True
        if cls:
            s["class"] = cls
        if art:
            s["art"] = art
        if layers:
            s["layers"] = layers
        if scripts:
            s["scripts"] = scripts
        self.symbols[name] = s
        return name

    # ---- output ----
    def write(self):
        art_dir = os.path.join(self.assets_dir, "art")
        os.makedirs(art_dir, exist_ok=True)
        wanted = {os.path.basename(p) for p in self.files}
        for old in os.listdir(art_dir):
            if old.endswith(".svg") and old not in wanted:
                os.remove(os.path.join(art_dir, old))
        for rel, text in self.files.items():
            path = os.path.join(self.assets_dir, rel)
            try:
                with open(path) as f:
                    if f.read() == text:
                        continue
            except FileNotFoundError:
                pass
            with open(path, "w") as f:
                f.write(text)
        doc = {"stage": {"width": 1152, "height": 648, "root": "GameRoot"},
               "symbols": dict(sorted(self.symbols.items()))}
        with open(os.path.join(self.assets_dir, "library.json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def child(name, symbol, x=0, y=0, **kw):
    c = {"name": name, "symbol": symbol}
    if x:
        c["x"] = x
    if y:
        c["y"] = y
    c.update(kw)
    return c


def layer(name, *keyframes):
    return {"name": name, "keyframes": list(keyframes)}


def key(frame, *children, tween=False):
    k = {"frame": frame, "children": list(children)}
    if tween:
        k["tween"] = True
    return k


__all__ = ["Library", "Svg", "child", "layer", "key", "SYMBOL_KEYS", "ART_KEYS", "CHILD_KEYS"]
