"""Colours: parsing, mixing, and the named colours the recipes share."""

from __future__ import annotations

import colorsys
from functools import lru_cache


@lru_cache(maxsize=None)
def _parse(text: str) -> tuple[float, float, float, float]:
    text = text.lstrip("#")
    if len(text) == 6:
        text += "ff"
    return tuple(int(text[i : i + 2], 16) / 255.0 for i in range(0, 8, 2))


def rgba(color) -> tuple[float, float, float, float]:
    """A colour from "#rrggbb", "#rrggbbaa" or a tuple of 3 or 4 numbers in [0, 1]."""
    if isinstance(color, str):
        return _parse(color)
    color = tuple(float(c) for c in color)
    return color if len(color) == 4 else (*color, 1.0)


def hex_of(color) -> str:
    r, g, b, _ = rgba(color)
    return "#{:02x}{:02x}{:02x}".format(*(round(c * 255) for c in (r, g, b)))


def mix(a, b, t: float) -> tuple[float, float, float, float]:
    ca, cb = rgba(a), rgba(b)
    return tuple(x + (y - x) * t for x, y in zip(ca, cb))


def shade(color, factor: float) -> tuple[float, float, float, float]:
    """Lighter above 1, darker below, keeping the hue."""
    r, g, b, a = rgba(color)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, max(0.0, min(1.0, l * factor)), s)
    return (r, g, b, a)


# Interface colours, named once for the sprites, the icons and the docs.
SLATE = "#1f252d"
SLATE_LIGHT = "#2e3742"
SLATE_EDGE = "#46515e"
AMBER = "#f2a33a"
AMBER_DARK = "#b86f12"
DANGER = "#d8413a"
TEXT = "#e8e4dc"
TEXT_DIM = "#9aa3ad"
POSITIVE = "#79c26b"

# Skin tones, light to dark, and the infected's.
SKIN = ["#f1c9a5", "#dca77e", "#b97d55", "#8a5a3b", "#5f3d2a"]
INFECTED_SKIN = ["#9aa58a", "#8d9a86", "#a3a08a", "#7f8d80"]
HAIR = ["#2a211c", "#4a3426", "#7a5233", "#b08850", "#d9c6a0", "#6d6d6d", "#8c2f1e"]
