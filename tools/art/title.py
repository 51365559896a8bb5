"""Screen 1: the title and its play button."""

from . import icons
from . import palette as P
from . import scenery
from .buttons import pill
from .lib import child
from .svg import Svg
from .text import text_size

TITLE = "Brivanel"
SUBTITLE = "Spa & Style"
PLAY_POS = (576, 478)


def _centred_text(lib, text, size, colour, cx, top, shadow=None, frames=None):
    w, _ = text_size(text, size)
    items = []
    if shadow:
        items.append(lib.text(text, size, shadow, cx - w / 2 + 4, top + 5, frames))
    items.append(lib.text(text, size, colour, cx - w / 2, top, frames))
    return items


def background(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill=s.linear([(0, "#ffc8e4"), (0.6, "#ffe0ec"), (1, "#ffeedd")]))
    scenery.rays(s, 576, 260, 28, P.WHITE, 0.28)
    scenery.confetti(s, 11, 46, [P.PINK, P.LILAC, P.YELLOW, P.SKY, P.MINT, P.WHITE],
                     avoid=[(250, 120, 900, 560)])
    scenery.clouds(s, 585, "#ffffff", op=0.8, seed=3)
    scenery.clouds(s, 615, P.BLUSH, op=1.0, seed=4, r=(40, 80))
    # the title plaque
    s.rect(246, 150, 660, 210, rx=60, fill=P.PLUM, op=0.18)
    s.rect(240, 140, 672, 210, rx=60, fill=P.WHITE, stroke=P.PINK, sw=10)
    s.rect(262, 162, 628, 166, rx=46, stroke=P.BLUSH, sw=4)
    # ribbon tails
    for sx in (-1, 1):
        x = 576 + sx * 336
        s.polygon([(x, 250), (x + sx * 70, 228), (x + sx * 52, 280), (x + sx * 76, 330), (x, 318)],
                  fill=P.HOT_PINK, stroke=P.WHITE, sw=4, join="round")
    # decorations: lipstick left, dress right, sparkles on the plaque
    icons.makeup(s, 150, 430, 1.2)
    icons.dress(s, 1000, 430, 1.25, P.PURPLE)
    for x, y, r in ((270, 150, 22), (882, 342, 18), (905, 160, 14), (250, 330, 12)):
        icons.sparkle(s, x, y, r, P.YELLOW)
    art = [lib.svg("title_bg", s)]
    art += _centred_text(lib, TITLE, 104, P.HOT_PINK, 576, 160, shadow=P.PLUM)
    art += _centred_text(lib, SUBTITLE, 48, P.PURPLE, 576, 272)
    return lib.symbol("TitleScreen", art=art)


def play_button(lib):
    w, h = 300, 112
    s = pill(w, h, P.HOT_PINK)
    s.circle(-w / 2 + 58, 0, 38, fill=P.WHITE)
    icons.play_triangle(s, -w / 2 + 62, 0, 22, P.HOT_PINK)
    art = [lib.svg("play_button", s)]
    tw, th = text_size("Play", 56)
    art.append(lib.text("Play", 56, P.WHITE, 30 - tw / 2, -th / 2 - 2))
    return lib.symbol("PlayButton", art=art)


def pieces(lib):
    """(background symbol, children of screen 1)."""
    bg = background(lib)
    btn = play_button(lib)
    return bg, [child("btnPlay", btn, *PLAY_POS)]
