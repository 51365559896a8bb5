"""char2's outfit looks: blouses, skirts, dresses and necklaces.

Frame 1 of a blouse, skirt or dress is "not worn" and draws nothing; frame 1
of the necklace is no necklace. Garments follow the torso of body.py.
"""

import math

from . import icons
from . import palette as P
from .body import arm_path
from .colour import darker, lighter
from .svg import d, heart_path, star_points

BOX = (50, -40, 350, 390)  # in char2's coordinates, after body.FIGURE

# Torso half-width at a height, from the sides of the figure.
_SIDES = ((-4, 54), (62, 44), (104, 43), (130, 46))


def half_width(y):
    pts = _SIDES
    if y <= pts[0][0]:
        return pts[0][1]
    for (y0, w0), (y1, w1) in zip(pts, pts[1:]):
        if y <= y1:
            return w0 + (w1 - w0) * (y - y0) / (y1 - y0)
    return pts[-1][1]


# --------------------------------------------------------------- patterns

def _band_poly(y0, y1, width_at):
    return [(200 - width_at(y0), y0), (200 + width_at(y0), y0), (200 + width_at(y1), y1), (200 - width_at(y1), y1)]


def pattern(s, kind, colour, y0, y1, width_at, step=18):
    """A print inside a shape that spans y0..y1 with half-width width_at(y)."""
    if kind == "stripes":
        y = y0 + step * 0.5
        while y + step * 0.5 <= y1:
            s.polygon(_band_poly(y, y + step * 0.5, width_at), fill=colour)
            y += step
    elif kind in ("dots", "hearts", "stars", "flowers"):
        row = 0
        y = y0 + step * 0.8
        while y < y1 - 6:
            w = width_at(y) - 10
            x = -w + (step * 0.5 if row % 2 else 0)
            while x <= w:
                cx = 200 + x
                if kind == "dots":
                    s.circle(cx, y, step * 0.2, fill=colour)
                elif kind == "hearts":
                    s.path(heart_path(cx, y, step * 0.24), fill=colour)
                elif kind == "stars":
                    s.polygon(star_points(cx, y, step * 0.3, step * 0.13), fill=colour)
                else:
                    for k in range(5):
                        a = math.radians(k * 72)
                        s.circle(cx + 3.2 * math.cos(a), y + 3.2 * math.sin(a), 2.6, fill=colour)
                    s.circle(cx, y, 2, fill=P.YELLOW)
                x += step
            y += step * 0.9
            row += 1


# ---------------------------------------------------------------- blouses

def _sleeves(s, colour, kind):
    edge = darker(colour, 0.2)
    for m in (-1, 1):
        if kind == "short":
            s.path(arm_path(m, 0.3), stroke=edge, sw=34, cap="round")
            s.path(arm_path(m, 0.3), stroke=colour, sw=30, cap="round")
        elif kind == "long":
            s.path(arm_path(m, 0.96), stroke=edge, sw=32, cap="round", join="round")
            s.path(arm_path(m, 0.96), stroke=colour, sw=28, cap="round", join="round")
        elif kind == "puff":
            s.circle(200 + m * 48, 6, 22, fill=colour, stroke=edge, sw=2)
            s.path(d("M", 200 + m * 32, 16, "Q", 200 + m * 50, 30, 200 + m * 68, 14), stroke=edge, sw=2)
        elif kind == "frill":
            for k in range(3):
                s.circle(200 + m * (40 + k * 10), 2 + k * 8, 12, fill=colour, stroke=edge, sw=2)


def blouse_path(neck, hem=128):
    top = {"round": ("Q", 200, 14, 234, -16), "v": ("L", 200, 26, "L", 234, -16),
           "square": ("L", 176, 6, "L", 224, 6, "L", 234, -16), "boat": ("Q", 200, -4, 234, -16)}[neck]
    return d("M", 166, -16, *top, "C", 242, -12, 254, -8, 254, -2, "L", 244, 62, "L", 246, hem,
             "L", 154, hem, "L", 156, 62, "L", 146, -2, "C", 146, -8, 158, -12, 166, -16, "Z")


# colour, neckline, sleeves, print, print colour, hem
BLOUSES = [
    None,
    (P.PINK, "round", "short", None, None, 128),
    (P.SKY, "v", "long", "stripes", P.WHITE, 128),
    (P.YELLOW, "square", "puff", "dots", P.WHITE, 124),
    (P.MINT, "round", "none", "hearts", P.PINK, 120),
    (P.PURPLE, "boat", "long", "stars", P.YELLOW, 130),
    (P.WHITE, "v", "frill", "flowers", P.PINK, 126),
    (P.CORAL, "round", "short", "stripes", P.YELLOW, 128),
    (P.NAVY, "square", "long", "dots", P.WHITE, 128),
    (P.LILAC, "round", "puff", None, None, 96),   # crop top
    (P.TEAL, "v", "short", "hearts", P.WHITE, 128),
]


def bluza(s, n):
    look = BLOUSES[n - 1]
    if not look:
        return
    colour, neck, sleeves, print_, pcol, hem = look
    if sleeves in ("short", "long"):
        _sleeves(s, colour, sleeves)
    s.path(blouse_path(neck, hem), fill=colour, stroke=darker(colour, 0.2), sw=2, join="round")
    if print_:
        pattern(s, print_, pcol, 26 if neck == "v" else 12, hem - 4, lambda y: half_width(y) - 4)
    if sleeves in ("puff", "frill"):
        _sleeves(s, colour, sleeves)
    s.rect(156, hem - 8, 88, 8, fill=darker(colour, 0.1))
    if n == 4:
        _bow(s, 200, 10, P.HOT_PINK, 10)
    if n == 10:
        s.path(d("M", 166, -16, "Q", 200, 14, 234, -16), stroke=P.WHITE, sw=4)


def _bow(s, x, y, c, r):
    for m in (-1, 1):
        s.path(d("M", x, y, "L", x + m * r * 1.6, y - r, "L", x + m * r * 1.6, y + r, "Z"), fill=c,
               stroke=P.WHITE, sw=1.5, join="round")
    s.circle(x, y, r * 0.45, fill=darker(c, 0.1))


# ----------------------------------------------------------------- skirts

def _skirt_shape(top, hem, wt, wh, curve=14):
    return d("M", 200 - wt, top, "L", 200 + wt, top, "L", 200 + wh, hem, "Q", 200, hem + curve, 200 - wh, hem, "Z")


def _zigzag_shape(top, hem, wt, wh, tooth, steps):
    """A flared shape whose hem zigzags by `tooth` px over `steps` segments."""
    parts = ["M", 200 - wt, top, "L", 200 + wt, top]
    for j in range(steps, -1, -1):
        parts += ["L", 200 - wh + 2 * wh * j / float(steps), hem + (tooth if j % 2 else 0)]
    return d(*parts) + " Z"


def _lerp_w(top, hem, wt, wh):
    return lambda y: wt + (wh - wt) * (y - top) / float(hem - top)


# colour, style, hem, hem half-width, print, print colour
SKIRTS = [
    None,
    (P.HOT_PINK, "aline", 200, 72, None, None),
    (P.NAVY, "pleated", 210, 70, None, None),
    (P.PINK, "tutu", 190, 96, None, None),
    (P.BLUE, "denim", 175, 58, None, None),
    (P.PURPLE, "aline", 300, 84, "stars", P.YELLOW),
    (P.YELLOW, "aline", 215, 76, "dots", P.WHITE),
    ("#e0243c", "plaid", 205, 72, None, None),
    (P.MINT, "ruffle", 230, 84, None, None),
    (P.LILAC, "pencil", 262, 50, None, None),
    (P.CORAL, "aline", 220, 78, "flowers", P.WHITE),
]


def fusta(s, n):
    look = SKIRTS[n - 1]
    if not look:
        return
    colour, style, hem, wh, print_, pcol = look
    top, wt = 106, 45
    edge = darker(colour, 0.2)
    if style == "tutu":
        for k, (h, w) in enumerate(((hem, wh), (hem - 22, wh - 14), (hem - 44, wh - 30))):
            c = lighter(colour, 0.15 * k)
            s.path(_zigzag_shape(top, h, wt, w, 8, 10), fill=c, stroke=edge, sw=2, join="round")
    elif style == "ruffle":
        s.path(_skirt_shape(top, hem, wt, wh), fill=colour, stroke=edge, sw=2)
        mid = (top + hem) / 2 + 6
        w = _lerp_w(top, hem, wt, wh)(mid)
        s.path(d("M", 200 - w, mid, "L", 200 + w, mid, "L", 200 + wh + 6, hem + 6, "Q", 200, hem + 22,
                 200 - wh - 6, hem + 6, "Z"), fill=lighter(colour, 0.25), stroke=edge, sw=2)
        for k in range(-4, 5):
            s.circle(200 + k * (wh / 4.5), hem + 10 - abs(k) * 0.6, 6, fill=P.WHITE)
    else:
        s.path(_skirt_shape(top, hem, wt, wh, 8 if style in ("pencil", "denim") else 14),
               fill=colour, stroke=edge, sw=2, join="round")
        wf = _lerp_w(top, hem, wt, wh)
        if style == "pleated":
            for k in range(-3, 4):
                s.line(200 + k * wt / 4, top + 8, 200 + k * wh / 4, hem + 4, stroke=edge, sw=2.5)
        elif style == "plaid":
            for k in range(-3, 4):
                s.line(200 + k * wt / 4, top + 8, 200 + k * wh / 4, hem + 4, stroke=P.YELLOW, sw=3, op=0.8)
            pattern(s, "stripes", darker(colour, 0.3), top + 8, hem, lambda y: wf(y) - 1, step=22)
        elif style == "denim":
            for m in (-1, 1):
                s.path(d("M", 200 + m * 40, top + 18, "Q", 200 + m * 24, top + 22, 200 + m * 20, top + 10),
                       stroke=P.YELLOW, sw=2)
            s.line(200, top + 10, 200, hem, stroke=darker(colour, 0.3), sw=2)
            s.path(d("M", 200 - wh + 4, hem - 6, "L", 200 + wh - 4, hem - 6), stroke=P.YELLOW, sw=2, op=0.8)
        elif style == "pencil":
            s.line(200, hem - 30, 200, hem + 4, stroke=edge, sw=2)
        if print_:
            pattern(s, print_, pcol, top + 10, hem - 4, lambda y: wf(y) - 4, step=20)
    s.rect(200 - wt - 1, top - 4, 2 * wt + 2, 12, rx=4, fill=darker(colour, 0.12), stroke=edge, sw=1.5)


# ---------------------------------------------------------------- dresses

# colour, second colour, style, hem, hem half-width, sleeves, print
DRESSES = [
    None,
    (P.PINK, P.HOT_PINK, "gown", 352, 118, "puff", "sparkle"),
    (P.SKY, P.WHITE, "sun", 230, 78, "straps", "flowers"),
    (P.YELLOW, P.WHITE, "party", 220, 88, "puff", "dots"),
    (P.MINT, P.TEAL, "mermaid", 350, 80, "straps", None),
    (P.PURPLE, P.YELLOW, "gown", 350, 112, "none", "stars"),
    (P.CORAL, P.PEACH, "tiers", 250, 96, "short", None),
    (P.LILAC, P.WHITE, "fairy", 280, 100, "frill", "sparkle"),
    (P.TEAL, P.ORANGE, "rainbow", 240, 86, "short", None),
]


def _bodice(s, colour, sleeves, waist=104):
    edge = darker(colour, 0.2)
    if sleeves in ("short",):
        _sleeves(s, colour, sleeves)
    if sleeves == "straps":
        s.path(d("M", 158, 2, "Q", 200, 18, 242, 2, "L", 240, 62, "L", 244, waist, "L", 156, waist, "L", 160, 62, "Z"),
               fill=colour, stroke=edge, sw=2)
        for m in (-1, 1):
            s.line(200 + m * 36, 4, 200 + m * 32, -20, stroke=colour, sw=5, cap="round")
    else:
        s.path(blouse_path("round" if sleeves != "none" else "boat", waist), fill=colour, stroke=edge, sw=2)
    if sleeves in ("puff", "frill"):
        _sleeves(s, colour, sleeves)


def rochie(s, n):
    look = DRESSES[n - 1]
    if not look:
        return
    colour, c2, style, hem, wh, sleeves, print_ = look
    edge = darker(colour, 0.2)
    top, wt = 100, 46
    if style == "mermaid":
        s.path(d("M", 200 - wt, top, "L", 200 + wt, top, "C", 200 + 56, 200, 200 + 34, 260, 200 + 36, 290,
                 "L", 200 + wh, hem, "Q", 200, hem + 16, 200 - wh, hem, "L", 200 - 36, 290,
                 "C", 200 - 34, 260, 200 - 56, 200, 200 - wt, top, "Z"), fill=colour, stroke=edge, sw=2)
        s.path(d("M", 200 - 36, 290, "L", 200 + 36, 290, "L", 200 + wh, hem, "Q", 200, hem + 16, 200 - wh, hem, "Z"),
               fill=c2, stroke=edge, sw=2)
        for k in range(-3, 4):
            s.line(200 + k * 9, 292, 200 + k * wh / 3.5, hem + 4, stroke=lighter(c2, 0.4), sw=2)
    elif style == "tiers":
        for k, (y0, y1, w0, w1) in enumerate(((top, 160, wt, 66), (150, 205, 64, 82), (195, hem, 80, wh))):
            s.path(_skirt_shape(y0, y1, w0, w1, 10), fill=colour if k % 2 == 0 else c2, stroke=edge, sw=2)
    elif style == "rainbow":
        s.path(_skirt_shape(top, hem, wt, wh), fill=colour, stroke=edge, sw=2)
        wf = _lerp_w(top, hem, wt, wh)
        cols = (P.ORANGE, P.YELLOW, P.MINT, P.SKY, P.PURPLE)
        step = (hem - top - 10) / len(cols)
        for k, c in enumerate(cols):
            y0 = top + 10 + k * step
            s.polygon(_band_poly(y0, y0 + step * 0.55, lambda y: wf(y) - 1), fill=c)
    elif style == "fairy":
        s.path(_zigzag_shape(top, hem, wt, wh, -30, 12),
               fill=s.linear([(0, colour), (1, lighter(colour, 0.5))]), stroke=edge, sw=2, join="round")
    else:
        s.path(_skirt_shape(top, hem, wt, wh, 18), fill=colour, stroke=edge, sw=2)
        if style == "gown":
            s.path(d("M", 200 - 20, top + 10, "Q", 200 - 40, 240, 200 - wh * 0.6, hem + 6,
                     "L", 200 + wh * 0.6, hem + 6, "Q", 200 + 40, 240, 200 + 20, top + 10, "Z"),
                   fill=lighter(colour, 0.45), op=0.6)
    if print_:
        wf = _lerp_w(top, hem, wt, wh)
        if print_ == "sparkle":
            for k, (x, y) in enumerate(((-40, 200), (30, 240), (-10, 290), (60, 310), (-70, 320), (10, 170),
                                         (-30, 250), (45, 190))):
                if top + 20 < y < hem - 10 and abs(x) < wf(y) - 8:
                    icons.sparkle(s, 200 + x, y, 7, P.WHITE)
        else:
            pattern(s, print_, c2 if print_ != "stars" else P.YELLOW, top + 12, hem - 8,
                    lambda y: wf(y) - 6, step=22)
    _bodice(s, colour, sleeves)
    s.rect(156, top - 6, 88, 12, rx=5, fill=c2, stroke=edge, sw=1.5)
    if style in ("party", "gown"):
        _bow(s, 200, top, c2 if style == "party" else P.YELLOW, 12)


# -------------------------------------------------------------- necklaces

def _chain_point(t, drop=26, half=19, top=-28):
    """Point on the necklace curve, t from 0 (left) to 1 (right)."""
    x = 200 - half + 2 * half * t
    y = top + 4 * drop * t * (1 - t)
    return x, y


def lantic(s, n):
    if n == 1:
        return
    if n == 2:      # pearls
        for k in range(11):
            x, y = _chain_point(k / 10.0)
            s.circle(x, y, 4.4, fill=s.radial([(0, P.WHITE), (1, "#e6dcef")], cx=0.35, cy=0.35),
                     stroke="#b9a6cf", sw=1.2)
    elif n == 3:    # gold chain, heart
        s.path(d("M", *_chain_point(0), "Q", 200, 24, *_chain_point(1)), stroke=P.GOLD, sw=2.5)
        s.path(heart_path(200, 4, 9), fill="#e0243c", stroke=P.GOLD, sw=2)
    elif n == 4:    # pink choker
        s.rect(182, -44, 36, 8, rx=3, fill=P.HOT_PINK, stroke=P.WHITE, sw=1.5)
        s.circle(200, -34, 4, fill=P.WHITE)
    elif n == 5:    # blue beads
        for k in range(9):
            x, y = _chain_point(k / 8.0, drop=30)
            s.circle(x, y, 5, fill=P.BLUE if k % 2 else P.SKY, stroke=P.WHITE, sw=1)
    elif n == 6:    # silver star
        s.path(d("M", *_chain_point(0), "Q", 200, 30, *_chain_point(1)), stroke=P.SILVER, sw=2.5)
        s.polygon(star_points(200, 8, 11, 5), fill=P.YELLOW, stroke=P.SILVER, sw=2)
    elif n == 7:    # flower lei
        for k in range(7):
            x, y = _chain_point(k / 6.0, drop=34, half=24)
            c = (P.PINK, P.YELLOW, P.WHITE, P.CORAL)[k % 4]
            for j in range(5):
                a = math.radians(j * 72)
                s.circle(x + 4 * math.cos(a), y + 4 * math.sin(a), 3.6, fill=c)
            s.circle(x, y, 2.4, fill=P.ORANGE)
    elif n == 8:    # purple gem
        s.path(d("M", *_chain_point(0), "Q", 200, 30, *_chain_point(1)), stroke=P.GOLD, sw=2)
        s.path(d("M", 200, -2, "L", 209, 8, "L", 200, 24, "L", 191, 8, "Z"), fill=P.PURPLE, stroke=P.WHITE, sw=1.5)
    elif n == 9:    # velvet bow choker
        s.rect(182, -44, 36, 7, rx=3, fill=P.PLUM)
        _bow(s, 200, -38, P.PLUM, 7)
    elif n == 10:   # rainbow beads
        cols = ("#e0243c", P.ORANGE, P.YELLOW, "#45c47e", P.BLUE, P.PURPLE)
        for k in range(12):
            x, y = _chain_point(k / 11.0, drop=30)
            s.circle(x, y, 4, fill=cols[k % len(cols)])
    elif n == 11:   # double gold chain
        s.path(d("M", *_chain_point(0), "Q", 200, 14, *_chain_point(1)), stroke=P.GOLD, sw=2.5)
        s.path(d("M", *_chain_point(0, half=22), "Q", 200, 40, *_chain_point(1, half=22)), stroke=P.GOLD_DARK, sw=2.5)
        s.circle(200, 11, 4, fill=P.WHITE)
    elif n == 12:   # mint locket
        s.path(d("M", *_chain_point(0), "Q", 200, 26, *_chain_point(1)), stroke=P.SILVER, sw=2)
        s.circle(200, 8, 9, fill=P.MINT, stroke=P.SILVER, sw=2.5)
        s.circle(200, 8, 4, fill=P.WHITE, op=0.8)


LAYERS = {"bluza": bluza, "fusta": fusta, "rochie": rochie, "lantic": lantic}
