"""The lock puzzles' parts and the task props of the stages: the key lock's key, pins and housing, the box lock's
number wheel, and the things tasks have the player search, carry, place, shoot or fight beside.

In the files x is mirrored by the game's loader, so a part meant to reach towards the game's -x reaches towards +x
here. Pins stand along their own z, which the lock scene turns upright."""

import math

import numpy as np

from kit.gltf import Gltf
from kit.job import Job, output
from kit.mesh import Mesh, box, loft, merge, place, tube
from kit.palette import AMBER, DANGER, POSITIVE, SLATE, SLATE_EDGE, SLATE_LIGHT, TEXT

BRASS = "#c8a050"
STEEL = "#9aa0a6"

# Seven-segment digits: segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top), g.
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg",
            9: "abcdfg"}


def key() -> Mesh:
    """The key, its bow at the origin and its blade 4.2 m long towards the game's -x (file +x)."""
    bow = tube((-0.25, 0, -0.06), (-0.25, 0, 0.06), 0.28, 0.28, BRASS, 10)
    hole = tube((-0.25, 0, -0.07), (-0.25, 0, 0.07), 0.12, 0.12, SLATE, 8)
    blade = box(4.2, 0.1, 0.3, BRASS).moved(2.1, 0, 0)
    ridge = box(4.0, 0.06, 0.08, "#a88640").moved(2.1, -0.07, 0.08)
    return merge(bow, hole, blade, ridge)


def pin(color: str, height: float) -> Mesh:
    return merge(tube((0, 0, -height / 2), (0, 0, height / 2), 0.07, 0.07, color, 8),
                 tube((0, 0, height / 2 - 0.03), (0, 0, height / 2), 0.075, 0.075, "#e8d8a8", 8))


def housing() -> Mesh:
    """The lock's cylinder cut open: a back plate behind five pin shafts and the shear line across them."""
    back = box(5.6, 2.6, 0.1, SLATE_LIGHT).moved(1.5, 0.9, 0.45)
    top = box(5.6, 0.5, 0.9, SLATE_EDGE).moved(1.5, 2.3, 0)
    line = box(5.4, 0.025, 0.02, AMBER).glowing().moved(1.5, 0.83, 0.39)
    shafts = [box(0.2, 1.8, 0.02, SLATE).moved(0.8 * i, 1.3, 0.39) for i in range(5)]
    return merge(back, top, line, *shafts)


def hint() -> Mesh:
    """A pointing arrow for the lock's first lessons."""
    shaft = box(0.08, 0.3, 0.04, AMBER).glowing().moved(0, 0.25, 0)
    head = loft([(0.1, 0.16, 0.04), (0.0, 0.0, 0.04)], sides=4, color=AMBER)
    return merge(shaft, head.glowing())


def wheel() -> Mesh:
    """A number wheel turning about x: ten faces, digit k's face centred 36k + 18 degrees round from the front."""
    radius, width = 0.5, 0.6
    parts = [tube((-width / 2, 0, 0), (width / 2, 0, 0), radius, radius, "#2a2f35", 10)]
    for digit in range(10):
        angle = math.radians(36 * digit + 18)
        face = []
        seg = {"a": (0, 0.14, 0.14, 0.03), "g": (0, 0, 0.14, 0.03), "d": (0, -0.14, 0.14, 0.03),
               "b": (0.08, 0.07, 0.03, 0.13), "c": (0.08, -0.07, 0.03, 0.13), "e": (-0.08, -0.07, 0.03, 0.13),
               "f": (-0.08, 0.07, 0.03, 0.13)}
        for s in SEGMENTS[digit]:
            x, y, w, h = seg[s]
            face.append(box(w, h * 0.9, 0.02, TEXT).glowing().moved(-x, y * 0.55, 0))
        # The face lies on the wheel's rim, facing out along the front (-z) turned by `angle` about x.
        normal_turn = place(rx=math.degrees(angle))
        digit_mesh = merge(*face).moved(0, 0, -radius - 0.005)
        parts.append(digit_mesh.transformed(normal_turn))
    return merge(*parts)


def crate() -> Mesh:
    wood = "#7a5a3a"
    parts = [box(0.9, 0.6, 0.6, wood).moved(0, 0.3, 0)]
    for x in (-0.4, 0.4):
        parts.append(box(0.08, 0.62, 0.62, "#5a4128").moved(x, 0.3, 0))
    parts.append(box(0.3, 0.16, 0.01, POSITIVE).moved(0, 0.35, 0.305))
    return merge(*parts)


def fuel_can() -> Mesh:
    return merge(box(0.36, 0.48, 0.2, DANGER).moved(0, 0.24, 0), tube((0.1, 0.48, 0), (0.14, 0.58, 0), 0.03, 0.03, "#2a2a2a", 6),
                 box(0.2, 0.04, 0.06, "#2a2a2a").moved(-0.06, 0.52, 0))


def charge() -> Mesh:
    return merge(box(0.4, 0.14, 0.26, "#4e5637").moved(0, 0.07, 0), box(0.1, 0.05, 0.05, DANGER).glowing().moved(0.1, 0.16, 0),
                 tube((-0.1, 0.14, 0), (-0.2, 0.24, 0.05), 0.01, 0.01, "#c83030", 4))


def nest() -> Mesh:
    flesh = "#7d5a4a"
    parts = [loft([(0.0, 0.5, 0.5), (0.5, 0.6, 0.55), (1.0, 0.35, 0.4), (1.2, 0.05, 0.05)], sides=8, color=flesh)]
    for i in range(5):
        a = i * 2 * math.pi / 5
        parts.append(box(0.12, 0.08, 0.12, "#c8e060").glowing().moved(0.45 * math.cos(a), 0.6, 0.45 * math.sin(a)))
    return merge(*parts)


def door_lock() -> Mesh:
    return merge(box(0.5, 0.7, 0.2, SLATE_EDGE).moved(0, 1.2, 0), box(0.16, 0.2, 0.05, AMBER).glowing().moved(0, 1.25, 0.11),
                 box(2.2, 2.6, 0.15, "#4a5a6a").moved(0, 1.3, -0.2))


def turret() -> Mesh:
    """The called-in ally: a gun on a tripod with a glowing sight; its muzzle is along +z at 1.05 m."""
    legs = [tube((0, 0.7, 0), (0.45 * math.cos(a), 0, 0.45 * math.sin(a)), 0.03, 0.03, STEEL, 5)
            for a in (math.pi / 2, math.pi * 7 / 6, math.pi * 11 / 6)]
    body = box(0.3, 0.24, 0.5, "#3a4048").moved(0, 0.85, 0)
    barrel = tube((0, 0.9, 0.25), (0, 0.9, 0.8), 0.04, 0.035, "#22262b", 6)
    sight = box(0.08, 0.06, 0.06, AMBER).glowing().moved(0, 1.02, 0.1)
    return merge(*legs, body, barrel, sight)


PARTS = {"Lock_Key": key, "Lock_PinLower": lambda: pin(BRASS, 0.4), "Lock_PinUpper": lambda: pin(STEEL, 0.5),
         "Lock_Housing": housing, "Lock_Hint": hint, "Lock_Wheel": wheel, "Task_Crate": crate, "Task_FuelCan": fuel_can,
         "Task_Charge": charge, "Task_Nest": nest, "Task_DoorLock": door_lock, "Ally_Turret": turret}


def make_part(out, name: str) -> None:
    g = Gltf()
    g.node(name, mesh=g.mesh(name, PARTS[name]()))
    g.write(output(out, f"Models/Props/{name}.glb"))


def jobs():
    for name in PARTS:
        yield Job(f"lock part {name}", make_part, (name,))
