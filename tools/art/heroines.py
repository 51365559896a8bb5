"""The two heroines: char1 (close-up) and char2 (full figure with her face)."""

from .lib import child, key, layer
from .looks import MAKEUP_STACK, OUTFIT_STACK


def _look_symbol(lib, name, frames):
    return lib.symbol(name, frames=frames)


def char1(lib):
    layers = [layer(n, key(1, child(n, _look_symbol(lib, "Char1_" + n, f)))) for n, f in MAKEUP_STACK]
    return lib.symbol("Heroine1", layers=layers)


def char2(lib):
    face_layers = [layer(n, key(1, child(n, _look_symbol(lib, "Face_" + n, f)))) for n, f in MAKEUP_STACK]
    face = lib.symbol("Heroine2Face", layers=face_layers)
    layers = [layer(n, key(1, child(n, _look_symbol(lib, "Outfit_" + n, f)))) for n, f in OUTFIT_STACK]
    layers.append(layer("face", key(1, child("face", face))))
    return lib.symbol("Heroine2", layers=layers)
