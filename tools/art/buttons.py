"""Shared button shapes: a raised pill, a round badge, a level card."""

from . import palette as P
from .colour import darker, lighter
from .svg import Svg


def pill(w, h, colour, border=P.WHITE, shadow=P.PLUM):
    """A raised pill of w x h centred on (0, 0), with its drop shadow."""
    s = Svg((-w / 2 - 4, -h / 2 - 4, w / 2 + 4, h / 2 + 10))
    r = h / 2
    s.rect(-w / 2, -h / 2 + 6, w, h, rx=r, fill=shadow, op=0.25)
    grad = s.linear([(0, lighter(colour, 0.3)), (0.55, colour), (1, darker(colour, 0.12))])
    s.rect(-w / 2, -h / 2, w, h, rx=r, fill=grad, stroke=border, sw=6)
    s.rect(-w / 2 + r * 0.6, -h / 2 + 9, w - r * 1.2, h * 0.22, rx=h * 0.11, fill=P.WHITE, op=0.35)
    return s


def badge(r, colour, ring=P.WHITE, pad=10):
    """A round raised badge of radius r centred on (0, 0)."""
    s = Svg((-r - pad, -r - pad, r + pad, r + pad + 6))
    s.circle(0, 6, r, fill=P.PLUM, op=0.22)
    grad = s.radial([(0, lighter(colour, 0.45)), (0.7, colour), (1, darker(colour, 0.1))],
                    cx=0.4, cy=0.35, r=0.75)
    s.circle(0, 0, r, fill=grad, stroke=ring, sw=6)
    return s


def card(w, h, colour, rx=28):
    """A level card w x h centred on (0, 0)."""
    s = Svg((-w / 2 - 4, -h / 2 - 4, w / 2 + 4, h / 2 + 12))
    s.rect(-w / 2, -h / 2 + 8, w, h, rx=rx, fill=P.PLUM, op=0.22)
    grad = s.linear([(0, lighter(colour, 0.4)), (1, colour)])
    s.rect(-w / 2, -h / 2, w, h, rx=rx, fill=grad, stroke=P.WHITE, sw=6)
    return s
