"""Generators of the game's art and asset library (see tools/make_assets.py)."""
