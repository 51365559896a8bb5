"""The sound toggle `snd_mc`: a round badge around the speaker `snd1_mc`.

Frame 1 (sound on) shows waves beside the speaker, frame 2 (off) a cross; both
marks and the badge are the toggle's own art, so only a press on the speaker
itself reaches `snd1_mc`.
"""

from . import palette as P
from .lib import child, key, layer
from .svg import Svg, d

POS = (1086, 118)
R = 42


def _badge(colour, ring):
    s = Svg((-R - 6, -R - 6, R + 6, R + 12))
    s.circle(0, 6, R, fill=P.PLUM, op=0.22)
    s.circle(0, 0, R, fill=colour, stroke=ring, sw=6)
    return s


def speaker(lib):
    s = Svg((-30, -24, 4, 24))
    s.rect(-28, -10, 14, 20, rx=3, fill=P.PLUM)
    s.path(d("M", -16, -10, "L", 0, -22, "L", 0, 22, "L", -16, 10, "Z"), fill=P.PLUM, stroke=P.PLUM,
           sw=3, join="round")
    return lib.symbol("SpeakerIcon", art=[lib.svg("speaker", s)])


def toggle(lib):
    on = _badge(P.WHITE, P.PINK)
    off = _badge("#f1eef5", P.GREY)
    waves = Svg((4, -26, 32, 26))
    waves.path(d("M", 8, -10, "A", 13, 13, 0, 0, 1, 8, 10), stroke=P.PINK, sw=5, cap="round")
    waves.path(d("M", 14, -19, "A", 24, 24, 0, 0, 1, 14, 19), stroke=P.PINK, sw=5, cap="round")
    cross = Svg((4, -14, 32, 14))
    cross.line(8, -10, 28, 10, stroke=P.CORAL, sw=6, cap="round")
    cross.line(28, -10, 8, 10, stroke=P.CORAL, sw=6, cap="round")
    art = [
        lib.svg("sound_badge_on", on, frames=(1, 1)),
        lib.svg("sound_badge_off", off, frames=(2, 2)),
        lib.svg("sound_waves", waves, frames=(1, 1)),
        lib.svg("sound_cross", cross, frames=(2, 2)),
    ]
    spk = speaker(lib)
    return lib.symbol("SoundToggle", frames=2, art=art,
                      layers=[layer("speaker", key(1, child("snd1_mc", spk, -4, 0)))])


def piece(lib):
    return child("snd_mc", toggle(lib), *POS, keep=True)
