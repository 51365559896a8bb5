#!/usr/bin/env python3
"""Writes assets/library.json and assets/art/*.svg from the generators in tools/art/.

Run from anywhere: python3 tools/make_assets.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art.build import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
