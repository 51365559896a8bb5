"""Look layers of the heroines: names, frame counts and stacking order."""

# The nine makeup layers of char1 and of char2's face, bottom to top.
MAKEUP_STACK = (("blas", 11), ("fard", 11), ("ochi", 9), ("tus", 11), ("gene", 11),
                ("ruj", 11), ("par", 11), ("cercei", 11), ("coronita", 11))

# The outfit layers of char2, bottom to top (the face goes above them).
OUTFIT_STACK = (("bluza", 11), ("fusta", 11), ("rochie", 9), ("lantic", 12))

MAKEUP_FRAMES = dict(MAKEUP_STACK)
OUTFIT_FRAMES = dict(OUTFIT_STACK)
