"""Colour arithmetic for the generators."""

import re


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def grey(c):
    """The washed-out grey of a colour: how a locked control looks."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 150 + (y / 255.0) * 95  # keep greys light and soft
    return hexc(y, y, y + 6)


def greyed(svg_text):
    """Every #rrggbb of an SVG text turned to its grey."""
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: grey(m.group(0)), svg_text)
