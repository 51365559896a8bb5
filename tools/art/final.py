"""Screen 6: replay, save-photo and rate buttons."""

import math

from . import icons
from . import palette as P
from .buttons import badge
from .lib import child
from .svg import Svg
from .text import text_size

R = 54
POS = {"replayBut": (742, 542), "saveBut": (902, 542), "rateBtn": (1062, 542)}
RATE_FRAMES = 24


def _label(lib, text, frames=None):
    w, h = text_size(text, 26)
    return lib.text(text, 26, P.PLUM, -w / 2, R + 8, frames)


def replay(lib):
    s = badge(R, P.TEAL)
    icons.replay_arrow(s, 0, 0, 26, P.WHITE, sw=10)
    return lib.symbol("ReplayButton", art=[lib.svg("replay_button", s), _label(lib, "Replay")])


def save(lib):
    s = badge(R, P.CORAL)
    icons.camera(s, 0, 2, 0.6, P.PLUM_SOFT)
    return lib.symbol("SaveButton", art=[lib.svg("save_button", s), _label(lib, "Save")])


def rate(lib):
    """A badge with a star that swells and settles, looping by itself."""
    art = [lib.svg("rate_badge", badge(R, P.PURPLE))]
    steps = {}
    for fr in range(1, RATE_FRAMES + 1):
        t = (fr - 1) / RATE_FRAMES
        k = round(6 * (1 - math.cos(2 * math.pi * t)))  # 0..12, back to 0
        steps.setdefault(k, []).append(fr)
    for k, frames in sorted(steps.items()):
        r = 30 + k * 1.5
        s = Svg((-r - 6, -r - 6, r + 6, r + 6))
        icons.star(s, 0, 2, r, P.YELLOW, edge=P.WHITE, sw=4)
        icons.sparkle(s, r * 0.55, -r * 0.55, 5 + k * 0.5, P.WHITE)
        item = lib.svg("rate_star_%02d" % k, s)
        for fr in frames:
            art.append(dict(item, frames=[fr, fr]))
    art.append(_label(lib, "Rate"))
    return lib.symbol("RateButton", frames=RATE_FRAMES, art=art, cls="RateButton", autoplay=True)


def pieces(lib):
    return [child("replayBut", replay(lib), *POS["replayBut"]),
            child("saveBut", save(lib), *POS["saveBut"]),
            child("rateBtn", rate(lib), *POS["rateBtn"])]
