"""The lock puzzles' parts and the task props of the stages: the key lock's key, pins and housing, the box lock's
number wheel, and the things tasks have the player search, carry, place, shoot or fight beside.

In the files x is mirrored by the game's loader, so a part meant to reach towards the game's -x reaches towards +x
here. Pins stand along their own z, which the lock scene turns upright."""

import math

import numpy as np

from kit.gltf import Gltf
from kit.job import Job, output
from kit.mesh import Mesh, box, loft, merge, place, tube
from kit.palette import AMBER, DANGER, POSITIVE, SLATE, SLATE_EDGE, SLATE_LIGHT, TEXT, shade
from kit.skeleton import quat_axis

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
    """A supply crate of planks in a frame of darker battens, rope handles at the ends and a stencilled label, 0.9 by
    0.6 by 0.6 m on the ground."""
    wood, batten, rope = "#8a6440", "#5a4128", "#b8a070"
    parts = [box(0.86, 0.56, 0.56, shade(wood, 0.8)).moved(0, 0.3, 0)]
    for k in range(3):  # Planks on the long faces and the lid, a thin gap between them.
        y = 0.05 + 0.09 + k * 0.18
        for z in (0.285, -0.285):
            parts.append(box(0.78, 0.165, 0.03, shade(wood, 1.0 + 0.06 * (k % 2))).moved(0, y, z))
        parts.append(box(0.78, 0.03, 0.165, shade(wood, 1.04 - 0.05 * (k % 2))).moved(0, 0.585, -0.18 + k * 0.18))
    for x in (-0.42, 0.42):  # The frame: end battens round each end, and a diagonal brace.
        for y, h in ((0.04, 0.08), (0.56, 0.08)):
            parts.append(box(0.07, h, 0.6, batten).moved(x, y, 0))
        for z in (-0.27, 0.27):
            parts.append(box(0.07, 0.6, 0.06, batten).moved(x, 0.3, z))
        parts.append(box(0.075, 0.62, 0.06, batten).transformed(place(x, 0.3, 0, rx=42)))
        parts.append(tube((x * 1.07, 0.42, -0.1), (x * 1.07, 0.42, 0.1), 0.02, color=rope, sides=4))
    for x in (-0.3, 0.3):  # Battens across the long faces.
        for z in (0.3, -0.3):
            parts.append(box(0.06, 0.6, 0.02, batten).moved(x, 0.3, z))
    parts.append(box(0.3, 0.16, 0.01, POSITIVE).moved(0, 0.35, 0.305))
    parts.append(box(0.22, 0.03, 0.012, "#e8e0c8").moved(0, 0.37, 0.307))
    parts.append(box(0.03, 0.1, 0.012, "#e8e0c8").moved(0, 0.34, 0.307))
    return merge(*parts)


def fuel_can() -> Mesh:
    """A jerrycan: pressed X panels on its sides, a three-bar handle and a capped spout, 0.36 by 0.48 by 0.2 m."""
    red, dark = DANGER, "#2a2a2a"
    parts = [box(0.36, 0.44, 0.2, red, bevel=0.03).moved(0, 0.22, 0), box(0.3, 0.03, 0.17, shade(red, 0.8)).moved(0, 0.44, 0)]
    for z in (0.101, -0.101):  # The pressed X on each face.
        for angle in (40, -40):
            parts.append(box(0.4, 0.035, 0.012, shade(red, 1.2)).transformed(place(0, 0.22, z, rz=angle)))
        parts.append(box(0.3, 0.36, 0.008, shade(red, 0.88)).moved(0, 0.22, z * 0.99))
    for x in (-0.1, -0.02, 0.06):
        parts.append(box(0.02, 0.06, 0.03, dark).moved(x, 0.48, 0))
    parts.append(box(0.2, 0.025, 0.04, dark).moved(-0.02, 0.515, 0))
    parts.append(tube((0.12, 0.44, 0), (0.15, 0.53, 0), 0.032, 0.028, dark, 8))
    parts.append(tube((0.15, 0.53, 0), (0.155, 0.56, 0), 0.036, 0.036, shade(red, 0.7), 8))
    return merge(*parts)


def charge() -> Mesh:
    """A demolition charge: three taped bricks of explosive, a timer with a lit face on top, its leads trailing."""
    olive, tape = "#4e5637", "#8a8a7a"
    parts = [box(0.12, 0.1, 0.24, shade(olive, 1.0 + 0.08 * (k % 2)), bevel=0.01).moved(-0.13 + k * 0.13, 0.05, 0) for k in range(3)]
    for z in (-0.07, 0.07):
        parts.append(box(0.42, 0.105, 0.04, tape).moved(0, 0.052, z))
    parts += [box(0.16, 0.06, 0.11, "#2a2c2e", bevel=0.01).moved(0.04, 0.13, 0),
              box(0.1, 0.012, 0.05, DANGER).glowing().moved(0.04, 0.166, 0.01),
              box(0.025, 0.02, 0.025, AMBER).moved(-0.02, 0.17, -0.03)]
    for k, color in enumerate(("#c83030", "#3050c8")):
        parts.append(tube((-0.04, 0.14, -0.02 + k * 0.04), (-0.2, 0.11, 0.05 + k * 0.04), 0.008, 0.008, color, 4))
        parts.append(tube((-0.2, 0.11, 0.05 + k * 0.04), (-0.26, 0.1, 0.14 + k * 0.02), 0.008, 0.008, color, 4))
    return merge(*parts)


def nest() -> Mesh:
    flesh = "#7d5a4a"
    parts = [loft([(0.0, 0.5, 0.5), (0.5, 0.6, 0.55), (1.0, 0.35, 0.4), (1.2, 0.05, 0.05)], sides=8, color=flesh)]
    for i in range(5):
        a = i * 2 * math.pi / 5
        parts.append(box(0.12, 0.08, 0.12, "#c8e060").glowing().moved(0.45 * math.cos(a), 0.6, 0.45 * math.sin(a)))
    return merge(*parts)


def door_lock() -> Mesh:
    """A steel door in its frame, 2.2 by 2.6 m: framed panels, rivets, a hazard band at the foot, and the lock box
    with its lit key slot at hand height."""
    steel, frame = "#4a5a6a", "#2e3640"
    parts = [box(2.2, 2.6, 0.15, steel).moved(0, 1.3, -0.2)]
    for x in (-1.08, 1.08):
        parts.append(box(0.16, 2.7, 0.22, frame).moved(x, 1.35, -0.2))
    parts.append(box(2.32, 0.16, 0.22, frame).moved(0, 2.66, -0.2))
    for x, y in ((-0.5, 1.85), (0.5, 1.85), (-0.5, 0.85), (0.5, 0.85)):  # Raised panels with rivets at their corners.
        parts.append(box(0.82, 0.82, 0.03, shade(steel, 1.12)).moved(x, y, -0.115))
        for dx in (-0.35, 0.35):
            for dy in (-0.35, 0.35):
                parts.append(box(0.035, 0.035, 0.02, shade(steel, 0.7)).moved(x + dx, y + dy, -0.095))
    for k in range(8):  # The hazard band.
        parts.append(box(0.27, 0.18, 0.02, AMBER if k % 2 == 0 else "#1e1e1e").moved(-0.945 + k * 0.27, 0.2, -0.115))
    parts += [box(0.5, 0.7, 0.2, SLATE_EDGE).moved(0, 1.2, 0), box(0.16, 0.2, 0.05, AMBER).glowing().moved(0, 1.25, 0.11),
              box(0.42, 0.06, 0.21, shade(SLATE_EDGE, 0.7)).moved(0, 1.53, 0),
              tube((0.3, 1.0, -0.09), (0.55, 1.0, -0.09), 0.025, color=STEEL, sides=6)]  # And the handle.
    return merge(*parts)


# The called-in ally's gun fires once a cycle of its "Fire" clip; the animator sets the pace.
TURRET_FIRE_SECONDS = 0.2
TURRET_UNFOLD_SECONDS = 2.0


def turret() -> dict:
    """The called-in ally: a gun on a tripod with a glowing sight; its muzzle is along +z at 0.8 m, 0.9 m up. The head
    pitches on the tripod (folded down, it rises as the ally unfolds) and the barrel kicks back at each shot."""
    legs = [tube((0, 0.7, 0), (0.45 * math.cos(a), 0, 0.45 * math.sin(a)), 0.03, 0.03, STEEL, 5)
            for a in (math.pi / 2, math.pi * 7 / 6, math.pi * 11 / 6)]
    legs.append(tube((0, 0.68, 0), (0, 0.76, 0), 0.06, 0.05, STEEL, 6))  # the pivot the head sits on
    body = box(0.3, 0.24, 0.5, "#3a4048")
    sight = box(0.08, 0.06, 0.06, AMBER).glowing().moved(0, 0.17, 0.1)
    barrel = tube((0, 0, 0), (0, 0, 0.55), 0.04, 0.035, "#22262b", 6)
    kick = [(0, 0.05, 0.25), (0, 0.05, 0.19), (0, 0.05, 0.25)]
    folded = [60.0, -8.0, 3.0, 0.0]
    return {"nodes": [("Ally_Turret", merge(*legs), (0, 0, 0), None), ("Head", merge(body, sight), (0, 0.85, 0), 0),
                      ("Barrel", barrel, kick[0], 1)],
            "clips": [("Fire", True, [(2, "translation", [0, 0.04, TURRET_FIRE_SECONDS], kick)]),
                      ("Unfold", False, [(1, "rotation", [0, 1.2, 1.6, TURRET_UNFOLD_SECONDS],
                                          [quat_axis((1, 0, 0), a) for a in folded])])]}


PARTS = {"Lock_Key": key, "Lock_PinLower": lambda: pin(BRASS, 0.4), "Lock_PinUpper": lambda: pin(STEEL, 0.5),
         "Lock_Housing": housing, "Lock_Hint": hint, "Lock_Wheel": wheel, "Task_Crate": crate, "Task_FuelCan": fuel_can,
         "Task_Charge": charge, "Task_Nest": nest, "Task_DoorLock": door_lock, "Ally_Turret": turret}


def make_part(out, name: str) -> None:
    g = Gltf()
    part = PARTS[name]()
    if isinstance(part, Mesh):
        g.node(name, mesh=g.mesh(name, part))
    else:  # moving parts: (name, mesh, position in the parent, parent index) and clips over them
        nodes = []
        for node, mesh, at, parent in part["nodes"]:
            nodes.append(g.node(node, parent=None if parent is None else nodes[parent], translation=at,
                                mesh=g.mesh(node, mesh)))
        for clip, loop, channels in part["clips"]:
            g.animation(clip, [(nodes[i], path, times, values) for i, path, times, values in channels],
                        {"loop": loop, "speed": 0.0})
    g.write(output(out, f"Models/Props/{name}.glb"))


def jobs():
    for name in PARTS:
        yield Job(f"lock part {name}", make_part, (name,))
