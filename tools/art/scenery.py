"""Bits of scenery shared by the full-stage backgrounds."""

import math
import random

from . import icons
from . import palette as P

W, H = 1152, 648


def stage_svg():
    from .svg import Svg
    return Svg((0, 0, W, H))


def rays(s, cx, cy, n, colour, op, r=1400):
    for i in range(n):
        a0 = math.radians(i * 360.0 / n)
        a1 = math.radians((i + 0.5) * 360.0 / n)
        s.polygon([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                   (cx + r * math.cos(a1), cy + r * math.sin(a1))], fill=colour, op=op)


def confetti(s, seed, count, colours, box=(0, 0, W, H), avoid=None, size=(8, 20)):
    """Hearts, stars, sparkles and dots scattered over a box, away from `avoid` boxes."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    placed = 0
    tries = 0
    while placed < count and tries < count * 40:
        tries += 1
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and any(a[0] <= x <= a[2] and a[1] <= y <= a[3] for a in avoid):
            continue
        r = rnd.uniform(*size)
        c = rnd.choice(colours)
        kind = rnd.randrange(4)
        op = rnd.uniform(0.55, 0.95)
        if kind == 0:
            s.group("translate(0 0)", op=op)
            icons.heart(s, x, y, r, c)
            s.end()
        elif kind == 1:
            s.group("rotate(%d %d %d)" % (rnd.randrange(-30, 30), x, y), op=op)
            icons.star(s, x, y, r, c, edge=c, sw=0)
            s.end()
        elif kind == 2:
            icons.sparkle(s, x, y, r * 1.1, c, op=op)
        else:
            s.circle(x, y, r * 0.5, fill=c, op=op)
        placed += 1


def clouds(s, y, colour, op=1.0, seed=1, bumps=9, r=(60, 110)):
    rnd = random.Random(seed)
    x = -40
    while x < W + 80:
        rr = rnd.uniform(*r)
        s.circle(x, y + rnd.uniform(-20, 20), rr, fill=colour, op=op)
        x += rr * 1.3
    s.rect(0, y, W, H - y, fill=colour, op=op)


def polka(s, colour, op, step=64, r=7, offset=0):
    for j, y in enumerate(range(offset, H + step, step)):
        for x in range(-step // 2 if j % 2 else 0, W + step, step):
            s.circle(x, y, r, fill=colour, op=op)


def stripes(s, colour, op, width=48, gap=48, x0=0, x1=W, y0=0, y1=H):
    x = x0
    while x < x1:
        s.rect(x, y0, min(width, x1 - x), y1 - y0, fill=colour, op=op)
        x += width + gap


def bunting(s, y, colours, sag=30, n=14, x0=0, x1=W):
    """A string of little flags across the wall."""
    s.path("M%s,%s Q%s,%s %s,%s" % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y),
           stroke=P.WHITE, sw=3)
    for i in range(n):
        t = (i + 0.5) / n
        # point on the quadratic
        xa = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        ya = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        w = (x1 - x0) / n * 0.42
        s.polygon([(xa - w, ya), (xa + w, ya), (xa, ya + w * 1.5)], fill=colours[i % len(colours)])
