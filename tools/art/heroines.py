"""The two heroines: char1 (close-up) and char2 (full figure with her face).

char1's nine makeup layers and char2's `face` layers are the same drawings at
two scales, so a look number shows the same look on both. Each look layer is
a clip resting on frame 1 whose frame n draws look n (nothing when the look
is "none").
"""

from . import body, face, hair, outfits
from .lib import child, key, layer
from .looks import MAKEUP_STACK, OUTFIT_STACK
from .svg import Svg

DRAW = dict(face.LAYERS, par=hair.par)
BOX = dict(face.BOXES, par=hair.BOX)


def _look_clip(lib, symbol, file_stem, frames, draw, box, scale=1.0, pre=None):
    art = []
    for n in range(1, frames + 1):
        s = Svg(box, scale, pre)
        draw(s, n)
        if s.body:
            art.append(lib.svg("%s_%02d" % (file_stem, n), s, frames=(n, n)))
    return lib.symbol(symbol, frames=frames, art=art)


def _head(lib, name, scale):
    s = Svg(face.BOXES["head"], scale)
    face.head(s)
    return lib.svg(name, s)


def char1(lib):
    """Head and shoulders; placed at (-23, 0) she sits left of the stage centre."""
    s = Svg(body.CHAR1_BOX)
    body.char1_shoulders(s)
    art = [lib.svg("c1_body", s), _head(lib, "c1_head", 1.0)]
    layers = []
    for name, frames in MAKEUP_STACK:
        clip = _look_clip(lib, "Char1_" + name, "c1_" + name, frames, DRAW[name], BOX[name])
        layers.append(layer(name, key(1, child(name, clip))))
    return lib.symbol("Heroine1", art=art, layers=layers)


def char2_face(lib):
    sc = body.FACE_SCALE
    art = [_head(lib, "face_head", sc)]
    layers = []
    for name, frames in MAKEUP_STACK:
        clip = _look_clip(lib, "Face_" + name, "face_" + name, frames, DRAW[name], BOX[name], sc)
        layers.append(layer(name, key(1, child(name, clip))))
    return lib.symbol("Heroine2Face", art=art, layers=layers)


def char2(lib):
    """Full figure: local x 80..320, y -230..385 around her centre line x = 200."""
    s = Svg(body.CHAR2_BOX, pre=body.FIGURE)
    body.char2_body(s)
    art = [lib.svg("c2_body", s)]
    layers = []
    garments = [(n, f) for n, f in OUTFIT_STACK if n != "lantic"]
    for name, frames in garments:
        clip = _look_clip(lib, "Outfit_" + name, "c2_" + name, frames, outfits.LAYERS[name], outfits.BOX,
                          pre=body.FIGURE)
        layers.append(layer(name, key(1, child(name, clip))))
    sc = body.FACE_SCALE
    fx = body.FACE_CX - face.CX * sc
    fy = body.FACE_CY - face.CY * sc
    layers.append(layer("face", key(1, child("face", char2_face(lib), round(fx, 2), round(fy, 2)))))
    necklace = _look_clip(lib, "Outfit_lantic", "c2_lantic", dict(OUTFIT_STACK)["lantic"],
                          outfits.lantic, outfits.BOX, pre=body.FIGURE)
    layers.append(layer("lantic", key(1, child("lantic", necklace))))
    return lib.symbol("Heroine2", art=art, layers=layers)
