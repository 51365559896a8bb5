"""Icons drawn into an Svg around a centre, about 100 px across at k = 1."""

import math

from . import palette as P
from .colour import darker, lighter
from .svg import d, heart_path, rounded_star_path


def spa(s, cx, cy, k=1.0):
    """A lotus over a water drop, with bubbles."""
    s.path(d("M", cx, cy - 50 * k, "C", cx + 34 * k, cy - 8 * k, cx + 40 * k, cy + 14 * k,
             cx + 40 * k, cy + 22 * k, "A", 40 * k, 40 * k, 0, 0, 1, cx - 40 * k, cy + 22 * k,
             "C", cx - 40 * k, cy + 14 * k, cx - 34 * k, cy - 8 * k, cx, cy - 50 * k, "Z"),
           fill=s.linear([(0, P.SKY), (1, P.BLUE)]), stroke=P.WHITE, sw=4 * k)
    s.ellipse(cx - 16 * k, cy + 6 * k, 7 * k, 12 * k, fill=P.WHITE, op=0.6)
    for dx, r in ((-44, 9), (46, 7), (34, -1)):
        if r > 0:
            s.circle(cx + dx * k, cy - 34 * k, r * k, fill=P.WHITE, stroke=P.SKY, sw=2.5 * k)
    # lotus on the drop
    for ang, col in ((-55, P.PINK), (55, P.PINK), (0, P.HOT_PINK)):
        s.group("translate(%s %s) rotate(%s)" % (cx, cy + 30 * k, ang))
        s.path(d("M", 0, 0, "C", 14 * k, -12 * k, 10 * k, -30 * k, 0, -38 * k, "C", -10 * k, -30 * k,
                 -14 * k, -12 * k, 0, 0, "Z"), fill=col, stroke=P.WHITE, sw=2.5 * k)
        s.end()


def makeup(s, cx, cy, k=1.0):
    """A lipstick beside an open compact."""
    # compact
    s.circle(cx + 18 * k, cy + 14 * k, 36 * k, fill=P.LILAC, stroke=P.WHITE, sw=4 * k)
    s.circle(cx + 18 * k, cy + 14 * k, 25 * k, fill=P.BLUSH)
    s.ellipse(cx + 10 * k, cy + 6 * k, 8 * k, 5 * k, fill=P.WHITE, op=0.7)
    # lipstick
    x = cx - 26 * k
    s.rect(x - 14 * k, cy + 2 * k, 28 * k, 48 * k, rx=4 * k, fill=P.GOLD, stroke=P.WHITE, sw=3 * k)
    s.rect(x - 14 * k, cy + 14 * k, 28 * k, 6 * k, fill=P.GOLD_DARK)
    s.rect(x - 10 * k, cy - 18 * k, 20 * k, 22 * k, fill=P.SILVER, stroke=P.WHITE, sw=2 * k)
    s.path(d("M", x - 9 * k, cy - 18 * k, "L", x - 9 * k, cy - 36 * k, "L", x + 9 * k, cy - 50 * k,
             "L", x + 9 * k, cy - 18 * k, "Z"), fill=P.HOT_PINK, stroke=P.WHITE, sw=2.5 * k)


def dress(s, cx, cy, k=1.0, colour=P.PURPLE):
    """A party dress on a hanger."""
    s.path(d("M", cx - 30 * k, cy - 36 * k, "L", cx, cy - 52 * k, "L", cx + 30 * k, cy - 36 * k),
           stroke=P.GREY_DARK, sw=4 * k, cap="round", join="round")
    s.circle(cx, cy - 58 * k, 6 * k, stroke=P.GREY_DARK, sw=3.5 * k)
    s.path(d("M", cx - 18 * k, cy - 42 * k, "L", cx - 10 * k, cy - 42 * k, "Q", cx, cy - 30 * k,
             cx + 10 * k, cy - 42 * k, "L", cx + 18 * k, cy - 42 * k, "L", cx + 16 * k, cy - 8 * k,
             "L", cx + 48 * k, cy + 48 * k, "Q", cx, cy + 60 * k, cx - 48 * k, cy + 48 * k,
             "L", cx - 16 * k, cy - 8 * k, "Z"),
           fill=s.linear([(0, lighter(colour, 0.3)), (1, colour)]), stroke=P.WHITE, sw=4 * k, join="round")
    s.rect(cx - 17 * k, cy - 12 * k, 34 * k, 8 * k, rx=4 * k, fill=P.YELLOW)
    for dx, dy in ((-20, 20), (8, 30), (24, 12), (-4, 42), (-28, 40), (30, 40)):
        s.circle(cx + dx * k, cy + dy * k, 3.5 * k, fill=P.WHITE, op=0.8)


def camera(s, cx, cy, k=1.0, colour=P.CORAL):
    s.rect(cx - 20 * k, cy - 40 * k, 32 * k, 14 * k, rx=4 * k, fill=darker(colour, 0.15))
    s.rect(cx - 50 * k, cy - 30 * k, 100 * k, 66 * k, rx=14 * k, fill=colour, stroke=P.WHITE, sw=4 * k)
    s.rect(cx - 50 * k, cy - 12 * k, 100 * k, 10 * k, fill=darker(colour, 0.12))
    s.circle(cx, cy + 3 * k, 25 * k, fill=P.WHITE)
    s.circle(cx, cy + 3 * k, 18 * k, fill=s.radial([(0, P.SKY), (1, P.NAVY)], cx=0.35, cy=0.35, r=0.7))
    s.circle(cx - 6 * k, cy - 3 * k, 5 * k, fill=P.WHITE, op=0.85)
    s.circle(cx + 36 * k, cy - 20 * k, 5 * k, fill=P.YELLOW)


def star(s, cx, cy, r, colour=P.YELLOW, edge=P.WHITE, sw=None):
    s.path(rounded_star_path(cx, cy, r, r * 0.48), fill=colour, stroke=edge,
           sw=sw if sw is not None else r * 0.12, join="round")


def sparkle(s, cx, cy, r, colour=P.WHITE, op=1.0):
    q = r * 0.22
    s.path(d("M", cx, cy - r, "Q", cx + q, cy - q, cx + r, cy, "Q", cx + q, cy + q, cx, cy + r,
             "Q", cx - q, cy + q, cx - r, cy, "Q", cx - q, cy - q, cx, cy - r, "Z"), fill=colour, op=op)


def heart(s, cx, cy, r, colour=P.PINK, **st):
    s.path(heart_path(cx, cy, r), fill=colour, **st)


def padlock(s, cx, cy, k=1.0):
    s.path(d("M", cx - 16 * k, cy - 4 * k, "L", cx - 16 * k, cy - 18 * k, "A", 16 * k, 16 * k, 0, 0, 1,
             cx + 16 * k, cy - 18 * k, "L", cx + 16 * k, cy - 4 * k),
           stroke=P.GREY_DARK, sw=8 * k, cap="round")
    s.rect(cx - 26 * k, cy - 6 * k, 52 * k, 42 * k, rx=8 * k, fill=P.GOLD, stroke=P.WHITE, sw=4 * k)
    s.circle(cx, cy + 11 * k, 6 * k, fill=P.PLUM)
    s.rect(cx - 2.5 * k, cy + 12 * k, 5 * k, 13 * k, rx=2 * k, fill=P.PLUM)


def replay_arrow(s, cx, cy, r, colour=P.WHITE, sw=None):
    """A clockwise round arrow, its head at the upper left."""
    sw = sw or r * 0.32
    a0, a1 = math.radians(-50), math.radians(215)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s.path(d("M", x0, y0, "A", r, r, 0, 1, 1, x1, y1), stroke=colour, sw=sw, cap="round")
    tx, ty = -math.sin(a1), math.cos(a1)  # direction of travel at the end
    nx, ny = math.cos(a1), math.sin(a1)   # outward normal
    h = sw * 1.3
    s.polygon([(x1 + tx * h * 1.2, y1 + ty * h * 1.2), (x1 + nx * h, y1 + ny * h),
               (x1 - nx * h, y1 - ny * h)], fill=colour, stroke=colour, sw=sw * 0.3, join="round")


def play_triangle(s, cx, cy, r, colour=P.WHITE):
    s.path(d("M", cx - r * 0.5, cy - r * 0.8, "L", cx + r * 0.85, cy, "L", cx - r * 0.5, cy + r * 0.8, "Z"),
           fill=colour, stroke=colour, sw=r * 0.2, join="round")
