"""Builds the whole library and writes it under assets/."""

import os
import sys

from . import heroines, root
from .check import CheckError, check
from .lib import Library


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    assets = os.path.normpath(os.path.join(here, "..", "..", "assets"))
    lib = Library(assets)
    c1 = heroines.char1(lib)
    c2 = heroines.char2(lib)
    root.build(lib, c1, c2)
    try:
        check(lib)
    except CheckError as e:
        print(e, file=sys.stderr)
        return 1
    lib.write()
    size = sum(len(t) for t in lib.files.values())
    print("wrote %d symbols and %d SVG files (%.0f KiB) to %s" % (
        len(lib.symbols), len(lib.files), size / 1024.0, assets))
    return 0
