"""Hair looks (`par`), drawn over the face in char1's coordinates.

A style is a cap over the scalp whose lower edge is the fringe, side locks
that frame the face, and extras (ponytail, pigtails, buns, braids). The cap
and locks never cross the eyes, so the looks below stay visible.
"""

import math

from . import palette as P
from .colour import darker, lighter
from .face import CX, CY
from .svg import d

BOX = (200, -40, 760, 648)

# Outer edge of the hair over the scalp: an ellipse around the head.
CAP_RX, CAP_CY, CAP_RY = 172, 272, 212
INNER = 132  # side locks start this far from the centre line, over the face's edge


def _fringe(kind):
    """Path commands of the fringe, from the right temple to the left one."""
    if kind == "side":
        return ["C", CX + 140, 200, CX + 90, 150, CX + 30, 150, "C", CX - 40, 176, CX - 110, 196, CX - 150, 300]
    if kind == "straight":
        pts = ["L", CX + 138, 206]
        for k in range(9, -1, -1):
            pts += ["L", CX - 135 + 270 * k / 9.0, 208 if k % 2 else 200]
        return pts + ["L", CX - 138, 206, "L", CX - 150, 300]
    if kind == "middle":
        return ["C", CX + 140, 200, CX + 60, 150, CX, 128, "C", CX - 60, 150, CX - 140, 200, CX - 150, 300]
    if kind == "wispy":
        pts = ["L", CX + 150, 222]
        for k in range(7, -1, -1):
            x = CX - 126 + 252 * k / 7.0
            pts += ["Q", x + 16, 176, x, 214 - (k % 2) * 18]
        return pts + ["L", CX - 150, 300]
    # swept back, a high forehead
    return ["C", CX + 130, 190, CX + 60, 140, CX, 140, "C", CX - 60, 140, CX - 130, 190, CX - 150, 300]


def _cap(s, colour, fringe):
    top = CAP_CY - CAP_RY
    outer = ["M", CX - CAP_RX, 300, "C", CX - CAP_RX, 150, CX - 92, top, CX, top,
             "C", CX + 92, top, CX + CAP_RX, 150, CX + CAP_RX, 300]
    edge = _fringe(fringe)
    s.path(d(*outer, "L", CX + 150, 300, *edge) + " Z", fill=colour)
    line = darker(colour, 0.25)
    s.path(d(*outer), stroke=line, sw=3)
    s.path(d("M", CX + 150, 300, *edge), stroke=line, sw=3)


def _shine(s, colour):
    s.path(d("M", CX - 110, 150, "C", CX - 70, 92, CX + 40, 80, CX + 100, 120),
           stroke=lighter(colour, 0.45), sw=10, cap="round", op=0.7)


def _locks(s, colour, bottom, flare=20, wave=0, curl_in=False):
    """Side locks from the temples down to `bottom`, mirrored."""
    edge = darker(colour, 0.25)
    for m in (-1, 1):
        ix, ox = CX + m * INNER, CX + m * CAP_RX
        pts = []
        steps = 8
        for k in range(steps + 1):  # outer edge going down
            t = k / float(steps)
            y = 260 + (bottom - 260) * t
            x = ox + m * flare * t + m * wave * math.sin(t * math.pi * 4)
            pts.append((x, y))
        path = ["M", ix, 262, "L", ox, 262]
        for x, y in pts:
            path += ["L", x, y]
        if curl_in:
            path += ["Q", CX + m * 150, bottom + 26, CX + m * 118, bottom - 6]
        else:
            path += ["Q", CX + m * (CAP_RX + flare * 0.5), bottom + 14, CX + m * 126, bottom]
        for k in range(steps, -1, -1):  # inner edge going up
            t = k / float(steps)
            y = 300 + (bottom - 300) * t
            x = ix + m * 6 * t + m * wave * 0.6 * math.sin(t * math.pi * 4 + 0.6)
            path += ["L", x, y]
        s.path(d(*path) + " Z", fill=colour, stroke=edge, sw=3, join="round")
        # strands
        for k in (0.35, 0.65):
            x = ix + (ox - ix) * k
            s.path(d("M", x, 300, "Q", x + m * 8, (300 + bottom) / 2, x + m * flare * k, bottom - 20),
                   stroke=edge, sw=3, cap="round", op=0.6)


def _puffs(s, colour, cx, cy, r, n=9):
    edge = darker(colour, 0.25)
    for k in range(n):
        a = 2 * math.pi * k / n
        s.circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.55, fill=colour, stroke=edge, sw=3)
    s.circle(cx, cy, r * 0.8, fill=colour)


def _tie(s, x, y, colour):
    s.circle(x, y, 12, fill=colour, stroke=P.WHITE, sw=3)


def _braid(s, colour, x, y0, y1, m):
    edge = darker(colour, 0.25)
    y = y0
    w = 34
    while y < y1:
        s.ellipse(x, y + 18, w, 24, fill=colour, stroke=edge, sw=3)
        s.path(d("M", x - w * 0.7, y + 10, "Q", x, y + 28, x + w * 0.7, y + 10), stroke=edge, sw=2.5)
        y += 32
        w = max(18, w - 2)
    s.path(d("M", x - 14, y + 10, "L", x, y + 48, "L", x + 14, y + 10, "Z"), fill=colour, stroke=edge, sw=3)
    return y


STYLES = [
    # 1 the default: long chestnut hair, side fringe
    ("#8a4b2a", "long", "side"),
    ("#f2c94c", "wavy", "middle"),
    ("#2f2437", "bob", "straight"),
    ("#e8743b", "ponytail", "side"),
    ("#ff7fbf", "pigtails", "straight"),
    ("#b692ff", "spacebuns", "wispy"),
    ("#5a3421", "curly", "wispy"),
    ("#d6336c", "pixie", "side"),
    ("#26b3a4", "braids", "middle"),
    ("#d9a441", "topbun", "back"),
    ("#5f7dff", "longfade", "straight"),
]


def par(s, n):
    colour, style, fringe = STYLES[n - 1]
    edge = darker(colour, 0.25)
    if style in ("long", "longfade"):
        fill = colour if style == "long" else s.linear([(0, colour), (0.5, colour), (1, P.PURPLE)])
        _locks_fill(s, fill, colour, bottom=610, flare=34)
    elif style == "wavy":
        _locks(s, colour, 600, flare=40, wave=12)
    elif style == "bob":
        _locks(s, colour, 420, flare=14, curl_in=True)
    elif style == "ponytail":
        tail = d("M", CX + 120, 120, "C", CX + 260, 90, CX + 270, 300, CX + 230, 470,
                 "C", CX + 200, 400, CX + 200, 260, CX + 130, 200, "Z")
        s.path(tail, fill=colour, stroke=edge, sw=3)
        s.path(d("M", CX + 200, 160, "Q", CX + 240, 280, CX + 226, 420), stroke=edge, sw=3, op=0.6)
        _locks(s, colour, 340, flare=4)
        _tie(s, CX + 130, 134, P.MINT)
    elif style == "pigtails":
        for m in (-1, 1):
            x = CX + m * 190
            s.path(d("M", CX + m * 150, 210, "C", CX + m * 250, 220, CX + m * 250, 420, x + m * 20, 520,
                     "C", CX + m * 160, 420, CX + m * 190, 320, CX + m * 140, 290, "Z"),
                   fill=colour, stroke=edge, sw=3)
            _tie(s, CX + m * 156, 236, P.YELLOW)
        _locks(s, colour, 330, flare=0)
    elif style == "spacebuns":
        for m in (-1, 1):
            _puffs(s, colour, CX + m * 100, 78, 62, n=8)
            s.circle(CX + m * 100, 78, 44, stroke=edge, sw=3, op=0.5)
        _locks(s, colour, 470, flare=10)
    elif style == "curly":
        for k in range(14):
            t = k / 13.0
            a = math.pi * (1.05 + 0.9 * t)
            r = 188
            _puffs(s, colour, CX + r * math.cos(a),
                   CY + 10 + r * 1.08 * math.sin(a), 60, n=7)
        for m in (-1, 1):
            for y in (300, 380, 450):
                _puffs(s, colour, CX + m * 196, y, 56, n=7)
    elif style == "pixie":
        for m in (-1, 1):
            s.path(d("M", CX + m * 128, 220, "L", CX + m * CAP_RX, 250, "L", CX + m * 160, 320,
                     "Q", CX + m * 146, 338, CX + m * 138, 300, "Z"), fill=colour, stroke=edge, sw=3)
    elif style == "braids":
        _locks(s, colour, 330, flare=0)
        for m in (-1, 1):
            _braid(s, colour, CX + m * 176, 300, 560, m)
            _tie(s, CX + m * 176, 586, P.HOT_PINK)
    elif style == "topbun":
        _puffs(s, colour, CX, 58, 62, n=10)
        s.circle(CX, 58, 42, stroke=edge, sw=3, op=0.5)
        _tie(s, CX, 100, P.CORAL)
        _locks(s, colour, 330, flare=0)
    _cap(s, colour, fringe)
    _shine(s, colour)
    if style == "topbun":
        s.rect(CX - 60, 96, 120, 16, rx=8, fill=P.CORAL, stroke=P.WHITE, sw=3)


def _locks_fill(s, fill, colour, bottom, flare):
    """Long straight locks with a paint that may be a gradient."""
    edge = darker(colour, 0.25)
    for m in (-1, 1):
        ix, ox = CX + m * INNER, CX + m * CAP_RX
        path = d("M", ix, 262, "L", ox, 262, "C", ox + m * 6, 380, ox + m * flare, 500, ox + m * flare, bottom,
                 "Q", CX + m * (CAP_RX + flare * 0.4), bottom + 16, CX + m * 128, bottom - 8,
                 "C", ix + m * 4, 480, ix, 380, ix, 300, "Z")
        s.path(path, fill=fill, stroke=edge, sw=3, join="round")
        for k in (0.3, 0.65):
            x = ix + (ox - ix) * k
            s.path(d("M", x, 290, "C", x + m * 4, 400, x + m * flare * k, 480, x + m * flare * k, bottom - 30),
                   stroke=edge, sw=3, cap="round", op=0.5)
