"""Screen 2: level selection with its four level buttons."""

from . import icons
from . import palette as P
from . import scenery
from .buttons import card
from .colour import greyed
from .lib import child
from .svg import Svg
from .text import text_size

CARD_W, CARD_H = 220, 280
ROW_Y = 392
XS = (186, 446, 706, 966)

# (instance, symbol, label, colour, icon, locked look on frame 1)
LEVELS = (
    ("sLvl", "SpaLevelButton", "Spa", P.TEAL, icons.spa, False),
    ("mLvl", "MakeupLevelButton", "Makeup", P.HOT_PINK, icons.makeup, True),
    ("dLvl", "DressUpLevelButton", "Dress Up", P.PURPLE, icons.dress, True),
    ("doneI", "PhotoButton", "Photo", P.ORANGE, icons.camera, False),
)


def background(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill=s.linear([(0, "#d9ecff"), (0.7, "#efe2ff"), (1, "#ffe6f2")]))
    scenery.polka(s, P.WHITE, 0.55, step=72, r=9)
    scenery.bunting(s, 22, [P.PINK, P.YELLOW, P.MINT, P.SKY, P.LILAC], sag=26, n=18)
    # a soft stage floor under the cards
    s.ellipse(576, 640, 700, 120, fill=P.WHITE, op=0.55)
    s.rect(0, 560, 1152, 88, fill=s.linear([(0, "#ffd6ea"), (1, "#ffbcd9")]))
    scenery.confetti(s, 21, 16, [P.PINK, P.LILAC, P.YELLOW, P.SKY], box=(0, 80, 1152, 240),
                     avoid=[(330, 90, 820, 200)], size=(8, 16))
    art = [lib.svg("levels_bg", s)]
    title = "Pick a level!"
    w, _ = text_size(title, 54)
    art.append(lib.text(title, 54, P.PLUM, 576 - w / 2 + 3, 108 + 4))
    art.append(lib.text(title, 54, P.WHITE, 576 - w / 2, 108))
    return lib.symbol("LevelsScreen", art=art)


def _card_svg(colour, icon):
    s = card(CARD_W, CARD_H, colour)
    s.circle(0, -38, 78, fill=P.WHITE, op=0.9)
    icon(s, 0, -38, 1.15)
    return s


def _padlock_svg():
    s = Svg((-36, -44, 36, 44))
    s.circle(0, 4, 36, fill=P.PLUM, op=0.2)
    icons.padlock(s, 0, 0, 1.1)
    return s


def _label(lib, text, colour, frames=None):
    w, h = text_size(text, 34)
    return lib.text(text, 34, colour, -w / 2, CARD_H / 2 - 70, frames)


def level_button(lib, symbol, label, colour, icon, lockable):
    stem = symbol[0].lower() + symbol[1:]
    if not lockable:
        art = [lib.svg(_snake(stem), _card_svg(colour, icon)), _label(lib, label, P.WHITE)]
        return lib.symbol(symbol, art=art)
    lock = lib.svg("padlock", _padlock_svg(), frames=(1, 1))
    lock["x"] += 64
    lock["y"] += 20
    art = [
        lib.svg(_snake(stem) + "_locked", _card_svg(colour, icon), frames=(1, 1), recolour=greyed),
        _label(lib, label, P.GREY_DARK, frames=(1, 1)),
        lock,
        lib.svg(_snake(stem) + "_open", _card_svg(colour, icon), frames=(2, 2)),
        _label(lib, label, P.WHITE, frames=(2, 2)),
    ]
    return lib.symbol(symbol, frames=2, art=art)


def _snake(name):
    out = ""
    for ch in name:
        out += ("_" + ch.lower()) if ch.isupper() else ch
    return out


def pieces(lib):
    """(background symbol, children of screen 2)."""
    bg = background(lib)
    kids = []
    for (inst, symbol, label, colour, icon, lockable), x in zip(LEVELS, XS):
        sym = level_button(lib, symbol, label, colour, icon, lockable)
        kw = {"keep": True} if lockable else {}
        kids.append(child(inst, sym, x, ROW_Y, **kw))
    return bg, kids
