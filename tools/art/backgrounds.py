"""Full-stage backgrounds of screens 3 to 6: spa, vanity, boutique, studio."""

import math

from . import icons
from . import palette as P
from . import scenery
from .colour import darker, lighter
from .svg import d, heart_path
from .text import text_size


def spa(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill=s.linear([(0, "#c9f3ee"), (1, "#a9e6e0")]))
    # tiles
    for x in range(0, 1153, 72):
        s.line(x, 0, x, 470, stroke=P.WHITE, sw=3, op=0.6)
    for y in range(0, 470, 72):
        s.line(0, y, 1152, y, stroke=P.WHITE, sw=3, op=0.6)
    # a band of darker tiles and the floor
    s.rect(0, 430, 1152, 40, fill=P.TEAL, op=0.35)
    s.rect(0, 470, 1152, 178, fill=s.linear([(0, "#f5efe6"), (1, "#e6d8c8")]))
    for x in range(-40, 1200, 150):
        s.line(x, 470, x - 60, 648, stroke="#d8c6b2", sw=3)
    # round window with sky
    s.circle(860, 150, 88, fill=s.linear([(0, "#9fd8ff"), (1, "#e8f7ff")]), stroke=P.WHITE, sw=14)
    s.line(860, 62, 860, 238, stroke=P.WHITE, sw=8)
    s.line(772, 150, 948, 150, stroke=P.WHITE, sw=8)
    # shelf with rolled towels and candles
    s.rect(960, 300, 190, 14, rx=6, fill=P.WHITE)
    for i, c in enumerate((P.PINK, P.MINT, P.LILAC)):
        x = 990 + i * 48
        s.circle(x, 278, 22, fill=c, stroke=P.WHITE, sw=4)
        s.circle(x, 278, 8, fill=lighter(c, 0.5))
    for x in (1000, 1060, 1112):
        s.rect(x - 10, 340, 20, 34, rx=4, fill=P.CREAM, stroke=P.PEACH, sw=2)
        s.ellipse(x, 332, 5, 9, fill=P.YELLOW)
    s.rect(960, 374, 190, 14, rx=6, fill=P.WHITE)
    # a plant on the left
    s.path(d("M", 40, 470, "L", 54, 400, "L", 126, 400, "L", 140, 470, "Z"), fill=P.CORAL, stroke=P.WHITE, sw=4)
    for ang in (-70, -40, -10, 20, 50, 80):
        a = math.radians(ang - 90)
        x, y = 90 + 110 * math.cos(a), 400 + 110 * math.sin(a)
        s.path(d("M", 90, 400, "Q", 90 + 60 * math.cos(a + 0.5), 400 + 60 * math.sin(a + 0.5), x, y,
                 "Q", 90 + 60 * math.cos(a - 0.5), 400 + 60 * math.sin(a - 0.5), 90, 400, "Z"),
               fill="#45c47e", stroke="#2f9e61", sw=2)
    # bubbles
    for x, y, r in ((700, 80, 18), (740, 40, 10), (640, 120, 9), (1040, 470, 14), (560, 40, 12)):
        s.circle(x, y, r, fill=P.WHITE, op=0.5, stroke=P.WHITE, sw=2)
    return lib.symbol("SpaScreen", art=[lib.svg("spa_bg", s)])


def vanity(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill="#ffd9ea")
    scenery.stripes(s, P.WHITE, 0.45, width=36, gap=36)
    # mirror with bulbs behind the heroine
    cx, cy = 457, 300
    s.rect(cx - 300, cy - 260, 600, 500, rx=60, fill=P.GOLD, stroke=P.WHITE, sw=8)
    s.rect(cx - 270, cy - 230, 540, 440, rx=44, fill=s.linear([(0, "#eaf7ff"), (1, "#cfe6ff")]))
    for t in (0.12, 0.3):
        s.polygon([(cx - 270 + 540 * t, cy - 230), (cx - 270 + 540 * (t + 0.12), cy - 230),
                   (cx - 270 + 540 * (t - 0.1), cy + 210), (cx - 270 + 540 * (t - 0.22), cy + 210)],
                  fill=P.WHITE, op=0.45)
    for i in range(7):
        x = cx - 270 + i * 90
        for y in (cy - 245,):
            s.circle(x, y, 14, fill=P.CREAM, stroke=P.YELLOW, sw=4)
    for j in range(5):
        y = cy - 180 + j * 90
        for x in (cx - 285, cx + 285):
            s.circle(x, y, 14, fill=P.CREAM, stroke=P.YELLOW, sw=4)
    # table
    s.rect(0, 540, 1152, 108, fill=s.linear([(0, "#ffffff"), (1, "#f3d6e4")]))
    s.rect(0, 532, 1152, 16, fill=P.PINK)
    # bottles and a brush pot on the table, right of the heroine
    for x, h, c in ((820, 70, P.LILAC), (870, 50, P.MINT), (912, 86, P.PINK)):
        s.rect(x - 16, 540 - h, 32, h, rx=8, fill=c, stroke=P.WHITE, sw=3)
        s.rect(x - 7, 540 - h - 14, 14, 16, rx=3, fill=P.GOLD)
    icons.heart(s, 1080, 110, 30, P.PINK)
    icons.sparkle(s, 1010, 60, 16, P.WHITE)
    icons.sparkle(s, 790, 90, 22, P.WHITE)
    return lib.symbol("MakeupScreen", art=[lib.svg("makeup_bg", s)])


def boutique(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill="#efe0ff")
    # diamond wallpaper
    for j, y in enumerate(range(0, 520, 56)):
        for x in range(-28 if j % 2 else 0, 1180, 56):
            s.polygon([(x, y - 10), (x + 10, y), (x, y + 10), (x - 10, y)], fill=P.WHITE, op=0.6)
    # curtains
    for sx, x in ((1, 0), (-1, 1152)):
        s.path(d("M", x, 0, "L", x + sx * 110, 0, "Q", x + sx * 60, 260, x + sx * 90, 560, "L", x, 560, "Z"),
               fill=s.linear([(0, P.HOT_PINK), (1, P.PINK)], x2=1, y2=0), stroke=P.WHITE, sw=3)
        s.circle(x + sx * 60, 300, 12, fill=P.GOLD)
    s.rect(0, 0, 1152, 34, fill=P.PURPLE)
    scenery.bunting(s, 34, [P.YELLOW, P.PINK, P.MINT, P.SKY], sag=18, n=16)
    # floor
    s.rect(0, 520, 1152, 128, fill=s.linear([(0, "#ffd2b8"), (1, "#f0b896")]))
    for x in range(0, 1152, 96):
        s.line(x, 520, x, 648, stroke="#e8a884", sw=3)
    s.ellipse(300, 610, 230, 34, fill=P.PINK, op=0.55)
    # mannequin-free clothes rack at the back right
    s.line(560, 150, 560, 520, stroke=P.GREY_DARK, sw=8, cap="round")
    s.line(740, 150, 740, 520, stroke=P.GREY_DARK, sw=8, cap="round")
    s.line(550, 150, 750, 150, stroke=P.GREY_DARK, sw=8, cap="round")
    for i, c in enumerate((P.SKY, P.YELLOW, P.MINT, P.CORAL)):
        icons.dress(s, 598 + i * 44, 230, 0.75, c)
    return lib.symbol("DressUpScreen", art=[lib.svg("dressup_bg", s)])


def studio(lib):
    s = scenery.stage_svg()
    s.rect(0, 0, 1152, 648, fill=s.radial([(0, "#ffe8f4"), (0.6, "#ffc4e0"), (1, "#d9a8f0")],
                                           cx=0.3, cy=0.45, r=0.8))
    scenery.rays(s, 323, 330, 24, P.WHITE, 0.18)
    # big soft stars on the backdrop
    for x, y, r, c in ((620, 160, 44, P.YELLOW), (1090, 300, 30, P.WHITE), (60, 120, 34, P.WHITE),
                       (700, 420, 22, P.YELLOW), (980, 470, 18, P.WHITE)):
        icons.star(s, x, y, r, c, edge=P.WHITE, sw=4)
    # floor and podium
    s.rect(0, 560, 1152, 88, fill=s.linear([(0, "#c99ee6"), (1, "#a87bd0")]))
    s.ellipse(323, 615, 240, 36, fill=P.PLUM, op=0.25)
    s.ellipse(323, 606, 230, 34, fill=P.WHITE, stroke=P.PINK, sw=6)
    # fairy lights along the top and a heading plaque
    for i in range(15):
        x = 40 + i * 78
        y = 44 + 18 * math.sin(i * 0.9)
        s.circle(x, y, 9, fill=(P.YELLOW, P.WHITE, P.PINK)[i % 3])
    s.path("M0,46 " + " ".join("L%d,%d" % (40 + i * 78, 44 + 18 * math.sin(i * 0.9)) for i in range(15)),
           stroke=P.WHITE, sw=2, op=0.7)
    s.rect(600, 300, 420, 110, rx=40, fill=P.WHITE, op=0.8, stroke=P.PINK, sw=6)
    art = [lib.svg("final_bg", s)]
    head = "Gorgeous!"
    w, h = text_size(head, 64)
    art.append(lib.text(head, 64, P.HOT_PINK, 810 - w / 2, 355 - h / 2))
    return lib.symbol("FinalScreen", art=art)
