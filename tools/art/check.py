"""Self-check of the generated library against what the game addresses."""

import os

from .lib import ART_KEYS, CHILD_KEYS, SYMBOL_KEYS
from .looks import MAKEUP_FRAMES, OUTFIT_FRAMES


class CheckError(Exception):
    pass


def _placements(sym, frame):
    """Children placed on `frame` of a symbol: name -> placement."""
    out = []
    for lay in sym.get("layers", []):
        current = None
        for kf in lay["keyframes"]:
            if kf["frame"] <= frame:
                current = kf
        if current:
            out.extend(current["children"])
    return out


def check(lib):
    errors = []
    syms = lib.symbols

    def err(where, msg):
        errors.append("%s: %s" % (where, msg))

    # ---- format ----
    for name, s in syms.items():
        for k in s:
            if k not in SYMBOL_KEYS:
                err(name, "unknown key %s" % k)
        frames = s.get("frames", 1)
        if frames < 1:
            err(name, "frames below 1")
        for a in s.get("art", []):
            for k in a:
                if k not in ART_KEYS:
                    err(name, "art: unknown key %s" % k)
            if ("svg" in a) == ("text" in a):
                err(name, "art item needs exactly one of svg, text")
            if "svg" in a:
                rel = a["svg"]
                if rel not in lib.files and not os.path.exists(os.path.join(lib.assets_dir, rel)):
                    err(name, "missing art %s" % rel)
            else:
                if not a["text"] or not isinstance(a.get("size"), int):
                    err(name, "text item needs text and an integer size")
                c = a.get("color", "")
                if len(c) != 7 or c[0] != "#":
                    err(name, "bad colour %r" % c)
            fr = a.get("frames")
            if fr and not (1 <= fr[0] <= fr[1] <= frames):
                err(name, "art frames %s outside 1..%d" % (fr, frames))
        for fnum in s.get("scripts", {}):
            if not 1 <= int(fnum) <= frames:
                err(name, "script on frame %s past the last" % fnum)
        lnames = set()
        for lay in s.get("layers", []):
            if lay["name"] in lnames:
                err(name, "layer %s twice" % lay["name"])
            lnames.add(lay["name"])
            last = 0
            for kf in lay["keyframes"]:
                if kf["frame"] <= last or kf["frame"] > frames:
                    err(name, "layer %s: keyframe %d out of order or range" % (lay["name"], kf["frame"]))
                last = kf["frame"]
                for c in kf["children"]:
                    for k in c:
                        if k not in CHILD_KEYS:
                            err(name, "child %s: unknown key %s" % (c.get("name"), k))
                    if c["symbol"] not in syms:
                        err(name, "child %s: unknown symbol %s" % (c["name"], c["symbol"]))
                    elif c.get("frame", 1) > syms[c["symbol"]].get("frames", 1):
                        err(name, "child %s starts past its last frame" % c["name"])
        # names unique among the children shown on each frame
        for fnum in range(1, frames + 1):
            seen = set()
            for c in _placements(s, fnum):
                if c["name"] in seen:
                    err(name, "frame %d: name %s twice" % (fnum, c["name"]))
                seen.add(c["name"])

    # ---- what the game addresses ----
    def child_of(symbol, frame, name):
        for c in _placements(syms[symbol], frame):
            if c["name"] == name:
                return c
        err(symbol, "frame %d: no child %s" % (frame, name))
        return None

    def frames_of(c, n, where):
        if c and syms.get(c["symbol"], {}).get("frames", 1) != n:
            err(where, "%s needs %d frames, has %d" % (c["name"], n, syms[c["symbol"]].get("frames", 1)))

    root = syms.get("GameRoot")
    if not root:
        raise CheckError("no GameRoot")
    if root.get("frames") != 6 or root.get("class") != "GameRoot" or root.get("scripts"):
        err("GameRoot", "needs 6 frames, class GameRoot and no scripts")
    screens = {"btnPlay": [1], "sLvl": [2], "mLvl": [2], "dLvl": [2], "doneI": [2],
               "replayBut": [6], "saveBut": [6], "rateBtn": [6]}
    for name, frames in screens.items():
        for fnum in frames:
            child_of("GameRoot", fnum, name)
    for name in ("snd_mc", "char1", "char2"):
        for fnum in range(1, 7):
            c = child_of("GameRoot", fnum, name)
            if c and not c.get("keep"):
                err("GameRoot", "%s must be kept for the whole run" % name)
    for name in ("mLvl", "dLvl"):
        c = child_of("GameRoot", 2, name)
        frames_of(c, 2, "GameRoot")
        if c and not c.get("keep"):
            err("GameRoot", "%s must be kept for the whole run" % name)
        for fnum in (1, 3, 4, 5, 6):
            if any(p["name"] == name for p in _placements(root, fnum)):
                err("GameRoot", "%s placed on frame %d" % (name, fnum))
    for name, pos in (("char1", (1450, -1263)), ("char2", (2350, -1092))):
        c = child_of("GameRoot", 1, name)
        if c and (c.get("x", 0), c.get("y", 0)) != pos:
            err("GameRoot", "%s not parked at %s" % (name, pos))
    snd = child_of("GameRoot", 1, "snd_mc")
    if snd:
        frames_of(snd, 2, "GameRoot")
        for fnum in (1, 2):
            child_of(snd["symbol"], fnum, "snd1_mc")
    rate = child_of("GameRoot", 6, "rateBtn")
    if rate:
        rs = syms[rate["symbol"]]
        if rs.get("class") != "RateButton" or not rs.get("autoplay") or rs.get("frames", 1) < 2:
            err(rate["symbol"], "rate button needs class RateButton, autoplay and several frames")
    c1 = child_of("GameRoot", 1, "char1")
    if c1:
        for lname, n in MAKEUP_FRAMES.items():
            frames_of(child_of(c1["symbol"], 1, lname), n, c1["symbol"])
    c2 = child_of("GameRoot", 1, "char2")
    if c2:
        face = child_of(c2["symbol"], 1, "face")
        if face:
            for lname, n in MAKEUP_FRAMES.items():
                frames_of(child_of(face["symbol"], 1, lname), n, face["symbol"])
        for lname, n in OUTFIT_FRAMES.items():
            frames_of(child_of(c2["symbol"], 1, lname), n, c2["symbol"])

    # every look frame differs from its neighbours
    def look_of(symbol, fnum):
        return sorted(lib.files.get(a["svg"], a["svg"]) if "svg" in a else repr(a)
                      for a in syms[symbol].get("art", [])
                      if "frames" not in a or a["frames"][0] <= fnum <= a["frames"][1])

    look_symbols = set()
    if c1:
        look_symbols |= {child_of(c1["symbol"], 1, n)["symbol"] for n in MAKEUP_FRAMES}
    if c2:
        look_symbols |= {child_of(c2["symbol"], 1, n)["symbol"] for n in OUTFIT_FRAMES}
        if face:
            look_symbols |= {child_of(face["symbol"], 1, n)["symbol"] for n in MAKEUP_FRAMES}
    for name in ("mLvl", "dLvl"):
        c = child_of("GameRoot", 2, name)
        if c:
            look_symbols.add(c["symbol"])
    if snd:
        look_symbols.add(snd["symbol"])
    for symbol in sorted(look_symbols):
        n = syms[symbol].get("frames", 1)
        looks = [look_of(symbol, f) for f in range(1, n + 1)]
        for f in range(1, n):
            if looks[f - 1] == looks[f]:
                err(symbol, "frames %d and %d look the same" % (f, f + 1))
        if len({tuple(x) for x in looks}) != n:
            err(symbol, "two frames share one look")

    if errors:
        raise CheckError("library check failed:\n  " + "\n  ".join(errors))
