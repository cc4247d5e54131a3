"""The rooms composer: a run of rooms indoors, written as a few lines like a street, becomes a scene of kit blocks.

    theme Hospital
    rooms 60                        # metres of floor along +z from 0, three floor tiles (12 m) across
    left  wall window door window   # the side's 4 m wall sections from the near end, repeated to fill its length
    right window wall wall door
    across 20 40                    # a wall across at 20 m and 40 m, open in its middle 4 m
    beds 6L 10L 30R                 # furniture: metres along and a side (L, R against that wall, C mid-floor)
    lockers 14R
    shelves 24L
    counters 36C
    tables 46C
    chairs 47C

The run stands where a street's road would, so a stage text places spawn points, cover, props and tasks in it as
on a street; its ends are walls. Floors are walked on and everything else stands in the way, as on a street.
"""

from __future__ import annotations

import math

from . import place as kit
from .street import Street, _spot, hash_seed, parse

ACROSS_TILES = 3  # floor tiles across the run
HALF_WIDTH = ACROSS_TILES * kit.WALL_WIDTH / 2  # metres from the middle to each side wall
SIDE_YAW = {"left": -90.0, "right": 90.0}  # turns a wall's room side (+z) towards the middle
SIDE_X = {"left": HALF_WIDTH, "right": -HALF_WIDTH}
OPENINGS = {"wall": "", "window": "window", "door": "door"}
# Furniture: the kit block, and how far its middle stands from the wall it backs onto (metres).
FURNITURE = {"beds": ("Room_Bed", 1.1), "lockers": ("Room_Locker", 0.4), "shelves": ("Room_Shelf", 0.4),
             "counters": ("Room_Counter", 0.5), "tables": ("Room_Table", 0.6), "chairs": ("Room_Chair", 0.4)}


def is_rooms(text: str) -> bool:
    """Whether a layout's description is a run of rooms rather than a street."""
    return "rooms" in parse(text)


def compose(text: str) -> Street:
    design = parse(text)
    theme = kit.THEMES[design["theme"][0]]
    length = float(design["rooms"][0])
    street = Street(theme, length)
    t = theme
    tile = kit.WALL_WIDTH
    sections = int(math.ceil(length / tile))
    for k in range(sections):
        for i in range(ACROSS_TILES):
            street.put("Room_Floor", lambda: kit.floor_tile(t), (-HALF_WIDTH + tile * (i + 0.5), 0, tile * (k + 0.5)))
    _side_walls(street, design, sections)
    _end_walls(street, length)
    for z in (float(token) for token in design.get("across", [])):
        # A wall across the run with the middle section left open, so the way on stays wide.
        for x in (-tile, tile):
            street.put("Room_Wall", lambda: kit.interior_wall(t, "", 400), (x, 0, z), 0.0)
    _furniture(street, design)
    return street


def _wall(street: Street, opening: str):
    t = street.theme
    name = "Room_Wall" + {"": "", "window": "_Window", "door": "_Door"}[opening]
    seed = {"": 400, "window": 401, "door": 402}[opening]
    return name, lambda: kit.interior_wall(t, opening, seed)


def _side_walls(street: Street, design: dict, sections: int) -> None:
    for side in ("left", "right"):
        pattern = [OPENINGS[word] for word in design.get(side, ["wall"])]
        for k in range(sections):
            name, make = _wall(street, pattern[k % len(pattern)])
            street.put(name, make, (SIDE_X[side], 0, kit.WALL_WIDTH * (k + 0.5)), SIDE_YAW[side])


def _end_walls(street: Street, length: float) -> None:
    for z, yaw in ((0.0, 0.0), (length, 180.0)):
        for i in range(ACROSS_TILES):
            name, make = _wall(street, "")
            street.put(name, make, (-HALF_WIDTH + kit.WALL_WIDTH * (i + 0.5), 0, z), yaw)


def _furniture(street: Street, design: dict) -> None:
    t = street.theme
    makers = {"Room_Bed": lambda s: kit.bed(t), "Room_Locker": lambda s: kit.locker(t, 406 + s),
              "Room_Shelf": lambda s: kit.shelf(t, 403 + s), "Room_Counter": lambda s: kit.counter(t),
              "Room_Table": lambda s: kit.table(t, 404 + s), "Room_Chair": lambda s: kit.chair(t, 405 + s)}
    for word, (block, depth) in FURNITURE.items():
        for n, token in enumerate(design.get(word, [])):
            z, side = _spot(token)
            if side == "C":
                position, yaw = (0.0, 0, z), 90.0 * (hash_seed(word, n) % 2)
            else:
                wall = "left" if side == "L" else "right"
                position = (SIDE_X[wall] - math.copysign(depth, SIDE_X[wall]), 0, z)
                yaw = SIDE_YAW[wall]
            variant = n % 2
            name = block if block in ("Room_Bed", "Room_Counter") else f"{block}_{variant}"
            street.put(name, lambda m=makers[block], s=variant: m(s), position, yaw)
