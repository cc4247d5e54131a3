"""The street composer: a few readable lines become a scene of kit blocks.

    theme Outskirts
    length 60                       # metres of road, along +z from 0
    left  house:2 shop:1 gap:3 house:3 garage:1
    right shop:2 house:2 house:1
    lamps 12                        # one every 12 m on both sides
    wrecks 8L 26R 41C burnt:52R     # a place along the street and a side: L, R or C(entre)
    debris 18L 35C
    trees 5R 30L
    rocks 44L
    fences 55R
    barriers 58C
    props crate:14R barrel:15R barrel:33L
    close far                       # a row of buildings across the far end ("both": the near end too)

A building token is kind:floors (gap:width leaves an empty lot of that many metres). The blocks are written once
and placed by nodes, so the scene repeats meshes rather than copies them.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field

import numpy as np

from . import place as kit
from .gltf import Gltf
from .skeleton import quat_euler

WIDTHS = {"house": 8.0, "shop": 10.0, "garage": 7.0}
SIDE_X = {"L": kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH - 0.6, "R": -(kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH - 0.6), "C": 0.0}


@dataclass
class Placement:
    block: str
    position: tuple
    yaw: float = 0.0


@dataclass
class Street:
    theme: kit.Theme
    length: float
    blocks: dict = field(default_factory=dict)  # name -> Block
    placements: list = field(default_factory=list)

    def put(self, name: str, make, position, yaw=0.0):
        if name not in self.blocks:
            self.blocks[name] = make()
        self.placements.append(Placement(name, tuple(float(v) for v in position), float(yaw)))


def parse(text: str) -> dict:
    lines = {}
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if line:
            word, *rest = line.split()
            lines[word] = rest
    return lines


def _spot(token: str) -> tuple[float, str]:
    side = token[-1] if token[-1] in "LRC" else "C"
    return float(token.rstrip("LRC")), side


def compose(text: str) -> Street:
    design = parse(text)
    theme = kit.THEMES[design["theme"][0]]
    length = float(design.get("length", ["60"])[0])
    street = Street(theme, length)
    t = theme
    for i in range(int(math.ceil(length / kit.TILE))):
        kind = "cross" if i == 0 else "straight"
        street.put(f"Road_{kind.title()}", lambda k=kind: kit.road(t, k), (0, 0, i * kit.TILE))
    # Buildings: the left side faces -x (towards the road at x=0), the right side faces +x.
    for side, yaw in (("left", -90.0), ("right", 90.0)):
        z = 2.0
        edge = kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH
        x = edge if side == "left" else -edge
        for n, token in enumerate(design.get(side, [])):
            kind, _, amount = token.partition(":")
            amount = int(amount or 1)
            if kind == "gap":
                z += amount
                continue
            width = WIDTHS[kind]
            seed = hash_seed(theme.name, side, n)
            name = f"{kind.title()}_{side}{n}"
            street.put(name, lambda k=kind, w=width, f=amount, s=seed: kit.building(t, w, f, k, s), (x, 0, z + width / 2), yaw)
            z += width + 0.2
    # Closed ends: a row of buildings across the road, so that the street reads as a place and not a strip.
    ends = design.get("close", [])
    for end in ("far", "near") if "both" in ends else ends:
        z, yaw = (length + 7.2, 180.0) if end == "far" else (-7.2, 0.0)
        for n, x in enumerate((-8.1, 0.0, 8.1)):
            kind = "shop" if n == 1 and end == "far" else "house"
            floors = 2 + (n + len(theme.name)) % 2
            seed = hash_seed(theme.name, end, n)
            name = f"{kind.title()}_{end}{n}"
            # A building's front is at its origin, so the row stands back from the end by its depth.
            street.put(name, lambda k=kind, f=floors, s=seed: kit.building(t, 8.0, f, k, s), (x, -0.15, z - 7.0 if end == "far" else z + 7.0), yaw)  # No pavement here.
    every = float(design.get("lamps", ["0"])[0])
    if every:
        for k, z in enumerate(np.arange(every / 2, length, every)):
            side = "L" if k % 2 == 0 else "R"
            x = SIDE_X[side] * 0.62
            street.put("Lamp", lambda: kit.lamp(t), (x, 0.15, z), 90 if side == "L" else -90)
    for n, token in enumerate(design.get("wrecks", [])):
        burnt = token.startswith("burnt:")
        z, side = _spot(token.split(":")[-1])
        x = {"L": 2.2, "R": -2.2, "C": 0.0}[side]
        yaw = 180 * (n % 2) + (n * 37 % 50 - 25)
        name = f"Wreck_{'Burnt' if burnt else n % 3}"
        street.put(name, lambda s=n % 3, b=burnt: kit.car(t, 100 + s, b), (x, 0, z), yaw)
    simple = {"debris": ("Debris", lambda s: kit.debris(t, s)), "trees": ("Tree", lambda s: kit.tree(t, s)),
              "rocks": ("Rock", lambda s: kit.rock(t, s, 1.1))}
    for word, (stem, make) in simple.items():
        for n, token in enumerate(design.get(word, [])):
            z, side = _spot(token)
            x = SIDE_X[side] if word != "debris" else SIDE_X[side] * 0.6
            street.put(f"{stem}_{n % 3}", lambda s=n % 3, m=make: m(200 + s), (x, 0.15 if side != "C" else 0, z), n * 53 % 360)
    for token in design.get("fences", []):
        z, side = _spot(token)
        street.put("Fence", lambda: kit.fence(t), (SIDE_X[side] + (1.0 if side == "L" else -1.0), 0.15, z), 90)
    for token in design.get("barriers", []):
        z, side = _spot(token)
        street.put("Barrier", lambda: kit.barrier(t), (SIDE_X[side] * 0.3, 0, z), 0)
    for n, token in enumerate(design.get("props", [])):
        kind, _, where = token.partition(":")
        z, side = _spot(where)
        make = {"crate": kit.crate, "barrel": kit.barrel}[kind]
        street.put(f"{kind.title()}_{n % 2}", lambda m=make, s=n % 2: m(t, 300 + s), (SIDE_X[side] * 0.8, 0.15, z), n * 29 % 90)
    return street


def hash_seed(*parts) -> int:
    """A seed from text that is the same in every run (Python's hash() is not)."""
    value = 2166136261
    for byte in "|".join(map(str, parts)).encode():
        value = ((value ^ byte) * 16777619) % (1 << 32)
    return value


def write_block(g: Gltf, name: str, block: kit.Block, parent=None, translation=None, yaw=0.0) -> int:
    mesh = g.mesh(name, block.mesh)
    return _placed(g, name, mesh, block, parent, translation, yaw)


def _placed(g: Gltf, name, mesh, block, parent, translation, yaw):
    node = g.node(name, parent=parent, translation=translation, rotation=quat_euler(y=yaw) if yaw else None, mesh=mesh)
    for k, (centre, size) in enumerate(block.colliders):
        g.node(f"Collider{k}", parent=node, translation=centre, extras={"collider": "box", "size": list(size)})
    return node


def write_street(path, street: Street, name: str) -> int:
    """Writes the scene; returns its triangle count."""
    g = Gltf()
    theme = street.theme
    root = g.node(name, extras={"theme": theme.name, "sky": list(theme.sky), "fog": theme.fog,
                                "fogFar": theme.fog_far, "key": list(theme.key), "fill": list(theme.fill),
                                "ground": theme.ground, "length": street.length})
    meshes = {block: g.mesh(block, p.mesh) for block, p in street.blocks.items()}
    triangles = 0
    for n, placement in enumerate(street.placements):
        block = street.blocks[placement.block]
        _placed(g, f"{placement.block}_{n}", meshes[placement.block], block, root, placement.position, placement.yaw)
        triangles += len(block.mesh)
    g.doc["nodes"][root]["extras"]["triangles"] = triangles
    g.write(path)
    return triangles


# TODO: the level record (spawns, waves, pick-ups, the path through the street) waits for the game's format; the
# composer will write it beside the scene from the same description.
def write_level_record(path, street: Street) -> None:
    raise NotImplementedError("the level record format is not settled yet")


