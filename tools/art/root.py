"""The root symbol GameRoot: six screens, their pieces and the whole-run pieces."""

from . import backgrounds, final, levels, title, toggle
from .lib import child, key, layer

# Parked places of the heroines; the game moves them onto the stage.
CHAR1_PARK = (1450, -1263)
CHAR2_PARK = (2350, -1092)


def build(lib, char1_symbol, char2_symbol):
    title_bg, title_kids = title.pieces(lib)
    levels_bg, levels_kids = levels.pieces(lib)
    bgs = [title_bg, levels_bg, backgrounds.spa(lib), backgrounds.vanity(lib),
           backgrounds.boutique(lib), backgrounds.studio(lib)]
    bg_names = ["titleBg", "levelsBg", "spaBg", "makeupBg", "dressUpBg", "finalBg"]
    bg_layer = layer("background", *[
        key(i + 1, child(n, s, input=False)) for i, (n, s) in enumerate(zip(bg_names, bgs))])
    screens = layer(
        "screen",
        key(1, *title_kids),
        key(2, *levels_kids),
        key(3), key(4), key(5),
        key(6, *final.pieces(lib)))
    layers = [
        bg_layer,
        layer("char1", key(1, child("char1", char1_symbol, *CHAR1_PARK, keep=True))),
        layer("char2", key(1, child("char2", char2_symbol, *CHAR2_PARK, keep=True))),
        screens,
        layer("sound", key(1, toggle.piece(lib))),
    ]
    return lib.symbol("GameRoot", frames=6, cls="GameRoot", layers=layers)
