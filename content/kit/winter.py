"""The high town's own blocks: timber chalets with steep snowed roofs, the rail yard's loading ledge that is climbed
by its ladder, the snowcat the fuel is carried to, and the lodge's yard gate whose leaves swing open.

Blocks follow the place kit's space (standing on y=0, front towards +z, metres; colliders are (centre, size) boxes).
"""

from __future__ import annotations

import numpy as np

from .mesh import box, extrude, merge, place, tube
from .palette import shade
from .place import Block, Theme
from .props import Prop, PropNode
from .skeleton import quat_axis

SNOW = "#eef2f6"
TIMBER = ("#6a4a34", "#7a5a3c", "#5a3e2e")
LEDGE_HEIGHT = 1.0  # metres: the people's climb rises 1 m, so the ledge is climbed in one pull
LEDGE_WIDTH = 3.0  # across, metres
LEDGE_LENGTH = 12.0  # along the road, from its ladder's face at z=0, metres


def chalet(theme: Theme, seed: int) -> Block:
    """A timber chalet 9 m wide whose front is at z=0 facing +z: a stone plinth, log walls, a balcony across the
    upper floor and a steep roof under a thick cap of snow that overhangs the front."""
    rng = np.random.default_rng(seed)
    width, depth, ground = 9.0, 7.0, 0.15
    wood = TIMBER[int(rng.integers(len(TIMBER)))]
    plinth, walls = 1.0, 4.6
    parts = [box(width, plinth, depth, shade(theme.rock, 1.1)).moved(0, ground + plinth / 2, -depth / 2),
             box(width, walls, depth, wood).moved(0, ground + plinth + walls / 2, -depth / 2)]
    for k in range(int(walls / 0.35)):  # The log courses, proud of the wall.
        parts.append(box(width + 0.12, 0.08, 0.1, shade(wood, 0.8)).moved(0, ground + plinth + 0.2 + k * 0.35, 0.04))
    top = ground + plinth + walls
    roof = extrude([(-depth / 2 - 1.2, 0), (depth / 2 + 1.2, 0), (0, 4.2)], width + 1.0, theme.roof)
    parts.append(roof.transformed(place(0, top, -depth / 2, ry=90)))
    cap = extrude([(-depth / 2 - 1.25, 0), (depth / 2 + 1.25, 0), (0, 4.3)], width + 1.05, SNOW)
    parts.append(cap.transformed(place(0, top + 0.12, -depth / 2, ry=90, s=(1, 0.5, 1))))
    # The gable's face, the balcony with its rail and posts, windows lit or dark, and the door.
    parts.append(extrude([(-width / 2, 0), (width / 2, 0), (0, 3.2)], 0.1, shade(wood, 1.15)).moved(0, top, 0.05))
    parts.append(box(width - 1.0, 0.15, 1.3, shade(wood, 0.7)).moved(0, ground + plinth + 2.4, 0.65))
    parts.append(box(width - 1.0, 0.7, 0.08, shade(wood, 0.9)).moved(0, ground + plinth + 2.85, 1.28))
    parts.append(box(width - 1.0, 0.08, 1.3, SNOW).moved(0, ground + plinth + 3.24, 0.65))
    for x in np.linspace(-width / 2 + 0.6, width / 2 - 0.6, 5):
        parts.append(box(0.14, plinth + 2.4, 0.14, shade(wood, 0.6)).moved(x, ground + (plinth + 2.4) / 2, 1.25))
    for x, y in ((-2.6, 1.7), (2.6, 1.7), (-2.0, 3.6), (0.0, 3.6), (2.0, 3.6)):
        lit = rng.random() < 0.45
        pane = box(1.0, 1.1, 0.06, theme.lit if lit else theme.glass).moved(x, ground + plinth + y, 0.08)
        parts += [box(1.2, 1.3, 0.05, shade(wood, 0.5)).moved(x, ground + plinth + y, 0.06), pane.glowing() if lit else pane]
    parts.append(box(1.2, 2.1, 0.08, theme.door).moved(0, ground + plinth + 1.05, 0.06))
    parts.append(box(1.6, plinth, 1.0, shade(theme.rock, 0.95)).moved(0, ground + plinth / 2, 0.5))  # Door steps.
    parts.append(box(0.7, 1.6, 0.7, shade(theme.rock, 0.8)).moved(width * 0.28, top + 2.4, -depth * 0.6))  # Chimney.
    return Block(merge(*parts), [((0, ground + (plinth + walls) / 2, -depth / 2), (width, plinth + walls, depth))])


def ledge(theme: Theme) -> Block:
    """The rail yard's loading ledge: a snowed concrete deck 1 m high, 3 m across and 12 m long from the face with
    its iron ladder at z=0, with a hut for the signal lamp at the far end. Its deck is walked on."""
    concrete = shade(theme.walk, 0.9)
    h, w, length = LEDGE_HEIGHT, LEDGE_WIDTH, LEDGE_LENGTH
    parts = [box(w, h, length, concrete).moved(0, h / 2, length / 2),
             box(w + 0.1, 0.12, length + 0.1, shade(concrete, 0.75)).moved(0, h - 0.06, length / 2),
             box(w - 0.2, 0.06, length - 0.3, SNOW).moved(0, h + 0.03, length / 2)]
    for z in np.arange(1.5, length, 3.0):  # The deck's bays, seen from the road.
        parts.append(box(0.08, h - 0.2, 0.12, shade(concrete, 0.7)).moved(-w / 2 - 0.02, h / 2, z))
    for x in (-0.3, 0.3):  # The ladder's stiles on the near face, standing a little proud of the deck.
        parts.append(box(0.05, h + 0.9, 0.05, "#3a3c40").moved(x, (h + 0.9) / 2, -0.06))
    for k in range(4):
        parts.append(tube((-0.3, 0.2 + k * 0.28, -0.06), (0.3, 0.2 + k * 0.28, -0.06), 0.018, color="#55585c", sides=5))
    parts.append(box(0.7, 0.06, 0.05, theme.accent).moved(0, h + 0.95, -0.06))
    hut = shade(theme.walls[0], 0.9)
    parts += [box(2.2, 2.4, 2.2, hut).moved(0, h + 1.2, length - 1.3),
              box(2.5, 0.2, 2.5, theme.roof).moved(0, h + 2.5, length - 1.3),
              box(2.4, 0.12, 2.4, SNOW).moved(0, h + 2.66, length - 1.3),
              box(0.9, 0.7, 0.05, theme.lit).moved(0, h + 1.6, length - 2.42).glowing()]
    colliders = [((0, h / 2, length / 2), (w, h, length)), ((0, h + 1.2, length - 1.3), (2.2, 2.4, 2.2))]
    return Block(merge(*parts), colliders)


def snowcat(theme: Theme) -> Block:
    """A snowcat 5 m long, lying along x with its plough blade towards +x, so that by the roadside (turned to face
    the road) it lies along the road: a red cab on two wide tracks."""
    paint = "#a8322a"
    parts = [box(2.2, 1.3, 3.2, paint, bevel=0.08).moved(0, 1.55, -0.3),
             box(2.0, 0.7, 1.4, "#2a3a48").moved(0, 2.0, 0.6),
             box(2.3, 0.12, 3.3, SNOW).moved(0, 2.26, -0.3),
             box(2.6, 0.25, 4.2, shade(paint, 0.6)).moved(0, 0.95, 0)]
    for side in (1, -1):
        parts.append(box(0.7, 0.8, 4.8, "#262626", bevel=0.2).moved(side * 1.15, 0.4, 0))
        for z in np.linspace(-2.0, 2.0, 6):
            parts.append(box(0.72, 0.08, 0.16, "#3a3a3a").moved(side * 1.15, 0.82, z))
    parts.append(box(3.0, 0.8, 0.15, "#d8b23a").transformed(place(0, 0.5, 2.7, rx=-15)))
    parts.append(box(0.3, 0.2, 0.05, "#f2e6b0").moved(0.7, 1.9, 1.32).glowing())
    parts.append(box(0.3, 0.2, 0.05, "#f2e6b0").moved(-0.7, 1.9, 1.32).glowing())
    return Block(merge(*parts).transformed(place(ry=90)), [((0, 1.2, 0), (5.2, 2.4, 3.0))])


GATE_SWING = 1.2  # seconds the leaves take to swing open


def yard_gate(theme: Theme) -> Prop:
    """The lodge's yard gate across the road, 8 m wide: two stone piers and two timber leaves on their hinges,
    shut at rest, its front towards +z; its `Open` clip swings both leaves back (towards -z) and holds them."""
    wood = TIMBER[1]
    pier = shade(theme.rock, 1.2)
    piers = [box(0.8, 2.8, 0.8, pier).moved(x, 1.4, 0) for x in (-4.4, 4.4)]
    piers += [box(1.0, 0.2, 1.0, SNOW).moved(x, 2.9, 0) for x in (-4.4, 4.4)]
    piers.append(box(9.6, 0.3, 0.5, shade(wood, 0.7)).moved(0, 3.1, 0))
    piers.append(box(9.6, 0.1, 0.6, SNOW).moved(0, 3.3, 0))

    def leaf(direction: int):
        # Its node sits on the hinge, at the pier; the leaf lies towards the middle of the road.
        boards = [box(3.9, 1.8, 0.1, wood).moved(-direction * 1.95, 1.1, 0)]
        for y in (0.45, 1.75):
            boards.append(box(3.9, 0.16, 0.14, shade(wood, 0.7)).moved(-direction * 1.95, y, 0))
        boards.append(box(0.14, 1.9, 0.14, shade(wood, 0.7)).transformed(place(-direction * 1.95, 1.1, 0, rz=direction * 58)))
        return merge(*boards)

    times = np.array([0.0, GATE_SWING * 0.7, GATE_SWING])
    parts = {"Gate_Yard": PropNode(merge(*piers)),
             "LeafLeft": PropNode(leaf(1), (4.0, 0, 0), "Gate_Yard"),
             "LeafRight": PropNode(leaf(-1), (-4.0, 0, 0), "Gate_Yard")}
    channels = []
    for name, direction in (("LeafLeft", 1), ("LeafRight", -1)):
        angles = [0.0, -direction * 96.0, -direction * 90.0]
        channels.append((name, "rotation", times, np.array([quat_axis((0, 1, 0), a) for a in angles])))
    return Prop(parts, [((x, 1.4, 0), (0.8, 2.8, 0.8)) for x in (-4.4, 4.4)], clips=[("Open", False, channels)])


def lake_shore(theme: Theme, length: float) -> Block:
    """The frozen lake's shore along z from 0 to `length`, as a quay is laid: a stone edge at x=0 with a timber rail
    that keeps everyone on the pavement, a short drop to the ice towards +x, drifts along the foot of the edge, and
    out on the ice a fishing hut or two and the dark lines of cracks."""
    stone = shade(theme.walk, 0.8)
    ice, drop, across = "#c4d4e0", 0.5, 40.0
    rng = np.random.default_rng(int(length))
    parts = [box(0.6, 0.4, length, stone).moved(0.3, -0.05, length / 2),
             box(0.5, drop, length, shade(stone, 0.7)).moved(0.35, -drop / 2 - 0.2, length / 2),
             box(across, 0.05, length + 40, ice).moved(across / 2 + 0.6, -drop - 0.2, length / 2)]
    for k in range(int(length // 4) + 1):  # Drifts at the foot of the edge, and cracks in the ice.
        parts.append(box(1.6, 0.25, 2.5 + rng.random() * 2, SNOW).moved(1.3 + rng.random(), -drop - 0.1, k * 4.0))
        crack = box(0.06, 0.02, 3 + rng.random() * 5, shade(ice, 0.55)).transformed(place(ry=float(rng.uniform(-60, 60))))
        parts.append(crack.moved(4 + rng.random() * (across - 10), -drop - 0.16, rng.random() * length))
    for z in (length * 0.3, length * 0.75):  # Fishing huts out on the ice.
        x = 11 + rng.random() * 8
        parts += [box(2.0, 2.0, 2.4, TIMBER[2]).moved(x, -drop + 0.8, z),
                  box(2.3, 0.15, 2.7, SNOW).moved(x, -drop + 1.9, z)]
    for z in np.arange(2.0, length, 4.0):  # The rail's posts and bars.
        parts.append(box(0.12, 0.9, 0.12, TIMBER[0]).moved(0.3, 0.6, z))
    for y in (0.55, 0.95):
        parts.append(box(0.06, 0.1, length, shade(TIMBER[0], 1.1)).moved(0.3, y, length / 2))
    return Block(merge(*parts), [((0.3, 0.75, length / 2), (0.6, 1.5, length))])
