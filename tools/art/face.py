"""The heroine's head and her makeup looks, drawn in char1's coordinates.

Everything here is drawn at close-up size around the head centre (480, 280);
char2's face uses the same drawings scaled down, so both heroines show the
same look for the same frame. Features that come in pairs are drawn once per
side with `m` = -1 (her right, stage left) or +1, offsets written outward.
"""

import math

from . import icons
from . import palette as P
from .colour import darker, lighter, mix
from .svg import d, heart_path, star_points

CX, CY = 480, 280          # head centre
FACE_RX, FACE_RY = 148, 172
EYE_DX, EYE_Y = 62, 272    # eye centres at CX -/+ EYE_DX
EYE_RX, EYE_RY = 34, 27    # every eye shares this upper lid
BROW_Y = 214
CHEEK_DX, CHEEK_Y = 90, 346
LIPS_Y = 388
EAR_DX, EAR_Y = 146, 300

# Boxes (in char1 coordinates) that hold each layer's drawings.
BOXES = {
    "head": (300, 100, 660, 505),
    "blas": (340, 290, 620, 400),
    "fard": (360, 195, 600, 290),
    "ochi": (370, 235, 590, 315),
    "tus": (360, 225, 600, 300),
    "gene": (350, 205, 610, 320),
    "ruj": (420, 350, 540, 430),
    "cercei": (290, 300, 670, 470),
    "coronita": (330, 10, 630, 165),
}


def face_path():
    return d("M", CX - FACE_RX, CY, "C", CX - FACE_RX, CY - 110, CX - 80, CY - FACE_RY, CX, CY - FACE_RY,
             "C", CX + 80, CY - FACE_RY, CX + FACE_RX, CY - 110, CX + FACE_RX, CY,
             "C", CX + FACE_RX, CY + 95, CX + 70, CY + FACE_RY, CX, CY + FACE_RY,
             "C", CX - 70, CY + FACE_RY, CX - FACE_RX, CY + 95, CX - FACE_RX, CY, "Z")


def head(s):
    """Neck, ears, face, nose and brows: the base under every look."""
    s.rect(CX - 40, 380, 80, 125, fill=P.SKIN)
    s.path(d("M", CX - 40, 420, "Q", CX, 470, CX + 40, 420, "L", CX + 40, 400, "L", CX - 40, 400, "Z"),
           fill=P.SKIN_SHADE)
    for m in (-1, 1):
        ex = CX + m * EAR_DX
        s.ellipse(ex, EAR_Y, 22, 32, fill=P.SKIN, stroke=P.SKIN_LINE, sw=3)
        s.path(d("M", ex + m * 6, EAR_Y - 16, "Q", ex + m * 14, EAR_Y, ex + m * 4, EAR_Y + 16),
               stroke=P.SKIN_SHADE, sw=4, cap="round")
    s.path(face_path(), fill=P.SKIN, stroke=P.SKIN_LINE, sw=3)
    s.path(d("M", CX - 6, 318, "Q", CX + 8, 336, CX - 4, 342), stroke=P.SKIN_LINE, sw=4, cap="round")
    for m in (-1, 1):
        bx = CX + m * EYE_DX
        s.path(d("M", bx - m * 32, BROW_Y + 10, "Q", bx, BROW_Y - 10, bx + m * 36, BROW_Y + 6),
               stroke=P.BROW, sw=8, cap="round")


# ---------------------------------------------------------------- blush (blas)

BLUSH_LOOKS = [
    None,
    ("round", P.PINK), ("oval", P.PEACH), ("lines", P.CORAL), ("hearts", P.HOT_PINK),
    ("stars", P.PURPLE), ("round", "#ff4f6d"), ("oval", P.LILAC), ("freckles", P.CORAL),
    ("swoosh", P.PINK), ("double", P.ORANGE),
]


def blas(s, n):
    look = BLUSH_LOOKS[n - 1]
    if not look:
        return
    kind, c = look
    for m in (-1, 1):
        x, y = CX + m * CHEEK_DX, CHEEK_Y
        if kind in ("round", "oval"):
            rx, ry = (34, 26) if kind == "round" else (44, 20)
            s.ellipse(x, y, rx, ry, fill=s.radial([(0, c, 0.8), (0.6, c, 0.45), (1, c, 0)]))
        elif kind == "lines":
            s.ellipse(x, y, 36, 24, fill=c, op=0.25)
            for k in (-1, 0, 1):
                s.line(x + k * 16 - 6, y + 8, x + k * 16 + 6, y - 8, stroke=c, sw=5, cap="round")
        elif kind == "hearts":
            s.ellipse(x, y, 34, 24, fill=c, op=0.2)
            s.path(heart_path(x, y, 17), fill=c, op=0.85)
        elif kind == "stars":
            s.ellipse(x, y, 34, 24, fill=P.PINK, op=0.25)
            s.polygon(star_points(x, y, 18, 8), fill=c, op=0.85)
            s.polygon(star_points(x + m * 24, y - 18, 8, 3.5), fill=P.YELLOW)
        elif kind == "freckles":
            s.ellipse(x, y, 36, 24, fill=c, op=0.25)
            for fx, fy in ((-14, -6), (0, -10), (14, -4), (-6, 6), (10, 8)):
                s.circle(x + m * fx, y + fy, 3.2, fill=darker(c, 0.3))
        elif kind == "swoosh":
            s.path(d("M", x - m * 28, y + 14, "Q", x + m * 4, y - 26, x + m * 40, y - 14,
                     "Q", x + m * 8, y - 4, x - m * 28, y + 14, "Z"), fill=c, op=0.7)
        elif kind == "double":
            s.circle(x - m * 8, y, 22, fill=c, op=0.45)
            s.circle(x + m * 18, y - 10, 14, fill=P.YELLOW, op=0.55)


# ---------------------------------------------------------- eyeshadow (fard)

SHADOW_LOOKS = [
    None,
    ("lid", P.LILAC, None), ("lid", P.SKY, None), ("fade", P.PINK, P.PURPLE),
    ("wing", P.TEAL, None), ("fade", P.YELLOW, P.ORANGE), ("glitter", P.GOLD, None),
    ("lid", P.MINT, None), ("rainbow", None, None), ("fade", P.BLUE, P.NAVY), ("wing", P.HOT_PINK, None),
]


def _lid_shape(ex, m, up=56, wing=0):
    """Closed path over the upper lid, from the lid line up towards the brow."""
    x0, x1 = ex - m * (EYE_RX + 4), ex + m * (EYE_RX + 8 + wing)
    y_out = EYE_Y - 2 - wing * 0.8
    return d("M", x0, EYE_Y + 2, "C", ex - m * 24, EYE_Y - up, ex + m * 22, EYE_Y - up - 4,
             x1, y_out, "Q", ex, EYE_Y - 4, x0, EYE_Y + 2, "Z")


def fard(s, n):
    look = SHADOW_LOOKS[n - 1]
    if not look:
        return
    kind, a, b = look
    for m in (-1, 1):
        ex = CX + m * EYE_DX
        if kind == "lid":
            s.path(_lid_shape(ex, m), fill=a, op=0.85)
        elif kind == "fade":
            s.path(_lid_shape(ex, m, up=62), fill=s.linear([(0, b), (0.4, a), (1, a)], y1=1, y2=0))
        elif kind == "wing":
            s.path(_lid_shape(ex, m, up=56, wing=18), fill=a, op=0.85)
        elif kind == "glitter":
            s.path(_lid_shape(ex, m), fill=lighter(a, 0.2), op=0.8)
            for gx, gy in ((-18, -26), (-4, -36), (10, -30), (24, -20), (2, -22), (-14, -16)):
                icons.sparkle(s, ex + m * gx, EYE_Y + gy, 5, P.WHITE)
        elif kind == "rainbow":
            for up, c in ((64, P.PURPLE), (52, P.SKY), (40, P.MINT), (28, P.YELLOW)):
                s.path(_lid_shape(ex, m, up=up), fill=c)


# --------------------------------------------------------------- eyes (ochi)

# iris colour, lower-lid depth, iris radius, highlight kind
EYE_LOOKS = [
    ("#8a5a3c", 27, 21, "dot"), (P.BLUE, 27, 23, "big"), ("#3fae5a", 19, 19, "dot"),
    (P.PURPLE, 26, 22, "star"), ("#b08a3a", 20, 20, "big"), ("#7d8fa8", 25, 20, "dot"),
    (P.TEAL, 27, 23, "heart"), (P.ORANGE, 20, 20, "star"), (P.HOT_PINK, 26, 22, "heart"),
]


def ochi(s, n):
    iris, low, r, hi = EYE_LOOKS[n - 1]
    for m in (-1, 1):
        ex = CX + m * EYE_DX
        shape = d("M", ex - EYE_RX, EYE_Y, "A", EYE_RX, EYE_RY, 0, 0, 1, ex + EYE_RX, EYE_Y,
                  "A", EYE_RX, low, 0, 0, 1, ex - EYE_RX, EYE_Y, "Z")
        s.path(shape, fill=P.WHITE)
        iy = EYE_Y + 2
        s.circle(ex, iy, r, fill=s.radial([(0, lighter(iris, 0.55)), (0.75, iris), (1, darker(iris, 0.3))]))
        s.circle(ex, iy, r * 0.45, fill="#2b1a2e")
        if hi == "star":
            s.polygon(star_points(ex - 7, iy - 8, 8, 3.5), fill=P.WHITE)
        elif hi == "heart":
            s.path(heart_path(ex - 7, iy - 7, 6.5), fill=P.WHITE)
        else:
            s.circle(ex - 7, iy - 8, 6 if hi == "dot" else 8, fill=P.WHITE)
        s.circle(ex + 8, iy + 8, 3 if hi != "big" else 4.5, fill=P.WHITE)
        if hi == "big":
            s.circle(ex + 9, iy - 10, 3, fill=P.WHITE)
        # lid line
        s.path(d("M", ex - EYE_RX, EYE_Y, "A", EYE_RX, EYE_RY, 0, 0, 1, ex + EYE_RX, EYE_Y),
               stroke="#4a2a3a", sw=4, cap="round")


# ------------------------------------------------------------ eyeliner (tus)

LINER_LOOKS = [
    None,
    ("line", "#2b1a2e", 5, 0), ("wing", "#2b1a2e", 6, 16), ("wing", "#2b1a2e", 9, 26),
    ("wing", P.NAVY, 7, 18), ("double", P.PURPLE, 6, 0), ("wing", P.TEAL, 7, 20),
    ("line", "#7a4a33", 8, 0), ("dots", P.GOLD, 5, 0), ("duo", "#2b1a2e", 6, 20),
    ("wing", P.HOT_PINK, 8, 24),
]


def _lid_point(ex, t, m):
    """Point of the upper lid: t = 0 inner corner .. 1 outer corner."""
    a = math.pi * (1 - t) if m > 0 else math.pi * t
    return ex + EYE_RX * math.cos(a), EYE_Y - EYE_RY * math.sin(a)


def tus(s, n):
    look = LINER_LOOKS[n - 1]
    if not look:
        return
    kind, c, w, wing = look
    for m in (-1, 1):
        ex = CX + m * EYE_DX
        lid = d("M", ex - EYE_RX, EYE_Y - 1, "A", EYE_RX, EYE_RY + 1, 0, 0, 1, ex + EYE_RX, EYE_Y - 1)
        if kind == "dots":
            for k in range(9):
                x, y = _lid_point(ex, k / 8.0, m)
                s.circle(x, y - 2, 4, fill=c)
            continue
        s.path(lid, stroke=c, sw=w, cap="round")
        ox = ex + m * EYE_RX
        if wing:
            s.path(d("M", ox - m * 14, EYE_Y - 14, "L", ox + m * wing, EYE_Y - 6 - wing * 0.55,
                     "L", ox, EYE_Y + 1, "Z"), fill=c, stroke=c, sw=2, join="round")
        if kind == "double":
            s.path(d("M", ex - m * 20, EYE_Y + 22, "Q", ex, EYE_Y + 30, ex + m * 32, EYE_Y + 10),
                   stroke=c, sw=4, cap="round")
        if kind == "duo":
            s.path(d("M", ex - EYE_RX + 4, EYE_Y - 10, "A", EYE_RX - 2, EYE_RY + 4, 0, 0, 1,
                     ex + EYE_RX - 2, EYE_Y - 10), stroke=P.HOT_PINK, sw=4, cap="round")


# --------------------------------------------------------------- lashes (gene)

# colour, count, length, curl, lower lashes, tip colour
LASH_LOOKS = [
    ("#2b1a2e", 3, 11, 0.2, False, None), ("#2b1a2e", 5, 16, 0.3, False, None),
    ("#2b1a2e", 7, 20, 0.5, False, None), ("#2b1a2e", 5, 16, 0.3, True, None),
    (P.BLUE, 6, 18, 0.4, False, None), (P.PURPLE, 6, 20, 0.5, True, None),
    ("#2b1a2e", 9, 18, 0.3, False, None), ("#2b1a2e", 4, 26, 0.6, True, None),
    ("#2b1a2e", 6, 20, 0.4, False, P.PINK), ("#2b1a2e", 5, 14, 0.2, False, "wing"),
    ("#2b1a2e", 7, 20, 0.5, False, P.GOLD),
]


def gene(s, n):
    c, count, length, curl, lower, tip = LASH_LOOKS[n - 1]
    for m in (-1, 1):
        ex = CX + m * EYE_DX
        start = 0.35 if count <= 3 else (0.1 if count >= 7 else 0.2)
        for k in range(count):
            t = start + (1.0 - start) * (k + 0.5) / count
            x, y = _lid_point(ex, t, m)
            nx, ny = (x - ex) / EYE_RX, (y - EYE_Y) / EYE_RY
            nl = math.hypot(nx, ny) or 1
            nx, ny = nx / nl, ny / nl
            L = length * (0.75 + 0.45 * t)
            tx, ty = x + nx * L + m * L * 0.35 * t, y + ny * L
            cx_, cy_ = x + nx * L * 0.6 - m * L * curl * 0.3, y + ny * L * 0.6 - L * curl * 0.2
            s.path(d("M", x, y, "Q", cx_, cy_, tx, ty), stroke=c, sw=4, cap="round")
            if tip and tip != "wing":
                s.circle(tx, ty, 3.4, fill=tip)
        if tip == "wing":
            ox = ex + m * EYE_RX
            for k in range(3):
                s.path(d("M", ox - m * 4, EYE_Y - 4 - k * 5, "Q", ox + m * 14, EYE_Y - 14 - k * 8,
                         ox + m * (20 + k * 5), EYE_Y - 26 - k * 6), stroke=c, sw=4, cap="round")
        if lower:
            for k in range(4):
                t = 0.3 + 0.6 * (k + 0.5) / 4
                x = ex + m * (-EYE_RX + 2 * EYE_RX * t) * 0.9
                y = EYE_Y + 20 + 4 * math.sin(math.pi * t)
                s.line(x, y, x + m * 3, y + 8, stroke=c, sw=3, cap="round")


# ---------------------------------------------------------------- lips (ruj)

LIP_LOOKS = [
    ("smile", "#f08a9a"), ("classic", "#e0243c"), ("open", P.CORAL), ("heart", P.HOT_PINK),
    ("classic", "#8e3a7a"), ("open", "#f2a07b"), ("pout", "#c2185b"), ("smile", P.ORANGE),
    ("pout", P.LILAC), ("heart", "#ff66c4"), ("classic", "#7a1030"),
]


def ruj(s, n):
    kind, c = LIP_LOOKS[n - 1]
    y = LIPS_Y
    dark = darker(c, 0.25)
    if kind in ("smile", "classic"):
        w = 38 if kind == "smile" else 34
        lift = 6 if kind == "smile" else 2
        s.path(d("M", CX - w, y - lift, "C", CX - 22, y - 16, CX - 10, y - 18, CX, y - 10,
                 "C", CX + 10, y - 18, CX + 22, y - 16, CX + w, y - lift,
                 "Q", CX, y + 2, CX - w, y - lift, "Z"), fill=dark)
        s.path(d("M", CX - w, y - lift, "Q", CX, y + 4, CX + w, y - lift,
                 "C", CX + 24, y + 20, CX - 24, y + 20, CX - w, y - lift, "Z"), fill=c)
        s.ellipse(CX + 10, y + 8, 9, 3.5, fill=P.WHITE, op=0.55)
    elif kind == "open":
        s.path(d("M", CX - 40, y - 10, "Q", CX, y - 4, CX + 40, y - 10,
                 "C", CX + 30, y + 30, CX - 30, y + 30, CX - 40, y - 10, "Z"), fill=dark)
        s.path(d("M", CX - 32, y - 6, "Q", CX, y, CX + 32, y - 6, "L", CX + 28, y + 2,
                 "Q", CX, y + 6, CX - 28, y + 2, "Z"), fill=P.WHITE)
        s.path(d("M", CX - 40, y - 10, "C", CX - 24, y - 22, CX - 8, y - 20, CX, y - 14,
                 "C", CX + 8, y - 20, CX + 24, y - 22, CX + 40, y - 10, "Q", CX, y - 6, CX - 40, y - 10, "Z"),
               fill=c)
        s.path(d("M", CX - 30, y + 14, "Q", CX, y + 28, CX + 30, y + 14, "Q", CX, y + 36, CX - 30, y + 14, "Z"),
               fill=c)
        s.ellipse(CX - 10, y + 22, 7, 3, fill=P.WHITE, op=0.5)
    elif kind == "pout":
        s.ellipse(CX, y - 4, 22, 10, fill=dark)
        s.ellipse(CX, y + 7, 20, 11, fill=c)
        s.path(d("M", CX - 20, y - 2, "Q", CX, y + 4, CX + 20, y - 2), stroke=darker(c, 0.4), sw=2.5)
        s.ellipse(CX + 6, y + 7, 6, 3, fill=P.WHITE, op=0.6)
    elif kind == "heart":
        s.path(heart_path(CX, y + 2, 24), fill=c)
        s.path(d("M", CX - 22, y + 2, "Q", CX, y + 10, CX + 22, y + 2), stroke=dark, sw=3, cap="round")
        s.ellipse(CX - 10, y - 4, 6, 3, fill=P.WHITE, op=0.6)


# -------------------------------------------------------- earrings (cercei)

def cercei(s, n):
    if n == 1:
        return
    for m in (-1, 1):
        x, y = CX + m * (EAR_DX + 2), EAR_Y + 30
        if n == 2:      # gold studs
            s.circle(x, y, 8, fill=P.GOLD, stroke=P.GOLD_DARK, sw=2)
            s.circle(x - 2, y - 2, 2.5, fill=P.WHITE)
        elif n == 3:    # big gold hoops
            s.circle(x, y + 30, 30, stroke=P.GOLD, sw=7)
            s.circle(x, y + 30, 30, stroke=P.YELLOW, sw=2)
        elif n == 4:    # pearl drops
            s.circle(x, y, 5, fill=P.GOLD)
            s.line(x, y, x, y + 22, stroke=P.GOLD, sw=3)
            s.circle(x, y + 34, 13, fill=s.radial([(0, P.WHITE), (1, "#e8dcef")], cx=0.35, cy=0.35))
        elif n == 5:    # pink hearts
            s.line(x, y, x, y + 14, stroke=P.SILVER, sw=3)
            s.path(heart_path(x, y + 30, 16), fill=P.HOT_PINK, stroke=P.WHITE, sw=2)
        elif n == 6:    # blue stars
            s.line(x, y, x, y + 12, stroke=P.GOLD, sw=3)
            s.polygon(star_points(x, y + 30, 19, 8.5), fill=P.SKY, stroke=P.BLUE, sw=2)
        elif n == 7:    # silver hoops with a gem
            s.circle(x, y + 22, 20, stroke=P.SILVER, sw=5)
            s.circle(x, y + 42, 7, fill=P.MINT, stroke=P.WHITE, sw=2)
        elif n == 8:    # cherries
            s.path(d("M", x, y, "Q", x - 4, y + 14, x - 10, y + 26), stroke="#3f9a4a", sw=3)
            s.path(d("M", x, y, "Q", x + 6, y + 14, x + 10, y + 28), stroke="#3f9a4a", sw=3)
            s.circle(x - 10, y + 32, 9, fill="#e0243c")
            s.circle(x + 10, y + 34, 9, fill="#e0243c")
            s.circle(x - 13, y + 29, 3, fill=P.WHITE, op=0.7)
        elif n == 9:    # long purple drops
            s.circle(x, y, 6, fill=P.GOLD)
            s.line(x, y, x, y + 50, stroke=P.GOLD, sw=3)
            s.polygon([(x, y + 14), (x + 9, y + 26), (x, y + 38), (x - 9, y + 26)], fill=P.LILAC)
            s.path(d("M", x, y + 48, "L", x + 14, y + 68, "L", x, y + 92, "L", x - 14, y + 68, "Z"),
                   fill=P.PURPLE, stroke=P.WHITE, sw=2)
        elif n == 10:   # mint flowers
            icons_flower(s, x, y + 8, 8, P.MINT, P.YELLOW)
        elif n == 11:   # a rainbow of gems
            s.line(x, y, x, y + 60, stroke=P.SILVER, sw=3)
            for k, c in enumerate((P.HOT_PINK, P.YELLOW, P.MINT, P.BLUE)):
                s.circle(x, y + 6 + k * 18, 8, fill=c, stroke=P.WHITE, sw=2)


def icons_flower(s, cx, cy, r, petal, centre):
    for k in range(5):
        a = math.radians(-90 + k * 72)
        s.circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.8, fill=petal, stroke=P.WHITE, sw=1.5)
    s.circle(cx, cy, r * 0.6, fill=centre)


# ----------------------------------------------------------- tiara (coronita)

def _band(s, colour, y=136, w=120, sw=10):
    s.path(d("M", CX - w, y + 22, "Q", CX, y - 26, CX + w, y + 22), stroke=colour, sw=sw, cap="round")


def coronita(s, n):
    if n == 1:
        return
    if n == 2:      # gold tiara, pink gem
        _band(s, P.GOLD)
        s.path(d("M", CX - 80, 128, "L", CX - 40, 84, "L", CX, 112, "L", CX + 40, 84, "L", CX + 80, 128,
                 "Q", CX, 104, CX - 80, 128, "Z"), fill=P.GOLD, stroke=P.GOLD_DARK, sw=3, join="round")
        s.path(d("M", CX - 20, 114, "L", CX, 56, "L", CX + 20, 114, "Z"), fill=P.GOLD, stroke=P.GOLD_DARK, sw=3)
        s.circle(CX, 100, 11, fill=P.HOT_PINK, stroke=P.WHITE, sw=3)
        for m in (-1, 1):
            s.circle(CX + m * 40, 100, 6, fill=P.PINK)
    elif n == 3:    # silver tiara, blue gems
        _band(s, P.SILVER)
        for k, h in ((-2, 22), (-1, 36), (0, 52), (1, 36), (2, 22)):
            x = CX + k * 34
            y0 = 124 - 3 * abs(k) * abs(k)
            s.path(d("M", x - 14, y0, "L", x, y0 - h, "L", x + 14, y0, "Z"), fill=P.SILVER, stroke="#aab0c4", sw=2)
            s.circle(x, y0 - h * 0.45, 5 + (k == 0) * 3, fill=P.BLUE, stroke=P.WHITE, sw=1.5)
    elif n == 4:    # flower crown
        _band(s, "#45c47e", sw=8)
        cols = (P.PINK, P.WHITE, P.YELLOW, P.LILAC, P.CORAL, P.WHITE, P.PINK)
        for k, c in enumerate(cols):
            t = k / (len(cols) - 1)
            x = CX - 120 + 240 * t
            y = 158 - 96 * t * (1 - t)
            icons_flower(s, x, y - 4, 11, c, P.YELLOW if c != P.YELLOW else P.ORANGE)
    elif n == 5:    # royal crown
        s.path(d("M", CX - 70, 132, "L", CX - 80, 52, "L", CX - 40, 90, "L", CX, 38, "L", CX + 40, 90,
                 "L", CX + 80, 52, "L", CX + 70, 132, "Z"), fill=P.GOLD, stroke=P.GOLD_DARK, sw=4, join="round")
        s.rect(CX - 72, 118, 144, 20, rx=6, fill=P.GOLD_DARK)
        for k, c in ((-1, P.MINT), (0, "#e0243c"), (1, P.BLUE)):
            s.circle(CX + k * 40, 128, 7, fill=c, stroke=P.WHITE, sw=2)
        for x, y in ((CX - 80, 52), (CX, 38), (CX + 80, 52)):
            s.circle(x, y, 7, fill=P.WHITE)
    elif n == 6:    # hearts tiara
        _band(s, P.HOT_PINK, sw=8)
        for k, r in ((-1, 14), (0, 22), (1, 14)):
            s.path(heart_path(CX + k * 46, 100 + abs(k) * 10, r), fill=P.PINK, stroke=P.WHITE, sw=3)
    elif n == 7:    # stars tiara
        _band(s, P.GOLD, sw=8)
        for k, r in ((-2, 12), (-1, 17), (0, 26), (1, 17), (2, 12)):
            s.polygon(star_points(CX + k * 38, 104 + abs(k) * abs(k) * 4, r, r * 0.45), fill=P.YELLOW,
                      stroke=P.GOLD_DARK, sw=2)
    elif n == 8:    # big bow on the side
        bx, by = CX + 80, 110
        for m in (-1, 1):
            s.path(d("M", bx, by, "C", bx + m * 20, by - 46, bx + m * 64, by - 30, bx + m * 58, by,
                     "C", bx + m * 64, by + 30, bx + m * 20, by + 46, bx, by, "Z"),
                   fill=P.HOT_PINK, stroke=P.WHITE, sw=3)
        s.path(d("M", bx - 8, by + 8, "L", bx - 24, by + 50, "L", bx - 8, by + 44, "Z"), fill=P.PINK)
        s.circle(bx, by, 13, fill=P.PINK, stroke=P.WHITE, sw=3)
        for m in (-1, 1):
            s.circle(bx + m * 34, by - 8, 4, fill=P.WHITE)
    elif n == 9:    # dotted headband
        _band(s, P.MINT, y=130, w=132, sw=22)
        for k in range(-4, 5):
            t = (k + 4) / 8.0
            x = CX - 132 + 264 * t
            y = 152 - 96 * t * (1 - t)
            s.circle(x, y, 4.5, fill=P.WHITE)
    elif n == 10:   # butterfly clips
        for bx, by, c in ((CX - 70, 108, P.SKY), (CX + 66, 100, P.LILAC)):
            for m in (-1, 1):
                s.ellipse(bx + m * 14, by - 8, 14, 18, fill=c, stroke=P.WHITE, sw=2)
                s.ellipse(bx + m * 11, by + 12, 9, 11, fill=lighter(c, 0.3), stroke=P.WHITE, sw=2)
            s.rect(bx - 3, by - 18, 6, 38, rx=3, fill=P.PLUM)
    elif n == 11:   # cat-ear headband
        _band(s, P.PURPLE, y=134, w=130, sw=12)
        for m in (-1, 1):
            x = CX + m * 78
            s.polygon([(x - 30, 116), (x + m * 8, 46), (x + 30, 110)], fill=P.PURPLE, stroke=P.WHITE, sw=3)
            s.polygon([(x - 16, 110), (x + m * 6, 68), (x + 16, 106)], fill=P.PINK)


LAYERS = {"blas": blas, "fard": fard, "ochi": ochi, "tus": tus, "gene": gene, "ruj": ruj,
          "cercei": cercei, "coronita": coronita}
