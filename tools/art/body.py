"""Bodies of the heroines: char1's shoulders in a spa robe, char2's full figure."""

from . import palette as P
from .colour import darker, lighter
from .svg import d

# ---- char1 (close-up), in her own coordinates ----
CHAR1_BOX = (200, 380, 760, 648)


def char1_shoulders(s):
    s.path(d("M", 236, 648, "C", 246, 576, 316, 530, 440, 505, "L", 440, 420, "L", 520, 420,
             "L", 520, 505, "C", 644, 530, 714, 576, 724, 648, "Z"), fill=P.SKIN)
    robe = s.linear([(0, "#ffd0e4"), (1, "#ffb3d3")])
    for m in (-1, 1):
        s.path(d("M", 480 + m * 250, 648, "C", 480 + m * 240, 580, 480 + m * 180, 540, 480 + m * 60, 516,
                 "L", 480 + m * 4, 648, "Z"), fill=robe, stroke=P.WHITE, sw=4, join="round")
        s.path(d("M", 480 + m * 60, 516, "L", 480 + m * 4, 648, "L", 480 + m * 36, 648, "L", 480 + m * 84, 524, "Z"),
               fill=P.WHITE)
    s.path(d("M", 440, 470, "Q", 480, 492, 520, 470), stroke=P.SKIN_SHADE, sw=4, cap="round", op=0.8)


# ---- char2 (full figure), in her own coordinates ----
CHAR2_BOX = (80, -40, 320, 390)
FACE_SCALE = 0.48
FACE_CX, FACE_CY = 200, -112.6  # where the head centre of the face sits (chin at y = -30)
# The figure is drawn in design units and mapped by this affine (sx, sy, tx, ty):
# a little wider, and shortened so that the shoulders meet the face's neck.
FIGURE = (1.08, 0.958, -16.0, 16.07)

# Arm paths: shoulder, elbow, wrist (her right arm is stage left).
ARM = ((152, -4), (138, 76), (132, 150))


def arm_path(m, upto=1.0):
    (x0, y0), (x1, y1), (x2, y2) = ARM
    X = lambda x: 200 + m * (200 - x)  # noqa: E731  m = -1 keeps x, +1 mirrors it
    if upto <= 0.5:
        t = upto / 0.5
        return d("M", X(x0), y0, "L", X(x0 + (x1 - x0) * t), y0 + (y1 - y0) * t)
    t = (upto - 0.5) / 0.5
    return d("M", X(x0), y0, "L", X(x1), y1, "L", X(x1 + (x2 - x1) * t), y1 + (y2 - y1) * t)


def char2_body(s):
    # legs
    for m in (-1, 1):
        x = 200 + m * 20
        s.path(d("M", x - 18, 140, "L", x + 17, 140, "C", x + 16, 250, x + 11, 300, x + 11, 362,
                 "L", x - 9, 362, "C", x - 10, 300, x - 16, 250, x - 18, 140, "Z"), fill=P.SKIN,
               stroke=P.SKIN_LINE, sw=2)
    # arms
    for m in (-1, 1):
        s.path(arm_path(m), stroke=P.SKIN_LINE, sw=27, cap="round", join="round")
        s.path(arm_path(m), stroke=P.SKIN, sw=23, cap="round", join="round")
        s.circle(200 + m * (200 - ARM[2][0]), ARM[2][1] + 8, 12, fill=P.SKIN, stroke=P.SKIN_LINE, sw=2)
    # torso
    s.path(d("M", 183, -34, "L", 217, -34, "L", 217, -22, "C", 236, -18, 250, -14, 252, 0,
             "L", 240, 70, "C", 238, 100, 248, 130, 246, 150, "L", 154, 150, "C", 152, 130, 162, 100, 160, 70,
             "L", 148, 0, "C", 150, -14, 164, -18, 183, -22, "Z"), fill=P.SKIN, stroke=P.SKIN_LINE, sw=2)
    # camisole
    cami = "#f4f0ff"
    s.path(d("M", 166, -6, "Q", 200, 10, 234, -6, "L", 240, 62, "C", 238, 90, 240, 104, 242, 118,
             "L", 158, 118, "C", 160, 104, 162, 90, 160, 62, "Z"), fill=cami, stroke="#cbbfe8", sw=2)
    for m in (-1, 1):
        s.line(200 + m * 32, -4, 200 + m * 30, -22, stroke="#cbbfe8", sw=3)
    # shorts
    shorts = P.SKY
    s.path(d("M", 158, 114, "L", 242, 114, "L", 248, 182, "L", 204, 182, "L", 200, 150, "L", 196, 182,
             "L", 152, 182, "Z"), fill=shorts, stroke=darker(shorts, 0.2), sw=2, join="round")
    s.rect(158, 112, 84, 8, fill=darker(shorts, 0.1))
    # shoes
    for m in (-1, 1):
        x = 200 + m * 20
        s.path(d("M", x - 12, 356, "L", x + 12, 356, "C", x + m * 26 + 4, 364, x + m * 28, 380, x + m * 12, 382,
                 "L", x - m * 12, 382, "C", x - m * 16, 372, x - m * 14, 362, x - 12, 356, "Z"),
               fill=P.HOT_PINK, stroke=darker(P.HOT_PINK, 0.2), sw=2)
        s.line(x - 11, 362, x + 11, 362, stroke=P.WHITE, sw=3)
