"""The one palette of the game: bright candy colours on soft pastels."""

PLUM = "#5b2a6e"        # outlines and dark text
PLUM_SOFT = "#8a5a9c"
WHITE = "#ffffff"
CREAM = "#fff7ee"

PINK = "#ff6fae"
HOT_PINK = "#ff3d8f"
BLUSH = "#ffc2dc"
PALE_PINK = "#ffe3ef"
CORAL = "#ff7f6e"
PEACH = "#ffb38a"
ORANGE = "#ff9a3c"
YELLOW = "#ffd84d"
GOLD = "#f5b82e"
GOLD_DARK = "#d48f12"
MINT = "#7fe3c4"
TEAL = "#22b5a6"
SKY = "#7cc8ff"
BLUE = "#4a8cff"
NAVY = "#2f3f8f"
LILAC = "#c9a7ff"
PURPLE = "#9b5de5"
GREY = "#b9b3c2"
GREY_DARK = "#8d8698"
GREY_LIGHT = "#e4e0ea"
SILVER = "#d9dde8"

SKIN = "#ffdcc6"
SKIN_SHADE = "#f6b99c"
SKIN_LINE = "#d98a6e"
CHEEK = "#ffb3b3"
BROW = "#7a4a33"

# Looks: colours cycled by the look generators, frame 2 onward.
LOOK_COLOURS = [HOT_PINK, CORAL, PURPLE, TEAL, BLUE, ORANGE, "#e0245e", MINT, LILAC, GOLD, "#ff8fc8"]
