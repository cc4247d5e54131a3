"""The quarantine's own blocks: the field tents of the aid stations and the research campus's long lab blocks (street
tokens `tent:W` and `lab:W`), and the stage objects the sealed city needs: the checkpoint's gate that a stage takes
away, the relay cabinets the player shoots out, and the crane camera of the checkpoint's cut-scene."""

from __future__ import annotations

import math

import numpy as np

from .mesh import box, extrude, loft, merge, place, tube
from .palette import AMBER, shade
from .place import Block, Theme, _door, _stripes
from .props import Prop, PropNode
from .skeleton import quat_euler

CANVAS = ("#c9c6b8", "#9aa08a", "#b8b2a0")  # bleached aid-station canvas, an army green, a sand
RED_CROSS = "#a8322a"
SEAL = "#d8d24a"  # the quarantine's warning yellow
TENT_DEPTH, TENT_HEIGHT = 6.0, 3.2
LAB_DEPTH, LAB_FLOOR = 12.0, 3.4


def tent(theme: Theme, width: float, seed: int) -> Block:
    """A field tent of the aid station: a ridge of canvas over low walls, its flap rolled up towards the road, a red
    cross on the roof and guy ropes to the pavement. Front at z=0 facing +z, centred on x=0, on the pavement."""
    rng = np.random.default_rng(seed)
    ground, wall = 0.15, 1.5
    canvas = CANVAS[int(rng.integers(len(CANVAS)))]
    parts = [box(width, wall, TENT_DEPTH, canvas).moved(0, ground + wall / 2, -TENT_DEPTH / 2)]
    ridge = TENT_HEIGHT - wall
    roof = extrude([(-TENT_DEPTH / 2 - 0.15, 0), (TENT_DEPTH / 2 + 0.15, 0), (0, ridge)], width + 0.2, shade(canvas, 0.9))
    parts.append(roof.transformed(place(0, ground + wall, -TENT_DEPTH / 2, ry=90)))
    for k in range(int(width // 2.5) + 1):  # poles along the front, the canvas sagging between them
        x = -width / 2 + k * width / max(1, int(width // 2.5))
        parts.append(tube((x, ground, 0.05), (x, ground + wall + 0.1, 0.05), 0.04, color="#5a5a55", sides=5))
        parts.append(tube((x, ground + wall, 0.05), (x, ground, 1.0), 0.01, color="#8a8a80", sides=3))
    flap = min(2.4, width * 0.4)
    parts.append(box(flap, wall - 0.2, 0.05, "#1e2024").moved(width * 0.2, ground + (wall - 0.2) / 2, 0.01))
    parts.append(loft([(0, 0.12, 0.12), (flap, 0.12, 0.12)], sides=6, color=shade(canvas, 0.8)).transformed(
        place(width * 0.2 - flap / 2, ground + wall - 0.1, 0.08, rz=-90)))
    # The cross on the near slope of the roof, laid along it.
    slope = math.degrees(math.atan2(ridge, TENT_DEPTH / 2))
    for sx, sz in ((1.2, 0.35), (0.35, 1.2)):
        mark = box(sx, 0.02, sz, RED_CROSS).transformed(place(0, 0, 0, rx=-slope))
        parts.append(mark.moved(-width * 0.15, ground + wall + ridge * 0.55 + 0.02, -TENT_DEPTH * 0.225))
    return Block(merge(*parts), [((0, ground + TENT_HEIGHT / 2, -TENT_DEPTH / 2), (width, TENT_HEIGHT, TENT_DEPTH))])


def lab(theme: Theme, width: float, seed: int) -> Block:
    """A block of the research campus: three floors of pale concrete panels with ribbon windows, a few lit cold by
    the emergency lights, a glazed entrance under a canopy and the quarantine's yellow seal tape across it. Front
    at z=0 facing +z, centred on x=0, on the pavement."""
    rng = np.random.default_rng(seed)
    ground, floors = 0.15, 3
    height = floors * LAB_FLOOR
    concrete = shade("#b4b2aa", float(rng.uniform(0.85, 1.0)))
    parts = [box(width, height, LAB_DEPTH, concrete).moved(0, ground + height / 2, -LAB_DEPTH / 2),
             box(width + 0.3, 0.4, LAB_DEPTH + 0.3, shade(concrete, 0.7)).moved(0, ground + height + 0.2, -LAB_DEPTH / 2),
             box(width * 0.3, 1.4, 3.0, "#8a8c8e").moved(width * 0.25, ground + height + 1.1, -LAB_DEPTH / 2)]  # plant room
    for floor in range(floors):
        y = ground + floor * LAB_FLOOR
        parts.append(box(width + 0.04, 0.25, 0.1, shade(concrete, 0.8)).moved(0, y + LAB_FLOOR - 0.1, 0.03))
        if floor == 0:
            continue
        for k in range(int(width // 1.6)):  # the ribbon window, in panes
            x = -width / 2 + 0.8 + k * 1.6
            lit = rng.random() < 0.2
            pane = box(1.45, 1.3, 0.08, "#cfe8e0" if lit else theme.glass).moved(x, y + 1.7, 0.04)
            parts.append(pane.glowing() if lit else pane)
    door = min(4.0, width * 0.3)
    parts.append(box(door, 2.6, 0.08, theme.glass).moved(-width * 0.2, ground + 1.3, 0.04))
    parts.append(box(door + 1.2, 0.2, 2.0, shade(concrete, 0.75)).moved(-width * 0.2, ground + 2.9, 1.0))
    for x in (-width * 0.2 - door / 2 - 0.4, -width * 0.2 + door / 2 + 0.4):
        parts.append(box(0.15, 2.8, 0.15, "#6a6c6e").moved(x, ground + 1.4, 1.9))
    for y in (0.9, 1.7):  # seal tape across the doors
        parts.append(box(door + 0.6, 0.1, 0.02, SEAL).transformed(place(-width * 0.2, ground + y, 0.12, rz=4 * (y - 1.3))))
    parts.append(box(width * 0.4, 0.6, 0.1, "#2a4a5a").moved(width * 0.2, ground + LAB_FLOOR - 0.6, 0.1))  # name board
    parts += _door(theme, width * 0.38, ground, rng)
    return Block(merge(*parts), [((0, ground + height / 2, -LAB_DEPTH / 2), (width, height, LAB_DEPTH))])


# Stage objects ------------------------------------------------------------------------------------------------------

GATE_WIDTH = 14.0  # kerb to kerb with the pavements: the gate closes the whole street


def gate() -> Prop:
    """The checkpoint's gate: water-filled barriers along the ground with wire fence panels over them and a striped
    boom, across the whole street (along x), a sign hanging in the middle. The origin is on the road, its middle."""
    parts = []
    count = 7
    panel = GATE_WIDTH / count
    for k in range(count):
        x = -GATE_WIDTH / 2 + panel * (k + 0.5)
        colour = "#c8c4b8" if k % 2 else RED_CROSS
        parts.append(box(panel - 0.08, 0.8, 0.6, colour, bevel=0.05).moved(x, 0.4, 0))
        parts.append(box(panel - 0.1, 1.5, 0.03, "#4a4e52").moved(x, 1.6, 0))  # the wire panel, dark against the sky
        for rail in (0.86, 2.34):
            parts.append(box(panel, 0.05, 0.06, "#7a7e82").moved(x, rail, 0))
        parts.append(box(0.06, 1.6, 0.06, "#7a7e82").moved(x - panel / 2 + 0.04, 1.6, 0))
    parts += _stripes(GATE_WIDTH, 0.2, 2.5, 0.0, 28)
    parts.append(box(2.2, 0.8, 0.06, SEAL).moved(0, 1.9, 0.06))
    parts.append(box(1.8, 0.12, 0.02, "#1e1e1e").moved(0, 2.0, 0.1))
    parts.append(box(1.4, 0.12, 0.02, "#1e1e1e").moved(0, 1.75, 0.1))
    return Prop({"Gate": PropNode(merge(*parts))})


def relay_box() -> Prop:
    """A relay cabinet of the quarantine's power: a grey steel box on a plinth with hazard stripes, a lit amber
    lamp and thick cables into the ground. Its front faces +z."""
    steel = "#7e8286"
    parts = [box(0.9, 0.15, 0.6, "#5a5a58").moved(0, 0.075, 0),
             box(0.8, 1.4, 0.5, steel, bevel=0.03).moved(0, 0.85, 0),
             box(0.84, 0.06, 0.54, shade(steel, 0.7)).moved(0, 1.58, 0),
             box(0.7, 1.1, 0.02, shade(steel, 0.9)).moved(0, 0.85, 0.26),
             box(0.12, 0.12, 0.06, AMBER).glowing().moved(0.25, 1.35, 0.27)]
    parts += _stripes(0.7, 0.14, 0.4, 0.27, 6)
    for x in (-0.25, 0.0, 0.2):
        parts.append(tube((x, 0.3, -0.25), (x * 1.6, 0.0, -0.8), 0.045, color="#1e1e1e", sides=5))
    return Prop({"RelayBox": PropNode(merge(*parts))}, [((0, 0.8, 0), (0.8, 1.6, 0.5))])


CRANE_SECONDS = 6.0
CRANE_FRAMES = 31


def crane() -> Prop:
    """The camera of the checkpoint's cut-scene: an empty rig whose `Eye` rises from the road over the checkpoint and
    tilts down the sealed street as it climbs (clip `Pan`, CRANE_SECONDS long, eased at both ends)."""
    times = np.linspace(0, CRANE_SECONDS, CRANE_FRAMES)
    ease = 0.5 - 0.5 * np.cos(math.pi * times / CRANE_SECONDS)
    start, end = np.array([1.5, 2.4, 2.0]), np.array([-1.5, 12.0, 12.0])
    moves = np.array([start + (end - start) * e for e in ease])
    turns = np.array([quat_euler(x=3 + 27 * e, y=8 - 14 * e) for e in ease])
    return Prop({"CutScene": PropNode(None), "Eye": PropNode(None, tuple(start), "CutScene")},
                clips=[("Pan", False, [("Eye", "translation", times, moves), ("Eye", "rotation", times, turns)])])


PROPS = {"Gate_Checkpoint": gate, "Task_Relay": relay_box, "CutScene_Crane": crane}
