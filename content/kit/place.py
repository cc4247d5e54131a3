"""The place kit: chapter themes, and the blocks a stage is made of (road, buildings with windows and doors,
fences, barriers, wrecks, lamps, debris, trees, rocks, and rooms: floors, walls with doors and windows, furniture),
each with box colliders.

A block's space: it stands on y=0, its front towards +z, metres. A collider is (centre, size) of a box.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import numpy as np

from .mesh import Mesh, ball, box, extrude, loft, merge, place, tube, wedge
from .palette import mix, shade


@dataclass(frozen=True)
class Theme:
    """One chapter's look: a restrained palette, its sky and fog, and its light."""

    name: str
    sky: tuple  # top, horizon
    fog: str
    fog_far: float  # metres at which fog is whole
    key: tuple  # sunlight colour, linear factors
    fill: tuple  # sky light
    ground: str
    road: str
    walk: str  # pavement
    walls: tuple
    trim: str
    roof: str
    glass: str
    lit: str  # a lit window at dusk
    door: str
    accent: str  # awnings and signs
    leaf: tuple
    trunk: str
    rock: str
    car: tuple
    pine: bool = False
    snow: bool = False
    rail_fences: bool = False  # wooden post-and-rail fences in place of the town's planks


THEMES = {
    "Outskirts": Theme("Outskirts", ("#3d4a6b", "#e59a62"), "#b99587", 70, (1.0, 0.82, 0.62), (0.42, 0.46, 0.62),
                       "#5a5a44", "#3b3d42", "#8c8479", ("#b9876a", "#d6c09a", "#9b5b45", "#c7a27c"), "#ece2cf",
                       "#6b3b2e", "#2a3440", "#ffc870", "#5b3a2a", "#c8502e", ("#6f7d3c", "#8a8f45", "#5b6a35"),
                       "#4a3628", "#7f7a70", ("#8a2f2a", "#3b5c7a", "#c9b48a")),
    "Harbour": Theme("Harbour", ("#2e3f5c", "#b9a6a0"), "#8d99a6", 60, (0.95, 0.86, 0.75), (0.45, 0.52, 0.64),
                     "#4e5550", "#34383d", "#7d8288", ("#5f7f8c", "#a7a39a", "#3f5566", "#8b6b50"), "#d8d4c8",
                     "#3a4650", "#1f2a33", "#ffd98a", "#2f4a55", "#2e8c8c", ("#55704a", "#6a7f52", "#4a5d44"),
                     "#3d342c", "#6d7378", ("#b0452e", "#d8c8a0", "#2f5d6e")),
    "Industrial": Theme("Industrial", ("#3a3a48", "#c98a52"), "#a08470", 65, (1.0, 0.78, 0.55), (0.44, 0.44, 0.52),
                        "#4f4a40", "#36373a", "#77736b", ("#8c6b4e", "#6f6f6b", "#9a5a3a", "#5b5d5e"), "#b8b2a4",
                        "#3f3a36", "#262a2e", "#ffb85a", "#4a4038", "#e0b12a", ("#6b6b3a", "#7a7340", "#5a5a35"),
                        "#3f3328", "#77706a", ("#d0a03a", "#4a5a6a", "#7a3a2a")),
    "Hospital": Theme("Hospital", ("#3f5368", "#d9b89a"), "#a9b3b0", 70, (1.0, 0.88, 0.72), (0.46, 0.52, 0.6),
                      "#5d6a52", "#3d4044", "#a6a49c", ("#d9d6cc", "#a9bfb6", "#c8c0ae", "#8fa8a8"), "#f2efe6",
                      "#59646a", "#2b3a40", "#e8f0d0", "#4b6a6a", "#3a9a7a", ("#6f8a4a", "#7f9a55", "#5a7a45"),
                      "#4a3a2c", "#8a8a84", ("#e6e6e0", "#a83a34", "#3d6a8a")),
    "Farmland": Theme("Farmland", ("#4a5470", "#e8b070"), "#b4a184", 80, (1.0, 0.84, 0.6), (0.44, 0.48, 0.58),
                      "#6b6a3e", "#4a4640", "#8c7d62", ("#9a3f2e", "#d8c8a4", "#7a5a3a", "#b88a5a"), "#efe6d0",
                      "#4a3a30", "#2a2e33", "#ffc060", "#5a3a28", "#d89a2e", ("#6a7a30", "#86923c", "#56682e"),
                      "#4a3424", "#847a6a", ("#4a6a3a", "#b8452e", "#8a8a80"), rail_fences=True),
    "Winter": Theme("Winter", ("#34405e", "#c2b4c4"), "#b8c0cc", 55, (0.95, 0.85, 0.8), (0.55, 0.6, 0.72),
                    "#d8dde4", "#3a3f48", "#b5bcc6", ("#7d8a9a", "#b0a090", "#5a6a7a", "#9a6a5a"), "#eef0f2",
                    "#e8ecf0", "#263040", "#ffd08a", "#3a4656", "#4a8ab8", ("#3d5a4a", "#4a6a55", "#35503f"),
                    "#3d3430", "#8a9098", ("#3a5a8a", "#8a3a3a", "#c0c4c8"), pine=True, snow=True),
    # The sealed town at dusk: weathered concrete and render light enough to read in the low sun, rooms lit a pale
    # lamp cream and faded olive awnings, so that the seal's yellow and the nests' glow are what stand out.
    "Quarantine": Theme("Quarantine", ("#2e2a46", "#b06a72"), "#7a6e7e", 60, (0.95, 0.72, 0.66), (0.46, 0.45, 0.6),
                        "#66604f", "#404045", "#8c8680", ("#a49ea8", "#b8a68e", "#8e939a", "#a88e74"), "#cdc7be",
                        "#4a4550", "#1e2228", "#eee2b4", "#3a3a3a", "#6f8250", ("#4a5a3a", "#5a6a3a", "#3f4a35"),
                        "#33291f", "#625e5a", ("#4a5a3a", "#6a6a6a", "#3a4a5a"), pine=True),
}


@dataclass
class Block:
    """A mesh and its box colliders (centre, size)."""

    mesh: Mesh
    colliders: list


def jitter(mesh: Mesh, amount: float, seed: int) -> Mesh:
    """Moves each corner by a random offset that depends only on where it is, so shared corners stay together."""
    flat = mesh.positions.reshape(-1, 3)
    keys = np.round(flat * 1000).astype(np.int64)
    _, inverse = np.unique(keys, axis=0, return_inverse=True)
    rng = np.random.default_rng(seed)
    offsets = rng.uniform(-amount, amount, (inverse.max() + 1, 3))
    result = mesh.copy()
    result.positions = (flat + offsets[inverse.reshape(-1)]).reshape(-1, 3, 3)
    return result


# Street -------------------------------------------------------------------------------------------------------------

ROAD_WIDTH = 8.0
WALK_WIDTH = 3.0
TILE = 10.0


def road(theme: Theme, kind="straight") -> Block:
    """A 10 m stretch: road, kerbs and pavements, centred on x=0, from z=0 to z=10."""
    half = ROAD_WIDTH / 2
    parts = [box(ROAD_WIDTH, 0.2, TILE, theme.road).moved(0, -0.1, TILE / 2)]
    for side in (1, -1):
        x = side * (half + WALK_WIDTH / 2)
        parts.append(box(WALK_WIDTH, 0.35, TILE, theme.walk).moved(x, -0.025, TILE / 2))
        parts.append(box(0.25, 0.37, TILE, shade(theme.walk, 1.15)).moved(side * (half + 0.125), -0.025, TILE / 2))
        for i in range(1, 4):  # Paving joints.
            parts.append(box(WALK_WIDTH - 0.3, 0.01, 0.06, shade(theme.walk, 0.8)).moved(x + side * 0.1, 0.155, i * TILE / 4))
    if kind == "straight":
        mark = "#d8d2c0" if not theme.snow else "#c8ccd2"
        for z in (1.5, 6.5):
            parts.append(box(0.15, 0.01, 2.2, mark).moved(0, 0.005, z + 1.1))
    else:  # A crossing: zebra stripes.
        for i in range(6):
            parts.append(box(0.5, 0.01, 2.4, "#d8d2c0").moved(-half + 0.9 + i * 1.25, 0.005, 1.6))
    if theme.snow:
        for side in (1, -1):
            drift = jitter(box(1.2, 0.25, TILE - 0.4, "#eef2f6"), 0.08, 3).moved(side * (half - 0.5), 0.0, TILE / 2)
            parts.append(drift)
    colliders = [((0, -0.1, TILE / 2), (ROAD_WIDTH + 2 * WALK_WIDTH, 0.2, TILE)),
                 ((half + WALK_WIDTH / 2, 0.0, TILE / 2), (WALK_WIDTH, 0.3, TILE)),
                 ((-half - WALK_WIDTH / 2, 0.0, TILE / 2), (WALK_WIDTH, 0.3, TILE))]
    return Block(merge(*parts), colliders)


def building(theme: Theme, width: float, floors: int, kind: str, seed: int) -> Block:
    """A building whose front is at z=0 facing +z, centred on x=0, standing on the pavement (y=0.15)."""
    rng = np.random.default_rng(seed)
    depth = 7.0
    storey = 3.0
    ground = 0.15
    wall = theme.walls[int(rng.integers(len(theme.walls)))]
    height = floors * storey + 0.4
    parts = [box(width, height, depth, wall).moved(0, ground + height / 2, -depth / 2)]
    parts.append(box(width + 0.06, 0.6, depth + 0.06, shade(wall, 0.75)).moved(0, ground + 0.3, -depth / 2))
    trim = theme.trim
    # Floor bands and the cornice.
    for f in range(1, floors):
        parts.append(box(width + 0.1, 0.16, 0.12, shade(trim, 0.92)).moved(0, ground + f * storey, 0.04))
    parts.append(box(width + 0.4, 0.35, depth + 0.4, trim).moved(0, ground + height, -depth / 2))
    if kind == "house" and rng.random() < 0.7:
        roof = extrude([(-depth / 2 - 0.5, 0), (depth / 2 + 0.5, 0), (0, 2.2)], width + 0.5, theme.roof)
        parts.append(roof.transformed(place(0, ground + height + 0.17, -depth / 2, ry=90)))
        if theme.snow:
            cap = extrude([(-depth / 2 - 0.55, 0), (depth / 2 + 0.55, 0), (0, 2.25)], width + 0.55, "#eef2f6")
            parts.append(cap.transformed(place(0, ground + height + 0.23, -depth / 2, ry=90, s=(1, 0.45, 1))))
        parts.append(box(0.6, 1.4, 0.6, shade(wall, 0.7)).moved(width * 0.3, ground + height + 1.2, -depth * 0.6))  # Chimney.
    else:
        parts.append(box(width, 0.6, 0.2, trim).moved(0, ground + height + 0.3, 0.0))  # Parapet.
        if rng.random() < 0.6:
            parts.append(box(1.2, 0.8, 0.9, "#7a7d80").moved(width * (rng.random() - 0.5) * 0.6, ground + height + 0.55, -depth * 0.5))
    # Windows.
    count = max(1, int(width // 2.4))
    spacing = width / count
    for f in range(floors):
        y = ground + f * storey + 1.7
        if f == 0 and kind in ("shop", "garage"):
            continue
        for i in range(count):
            x = -width / 2 + spacing * (i + 0.5)
            if f == 0 and i == count // 2:
                continue  # The door goes here.
            parts += _window(theme, x, y, rng)
    # Side walls: a window or two on each upper floor, for the corners and the gaps between buildings.
    for side in (1, -1):
        for f in range(1, floors):
            for z in (-2.0, -5.0):
                for block in _window(theme, 0, ground + f * storey + 1.7, rng):
                    parts.append(block.transformed(place(side * width / 2, 0, z, ry=90 * side)))
    # Ground floor.
    if kind == "shop":
        parts.append(box(width - 1.2, 2.2, 0.12, "#1c2228").moved(0, ground + 1.55, 0.02))
        for i in range(int(width // 2.5) + 1):
            x = -width / 2 + 0.6 + i * (width - 1.2) / max(1, int(width // 2.5))
            parts.append(box(0.12, 2.3, 0.18, trim).moved(x, ground + 1.55, 0.1))
        glow = rng.random() < 0.5
        # Clear of the dark backing by a few centimetres: nearer, the two fight for depth in the scope's far view.
        window = box(width - 1.5, 1.8, 0.05, theme.lit if glow else theme.glass).moved(0, ground + 1.6, 0.11)
        parts.append(window.glowing() if glow else window)
        if glow:  # The shop inside, dark against its light: shelves of goods, a counter, a sign in the window.
            stock = np.random.default_rng(seed + 7)
            inside = shade(theme.door, 0.55)
            span = width - 1.6
            for y in (0.95, 1.6):
                parts.append(box(span, 0.05, 0.03, inside).moved(0, ground + y, 0.09))
                x = -span / 2
                while x < span / 2 - 0.3:
                    w, h = stock.uniform(0.15, 0.4), stock.uniform(0.15, 0.4)
                    parts.append(box(w * 0.85, h, 0.03, inside).moved(x + w / 2, ground + y + 0.025 + h / 2, 0.09))
                    x += w + stock.uniform(0.0, 0.2)
            parts.append(box(span * 0.35, 0.9, 0.03, inside).moved(span * 0.25, ground + 0.7 + 0.45, 0.095))
            parts.append(box(0.6, 0.35, 0.02, theme.accent).moved(-span * 0.3, ground + 2.15, 0.1))
        awning = wedge(width - 0.6, 0.5, 1.4, theme.accent).transformed(place(0, ground + 2.75, 0.7, rx=180, s=(1, -1, 1)))
        parts.append(awning.transformed(place(ry=180)).moved(0, 0, 1.4))
        for s in range(int(width // 1.2)):  # Stripes on the awning.
            if s % 2:
                stripe = wedge(0.6, 0.5, 1.4, shade(theme.accent, 1.35)).transformed(place(0, ground + 2.75, 0.7, rx=180, s=(1, -1, 1)))
                parts.append(stripe.transformed(place(ry=180)).moved(-width / 2 + 0.6 + s * 1.2, 0.01, 1.41))
        parts.append(box(width * 0.6, 0.6, 0.12, shade(theme.accent, 0.6)).moved(0, ground + 3.4, 0.1))
        parts.append(box(width * 0.5, 0.3, 0.04, "#efe6d6").moved(0, ground + 3.4, 0.17))
    elif kind == "garage":
        parts.append(box(width * 0.7, 2.6, 0.1, "#6a6e72").moved(0, ground + 1.3, 0.02))
        for k in range(6):
            parts.append(box(width * 0.7, 0.05, 0.13, "#55595d").moved(0, ground + 0.3 + k * 0.42, 0.03))
    else:
        parts += _door(theme, (-width / 2 + spacing * (count // 2 + 0.5)), ground, rng)
    # Drainpipe and clutter.
    side = 1 if rng.random() < 0.5 else -1
    parts.append(tube((side * (width / 2 - 0.15), ground, 0.1), (side * (width / 2 - 0.15), ground + height, 0.1), 0.06, color=shade(trim, 0.6), sides=5))
    if floors > 1 and rng.random() < 0.6:
        parts.append(box(0.8, 0.55, 0.5, "#9a9d9e").moved(width * 0.25, ground + storey + 0.9, 0.25))
    colliders = [((0, ground + height / 2, -depth / 2), (width, height, depth))]
    return Block(merge(*parts), colliders)


def _window(theme: Theme, x, y, rng) -> list:
    roll = rng.random()
    glass = theme.lit if roll < 0.22 else theme.glass
    pane = box(1.0, 1.4, 0.1, glass).moved(x, y, 0.05)
    if roll < 0.22:
        pane.glowing()
    parts = [box(1.25, 1.65, 0.1, theme.trim).moved(x, y, 0.02), pane,
             box(1.45, 0.12, 0.3, shade(theme.trim, 0.9)).moved(x, y - 0.85, 0.1)]
    if roll < 0.22:  # A lit room shows a drawn curtain and a lampshade against its light.
        side = 1 if roll < 0.11 else -1
        parts.append(box(0.34, 1.4, 0.02, shade(theme.door, 0.7)).moved(x + side * 0.33, y, 0.11))
        parts.append(box(0.3, 0.08, 0.02, shade(theme.door, 0.5)).moved(x - side * 0.1, y + 0.3, 0.11))
    if roll > 0.85:  # Boarded up.
        for k, angle in enumerate((12, -9)):
            parts.append(box(1.3, 0.18, 0.05, "#8a6a45").transformed(place(x, y + 0.25 - k * 0.5, 0.12, rz=angle)))
    elif roll > 0.6:
        parts.append(box(0.06, 1.4, 0.12, theme.trim).moved(x, y, 0.07))  # Mullion.
    return parts


def _door(theme: Theme, x, ground, rng) -> list:
    return [box(1.4, 2.5, 0.12, theme.trim).moved(x, ground + 1.25, 0.02),
            box(1.1, 2.25, 0.12, theme.door).moved(x, ground + 1.15, 0.05),
            box(0.08, 0.08, 0.08, "#c8b070").moved(x + 0.4, ground + 1.1, 0.12),
            box(1.8, 0.15, 0.6, shade(theme.walk, 0.9)).moved(x, ground + 0.07, 0.3),
            wedge(1.8, 0.25, 0.8, shade(theme.roof, 1.1)).transformed(place(x, ground + 2.65, 0.35, rx=180, s=(1, -1, 1)))]


def lamp(theme: Theme) -> Block:
    pole = "#2e3236"
    parts = [tube((0, 0, 0), (0, 5.2, 0), 0.09, 0.06, pole, 6), box(0.3, 0.5, 0.3, pole).moved(0, 0.25, 0),
             tube((0, 5.0, 0), (0, 5.3, 1.2), 0.05, 0.05, pole, 5), box(0.35, 0.18, 0.6, pole, bevel=0.05).moved(0, 5.3, 1.35),
             box(0.28, 0.04, 0.5, "#ffd890").glowing().moved(0, 5.2, 1.35)]
    return Block(merge(*parts), [((0, 2.6, 0), (0.25, 5.2, 0.25))])


def car(theme: Theme, seed: int, burnt=False) -> Block:
    """A wreck: 4.2 m long along z, centred on the origin."""
    rng = np.random.default_rng(seed)
    paint = "#3a3230" if burnt else theme.car[int(rng.integers(len(theme.car)))]
    rust = "#6a4030"
    lower = box(1.8, 0.55, 4.2, paint, bevel=0.25).moved(0, 0.62, 0)
    cabin = loft([(0, 0.86, 1.2), (0.5, 0.7, 0.8)], sides=4, square=8, phase=math.pi / 4, color=paint).moved(0, 0.9, -0.2)
    glass = loft([(0.04, 0.88, 1.15), (0.44, 0.72, 0.8)], sides=4, square=8, phase=math.pi / 4, color="#1c232a").moved(0, 0.9, -0.2)
    parts = [lower, cabin.transformed(place(s=(0.97, 1.0, 1.0))), glass]
    for x in (-0.85, 0.85):
        for z in (-1.35, 1.35):
            parts.append(tube((x - 0.12 * np.sign(x), 0.34, z), (x + 0.1 * np.sign(x), 0.34, z), 0.34, 0.34, "#1a1a1a", 8))
            parts.append(tube((x + 0.09 * np.sign(x), 0.34, z), (x + 0.11 * np.sign(x), 0.34, z), 0.18, 0.18, "#7a7a7a", 6))
    parts.append(box(1.5, 0.14, 0.1, "#c8c0a0" if not burnt else "#222222").moved(0, 0.75, 2.1))  # Lights.
    parts.append(box(1.5, 0.14, 0.1, "#8a2a22").moved(0, 0.75, -2.1))
    for i in range(3):
        spot = box(rng.uniform(0.3, 0.7), 0.02, rng.uniform(0.3, 0.8), rust).moved(rng.uniform(-0.5, 0.5), 0.9 + 0.005 * i, rng.uniform(-1.8, 1.8))
        parts.append(spot)
    mesh = merge(*parts)
    tilt = rng.uniform(-4, 4)
    mesh = mesh.transformed(place(rz=tilt))
    return Block(mesh, [((0, 0.75, 0), (1.9, 1.5, 4.3))])


def tree(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    height = rng.uniform(4.5, 6.5)
    parts = [tube((0, 0, 0), (rng.uniform(-0.2, 0.2), height * 0.55, 0), 0.2, 0.12, theme.trunk, 6)]
    if theme.pine:
        for k in range(3):
            y = height * (0.3 + k * 0.22)
            r = 1.6 - k * 0.45
            cone = loft([(0, r, r), (height * 0.35, 0, 0)], sides=7, color=theme.leaf[k % len(theme.leaf)])
            parts.append(jitter(cone, 0.1, seed + k).moved(0, y, 0))
            if theme.snow:
                parts.append(loft([(0.02, r * 0.7, r * 0.7), (height * 0.25, 0, 0)], sides=7, color="#eef2f6").moved(0, y + height * 0.1, 0))
    else:
        for k in range(4):
            r = rng.uniform(0.9, 1.4)
            c = (rng.uniform(-0.7, 0.7), height * rng.uniform(0.6, 0.85), rng.uniform(-0.7, 0.7))
            blob = ball(r, r * 0.85, r, theme.leaf[k % len(theme.leaf)], sides=6, rings=4)
            parts.append(jitter(blob, 0.12, seed + k).moved(*c))
    return Block(merge(*parts), [((0, height * 0.3, 0), (0.4, height * 0.6, 0.4))])


def rock(theme: Theme, seed: int, size=1.0) -> Block:
    rng = np.random.default_rng(seed)
    mesh = jitter(ball(size, size * 0.6, size * 0.8, theme.rock, sides=7, rings=4), size * 0.2, seed)
    mesh = mesh.transformed(place(0, size * 0.3, 0, ry=rng.uniform(0, 360)))
    return Block(mesh, [((0, size * 0.3, 0), (size * 1.6, size * 1.0, size * 1.4))])


def debris(theme: Theme, seed: int) -> Block:
    """Rubble, planks, a tyre and a bin bag."""
    rng = np.random.default_rng(seed)
    parts = []
    for k in range(6):
        chunk = jitter(box(rng.uniform(0.25, 0.6), rng.uniform(0.15, 0.35), rng.uniform(0.25, 0.5), mix(theme.rock, theme.walls[0], rng.random() * 0.6)), 0.05, seed + k)
        parts.append(chunk.transformed(place(rng.uniform(-1, 1), 0.1, rng.uniform(-0.8, 0.8), ry=rng.uniform(0, 90), rz=rng.uniform(-20, 20))))
    for k in range(3):
        parts.append(box(0.12, 0.04, rng.uniform(1.2, 2.0), "#8a6a45").transformed(place(rng.uniform(-0.8, 0.8), 0.18 + k * 0.05, 0, ry=rng.uniform(0, 180), rx=rng.uniform(-10, 10))))
    parts.append(loft([(0, 0.35, 0.35), (0.22, 0.35, 0.35)], sides=8, color="#1c1c1c").transformed(place(0.9, 0, -0.6)))
    parts.append(jitter(ball(0.35, 0.3, 0.3, "#1e2226", sides=6, rings=4), 0.06, seed).moved(-1.0, 0.25, 0.5))
    return Block(merge(*parts), [((0, 0.2, 0), (2.2, 0.4, 1.8))])


def fence(theme: Theme, length=6.0) -> Block:
    """A plank fence along x from -length/2 to +length/2; a post-and-rail one where the theme has farms."""
    if theme.rail_fences:
        return _rail_fence(theme, length)
    wood = shade(theme.trunk, 1.5)
    parts = []
    posts = int(length // 2) + 1
    for i in range(posts):
        parts.append(box(0.14, 1.6, 0.14, shade(wood, 0.8)).moved(-length / 2 + i * length / (posts - 1), 0.8, 0))
    for y in (0.45, 1.2):
        parts.append(box(length, 0.12, 0.06, shade(wood, 0.9)).moved(0, y, -0.08))
    for i in range(int(length / 0.22)):
        h = 1.4 + 0.1 * math.sin(i * 1.7)
        parts.append(box(0.18, h, 0.03, wood).moved(-length / 2 + 0.11 + i * 0.22, h / 2, 0.0))
    return Block(merge(*parts), [((0, 0.8, 0), (length, 1.6, 0.2))])


def _rail_fence(theme: Theme, length: float) -> Block:
    """Split rails, weathered grey-brown and a little crooked, between squat posts with a brace at each end."""
    rng = np.random.default_rng(int(length * 100) + 7)
    wood = shade(theme.trunk, 1.45)
    posts = int(length // 2) + 1
    parts = []
    for i in range(posts):
        x = -length / 2 + i * length / (posts - 1)
        h = 1.3 + rng.uniform(-0.05, 0.05)
        parts.append(jitter(box(0.16, h, 0.16, shade(wood, 0.75), bevel=0.03), 0.01, 800 + i).moved(x, h / 2, 0))
        parts.append(box(0.2, 0.05, 0.2, shade(wood, 0.65)).moved(x, h, 0))  # a weathered cap
    for y in (0.35, 0.75, 1.12):
        for i in range(posts - 1):
            x0 = -length / 2 + i * length / (posts - 1)
            x1 = x0 + length / (posts - 1)
            sag = rng.uniform(-0.04, 0.03)
            rail = tube((x0 - 0.1, y, 0.1), (x1 + 0.1, y + sag, 0.1), 0.05, 0.045, shade(wood, rng.uniform(0.9, 1.08)),
                        sides=5, depth=0.7)
            parts.append(rail)
    for end in (-1, 1):  # the end posts are braced against the pull of the rails
        x = end * length / 2
        parts.append(tube((x, 1.0, -0.12), (x - end * 0.9, 0.0, -0.12), 0.04, color=shade(wood, 0.8), sides=4))
    return Block(merge(*parts), [((0, 0.65, 0), (length, 1.3, 0.2))])


def barrier(theme: Theme) -> Block:
    """A concrete road barrier, 3 m along x."""
    profile = [(-0.3, 0), (0.3, 0), (0.12, 0.3), (0.1, 0.8), (-0.1, 0.8), (-0.12, 0.3)]
    mesh = extrude(profile, 3.0, "#a8a49a").transformed(place(ry=90))
    stripe = box(3.0, 0.12, 0.02, theme.accent).moved(0, 0.6, 0.115)
    return Block(merge(mesh, stripe), [((0, 0.4, 0), (3.0, 0.8, 0.6))])


def crate(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    wood = shade(theme.trunk, 1.7)
    s = rng.uniform(0.8, 1.0)
    parts = [box(s, s, s, wood, bevel=0.04).moved(0, s / 2, 0)]
    for y in (0.1, s - 0.1):
        parts.append(box(s + 0.04, 0.1, s + 0.04, shade(wood, 0.8)).moved(0, y, 0))
    parts.append(box(s + 0.03, 0.1, s * 1.3, shade(wood, 0.85)).transformed(place(0, s / 2, 0, rx=45, s=(1, 1, 0.78))))
    return Block(merge(*parts), [((0, s / 2, 0), (s, s, s))])


def barrel(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    color = ["#3d5a7a", "#8a3a2a", "#c9a93a", "#4a5a3a"][int(rng.integers(4))]
    parts = [loft([(0, 0.28, 0.28), (0.45, 0.3, 0.3), (0.9, 0.28, 0.28)], sides=10, color=color)]
    for y in (0.3, 0.6):
        parts.append(loft([(y, 0.305, 0.305), (y + 0.04, 0.305, 0.305)], sides=10, color=shade(color, 0.75), caps=(False, False)))
    return Block(merge(*parts), [((0, 0.45, 0), (0.6, 0.9, 0.6))])



# The waterfront -----------------------------------------------------------------------------------------------------

CONTAINER = (6.1, 2.6, 2.45)  # a shipping container's length (along x), height and depth, metres
CONTAINER_COLOURS = ("#8a3a2a", "#2f5d6e", "#c98a3a", "#4a6a4a", "#7a7d80", "#5a3a5a")
QUAY_WIDTH = 30.0  # metres of water drawn beyond a quay edge
QUAY_DROP = 1.6  # from the pavement down to the water


def _container_body(seed: int) -> Mesh:
    """One ribbed container lying along x, its doors at -x, standing on y=0 and centred on the origin."""
    rng = np.random.default_rng(seed)
    paint = CONTAINER_COLOURS[int(rng.integers(len(CONTAINER_COLOURS)))]
    length, height, depth = CONTAINER
    parts = [box(length, height, depth, paint).moved(0, height / 2, 0)]
    for k in range(int(length // 0.6)):  # The corrugation, on both long sides.
        x = -length / 2 + 0.4 + k * 0.6
        for side in (1, -1):
            parts.append(box(0.22, height - 0.3, 0.05, shade(paint, 0.82)).moved(x, height / 2, side * (depth / 2 + 0.02)))
    for x in (-length / 2, length / 2):  # Corner posts and rails.
        for z in (-depth / 2, depth / 2):
            parts.append(box(0.16, height, 0.16, shade(paint, 0.6)).moved(x, height / 2, z))
    for y in (0.08, height - 0.08):
        for z in (-depth / 2, depth / 2):
            parts.append(box(length, 0.16, 0.16, shade(paint, 0.65)).moved(0, y, z))
    for z in (-0.35, 0.35):  # The door bars.
        parts.append(box(0.06, height - 0.3, 0.06, "#9a9a94").moved(-length / 2 - 0.05, height / 2, z))
    return merge(*parts)


def container_stack(theme: Theme, levels: int, seed: int) -> Block:
    """Containers stacked `levels` high along a street's side: the front (a long side) at z=0 facing +z."""
    rng = np.random.default_rng(seed)
    length, height, depth = CONTAINER
    parts = []
    for level in range(levels):
        shift = rng.uniform(-0.3, 0.3)
        body = _container_body(seed * 7 + level).transformed(place(shift, level * height, -depth / 2, ry=180 * (level % 2)))
        parts.append(body)
    total = levels * height
    return Block(merge(*parts), [((0, total / 2, -depth / 2), (length + 0.6, total, depth))])


def container(theme: Theme, seed: int) -> Block:
    """A single container on the road, lying along z, centred on the origin."""
    length, height, depth = CONTAINER
    mesh = _container_body(seed).transformed(place(ry=90))
    return Block(mesh, [((0, height / 2, 0), (depth, height, length))])


def warehouse(theme: Theme, width: float, seed: int) -> Block:
    """A low, wide shed of ribbed sheet: a roller door, a strip of high windows and a painted name board. Like a
    building, its front is at z=0 facing +z, centred on x=0, on the pavement (y=0.15)."""
    rng = np.random.default_rng(seed)
    depth, height, ground = 10.0, 6.5, 0.15
    wall = mix(theme.walls[int(rng.integers(len(theme.walls)))], "#8a8e90", 0.35)
    parts = [box(width, height, depth, wall).moved(0, ground + height / 2, -depth / 2),
             box(width + 0.06, 0.5, depth + 0.06, shade(wall, 0.7)).moved(0, ground + 0.25, -depth / 2)]
    for k in range(int(width // 0.5)):
        parts.append(box(0.12, height - 0.6, 0.05, shade(wall, 0.85)).moved(-width / 2 + 0.25 + k * 0.5, ground + height / 2 + 0.1, 0.03))
    roof = extrude([(-depth / 2 - 0.3, 0), (depth / 2 + 0.3, 0), (0, 1.3)], width + 0.3, theme.roof)
    parts.append(roof.transformed(place(0, ground + height, -depth / 2, ry=90)))
    door = width * 0.45
    parts.append(box(door + 0.4, 4.4, 0.14, theme.trim).moved(-width * 0.15, ground + 2.2, 0.06))
    parts.append(box(door, 4.1, 0.1, "#6a6e72").moved(-width * 0.15, ground + 2.05, 0.1))
    for k in range(10):
        parts.append(box(door, 0.05, 0.12, "#55595d").moved(-width * 0.15, ground + 0.3 + k * 0.4, 0.12))
    for k in range(int(width // 2.2)):  # The high windows, some lit.
        x = -width / 2 + 1.1 + k * 2.2
        lit = rng.random() < 0.25
        pane = box(1.6, 0.6, 0.08, theme.lit if lit else theme.glass).moved(x, ground + height - 1.0, 0.08)
        parts.append(pane.glowing() if lit else pane)
    parts.append(box(width * 0.4, 0.9, 0.12, theme.accent).moved(width * 0.25, ground + 4.6, 0.1))
    parts.append(box(width * 0.34, 0.35, 0.04, "#efe6d6").moved(width * 0.25, ground + 4.6, 0.18))
    parts += _door(theme, width * 0.32, ground, rng)
    return Block(merge(*parts), [((0, ground + height / 2, -depth / 2), (width, height, depth))])


def quay(theme: Theme, length: float) -> Block:
    """The open side of a quay, along z from 0 to `length`: the stone edge, the drop, the water beyond, bollards
    and a chain rail at the edge that keeps everyone on the pavement. Its edge is at x=0, the water towards +x."""
    stone = shade(theme.walk, 0.85)
    water = mix(theme.fog, "#1f3a4a", 0.65)
    parts = [box(0.6, 0.4, length, stone).moved(0.3, -0.05, length / 2),
             box(0.5, QUAY_DROP, length, shade(stone, 0.6)).moved(0.35, -QUAY_DROP / 2 - 0.2, length / 2),
             box(QUAY_WIDTH, 0.05, length + 40, water).moved(QUAY_WIDTH / 2 + 0.6, -QUAY_DROP, length / 2)]
    for k in range(int(length // 3) + 1):  # Ripples.
        parts.append(box(1.2 + (k * 0.37) % 1.6, 0.02, 0.15, shade(water, 1.25)).moved(3 + (k * 7.3) % (QUAY_WIDTH - 6), -QUAY_DROP + 0.04, (k * 4.1) % length))
    for z in np.arange(2.0, length, 8.0):  # Bollards, joined by the chain rail.
        parts.append(loft([(0, 0.16, 0.16), (0.55, 0.14, 0.14), (0.62, 0.2, 0.2), (0.7, 0.2, 0.2)], sides=8, color="#2a2e33").moved(0.3, 0.15, z))
    for z in np.arange(2.0, length - 8.0 + 0.1, 8.0):
        parts.append(box(0.05, 0.05, 8.0, "#3a3e42").moved(0.3, 0.72, z + 4.0))
    return Block(merge(*parts), [((0.3, 0.75, length / 2), (0.6, 1.5, length))])


# The works ----------------------------------------------------------------------------------------------------------

TANK_RADIUS = 3.0  # a storage tank's radius, metres
HAZARD = ("#e0b12a", "#2a2a2a")  # the works' warning stripes
RUST = "#7a4a30"
STEEL = "#6e7276"


def _stripes(width: float, height: float, y: float, z: float, count: int) -> list:
    """A band of hazard stripes across x at height y, on a face at z."""
    step = width / count
    return [box(step * 0.98, height, 0.04, HAZARD[k % 2]).moved(-width / 2 + step * (k + 0.5), y, z)
            for k in range(count)]


def tank(theme: Theme, height: float, seed: int) -> Block:
    """A round storage tank on a concrete pad, a caged ladder up its front to a railed top. Its front is at z=0 facing
    +z, centred on x=0, on the pavement (y=0.15)."""
    rng = np.random.default_rng(seed)
    ground = 0.15
    r = TANK_RADIUS
    paint = mix([STEEL, "#9a9488", "#5a6a6e"][int(rng.integers(3))], RUST, rng.uniform(0.1, 0.35))
    cz = -r - 0.5
    parts = [box(2 * r + 1.0, 0.3, 2 * r + 1.0, shade(theme.walk, 0.9)).moved(0, ground + 0.15, cz),
             loft([(0, r, r), (height, r, r), (height + 0.6, r * 0.55, r * 0.55), (height + 0.8, 0.3, 0.3)], sides=16,
                  color=paint).moved(0, ground + 0.3, cz)]
    for k in range(1, int(height // 1.6) + 1):  # Welded bands.
        y = ground + 0.3 + k * 1.6
        parts.append(loft([(y, r + 0.03, r + 0.03), (y + 0.08, r + 0.03, r + 0.03)], sides=16,
                          color=shade(paint, 0.8), caps=(False, False)))
    y = ground + 0.3 + height * 0.35  # A hazard band with the tank's number board.
    parts.append(loft([(y, r + 0.05, r + 0.05), (y + 0.35, r + 0.05, r + 0.05)], sides=16, color=theme.accent,
                      caps=(False, False)))
    parts.append(box(1.4, 0.8, 0.06, "#efe6d6").moved(r * 0.45, y + 1.2, cz + r * 0.9))
    for side in (-0.3, 0.3):  # The ladder and its cage.
        parts.append(box(0.06, height, 0.06, "#3a3c3e").moved(side, ground + 0.3 + height / 2, cz + r + 0.35))
    for k in range(int(height // 0.4)):
        parts.append(box(0.6, 0.04, 0.04, "#3a3c3e").moved(0, ground + 0.5 + k * 0.4, cz + r + 0.35))
    for k in range(2, int(height // 1.2)):
        parts.append(tube((-0.45, ground + 0.3 + k * 1.2, cz + r + 0.1), (0.45, ground + 0.3 + k * 1.2, cz + r + 0.1),
                          0.03, color="#3a3c3e", sides=4))
    for a in np.linspace(0, 2 * math.pi, 12, endpoint=False):  # The railing on top.
        x, z = math.sin(a) * r * 0.9, math.cos(a) * r * 0.9
        parts.append(box(0.05, 1.0, 0.05, theme.accent).moved(x, ground + 0.3 + height + 0.5, cz + z))
    parts.append(loft([(height + 1.0, r * 0.9, r * 0.9), (height + 1.06, r * 0.9, r * 0.9)], sides=12,
                      color=theme.accent, caps=(False, False)).moved(0, ground + 0.3, cz))
    parts.append(tube((r * 0.7, ground + 0.9, cz + r * 0.7), (r * 0.7 + 0.2, ground + 0.9, 0.2), 0.22, color=RUST))
    side = 2 * r + 1.0
    return Block(merge(*parts), [((0, ground + (height + 0.6) / 2, cz), (side - 0.8, height + 0.9, side - 0.8))])


def chimney(theme: Theme, height: float, seed: int) -> Block:
    """A brick stack on a square boiler house, darkened at its lip, a red lamp at the top. Front at z=0 facing +z."""
    rng = np.random.default_rng(seed)
    ground = 0.15
    brick = mix(theme.walls[2], "#6a3a2a", rng.uniform(0.1, 0.4))
    house = 4.0
    cz = -house / 2 - 0.3
    parts = [box(house, 3.6, house, shade(brick, 0.9)).moved(0, ground + 1.8, cz),
             box(house + 0.3, 0.3, house + 0.3, theme.roof).moved(0, ground + 3.75, cz),
             box(1.4, 2.4, 0.08, "#4a4e52").moved(-0.6, ground + 1.2, cz + house / 2 + 0.02),
             loft([(0, 1.3, 1.3), (height * 0.92, 0.8, 0.8), (height, 0.9, 0.9)], sides=10,
                  colors=[brick, shade(brick, 0.35)]).moved(0, ground + 3.6, cz)]
    for k in range(1, 5):
        y = ground + 3.6 + k * height / 5
        r = 1.3 - 0.5 * (k / 5) * 0.92 + 0.04
        parts.append(loft([(y, r, r), (y + 0.25, r, r)], sides=10, color="#3a3a3a", caps=(False, False)))
    parts.append(ball(0.2, color="#ff3a2a").glowing().moved(0.9, ground + 3.6 + height - 0.3, cz))
    parts += _stripes(house, 0.3, ground + 3.2, cz + house / 2 + 0.03, 8)
    return Block(merge(*parts), [((0, ground + 1.8, cz), (house, 3.6, house)),
                                 ((0, ground + 3.6 + height / 2, cz), (2.0, height, 2.0))])


def hall(theme: Theme, width: float, seed: int) -> Block:
    """A works hall of brick with a saw-tooth roof of north lights and tall iron windows, a loading door and a
    painted name. Front at z=0 facing +z, centred on x=0, on the pavement (y=0.15)."""
    rng = np.random.default_rng(seed)
    depth, height, ground = 12.0, 7.0, 0.15
    wall = theme.walls[int(rng.integers(len(theme.walls)))]
    parts = [box(width, height, depth, wall).moved(0, ground + height / 2, -depth / 2),
             box(width + 0.06, 0.6, depth + 0.06, shade(wall, 0.7)).moved(0, ground + 0.3, -depth / 2),
             box(width + 0.2, 0.3, 0.3, theme.trim).moved(0, ground + height, 0.05)]
    teeth = max(2, int(depth // 3))
    for k in range(teeth):  # The saw-tooth: a steep glazed face towards the road, a long slope behind.
        z0 = -k * depth / teeth
        tooth = extrude([(0, 0), (depth / teeth, 0), (0, 1.8)], width, theme.roof)
        parts.append(tooth.transformed(place(0, ground + height, z0 - depth / teeth, ry=90)))
        pane = box(width - 0.4, 1.4, 0.06, theme.glass).moved(0, ground + height + 0.8, z0 - 0.02)
        parts.append(pane)
    for k in range(int(width // 3.0)):  # Tall windows between piers, some lit from the night shift.
        x = -width / 2 + 1.5 + k * 3.0
        parts.append(box(0.5, height - 0.6, 0.25, shade(wall, 0.8)).moved(x - 1.5, ground + height / 2, 0.1))
        lit = rng.random() < 0.3
        pane = box(1.6, 3.0, 0.08, theme.lit if lit else theme.glass).moved(x, ground + 4.4, 0.08)
        parts.append(pane.glowing() if lit else pane)
        for y in (3.6, 4.4, 5.2):
            parts.append(box(1.6, 0.05, 0.1, "#2a2c2e").moved(x, ground + y, 0.12))
    door = min(5.0, width * 0.35)
    parts.append(box(door + 0.4, 4.4, 0.14, theme.accent).moved(width * 0.2, ground + 2.2, 0.06))
    parts.append(box(door, 4.1, 0.1, "#5a5e62").moved(width * 0.2, ground + 2.05, 0.1))
    for k in range(10):
        parts.append(box(door, 0.05, 0.12, "#45494d").moved(width * 0.2, ground + 0.3 + k * 0.4, 0.12))
    parts += _stripes(door + 0.4, 0.25, ground + 4.55, 0.14, 10)
    parts.append(box(width * 0.5, 0.7, 0.12, "#efe6d6").moved(-width * 0.1, ground + height - 0.9, 0.2))
    parts += _door(theme, -width * 0.35, ground, rng)
    return Block(merge(*parts), [((0, ground + height / 2, -depth / 2), (width, height, depth))])


def pipes(theme: Theme, length: float, seed: int) -> Block:
    """A pipe rack along a side: steel bents every 4 m carrying three lagged pipes overhead and one low by the
    ground, with a valve wheel here and there. Along x from -length/2 to length/2, its road side at z=0."""
    rng = np.random.default_rng(seed)
    ground = 0.15
    depth = 2.4
    cz = -depth / 2
    parts = []
    bents = int(length // 4) + 1
    for k in range(bents):
        x = -length / 2 + k * length / (bents - 1)
        for z in (-0.2, -depth + 0.2):
            parts.append(box(0.2, 4.6, 0.2, theme.accent if k % 3 == 0 else STEEL).moved(x, ground + 2.3, z))
        parts.append(box(0.2, 0.25, depth, STEEL).moved(x, ground + 3.4, cz))
        parts.append(box(0.2, 0.25, depth, STEEL).moved(x, ground + 4.5, cz))
    colours = ["#b8b2a4", RUST, "#4a6a6e"]
    for n, (y, z, r) in enumerate(((3.85, -0.6, 0.32), (3.8, -1.6, 0.22), (4.95, -1.2, 0.4))):
        parts.append(tube((-length / 2, ground + y, z), (length / 2, ground + y, z), r, color=colours[n], sides=8))
        for k in range(int(length // 2.5)):  # Lagging bands.
            x = -length / 2 + 1.2 + k * 2.5
            parts.append(tube((x, ground + y, z), (x + 0.12, ground + y, z), r + 0.03, color=shade(colours[n], 0.75),
                              sides=8))
    parts.append(tube((-length / 2, ground + 0.5, -1.2), (length / 2, ground + 0.5, -1.2), 0.3, color=RUST, sides=8))
    for k in range(max(1, int(length // 9))):  # Valves on the low pipe.
        x = -length / 2 + 3 + k * 9 + rng.uniform(-1, 1)
        parts.append(tube((x, ground + 0.5, -1.2), (x, ground + 1.2, -1.2), 0.06, color="#3a3c3e"))
        parts.append(loft([(0, 0.3, 0.3), (0.05, 0.3, 0.3)], sides=8, color="#c83a2a").moved(x, ground + 1.2, -1.2))
    return Block(merge(*parts), [((0, ground + 0.5, -1.2), (length, 1.0, 0.8))]
                 + [((-length / 2 + k * length / (bents - 1), ground + 2.3, cz), (0.3, 4.6, depth)) for k in range(bents)])


def gantry(theme: Theme) -> Block:
    """A pipe bridge across the road: a lattice girder 6 m up on two legs that stand on the pavements, pipes along
    it. Across x, centred on the road."""
    span = ROAD_WIDTH + 2 * WALK_WIDTH - 1.2
    top = 6.2
    parts = []
    for side in (1, -1):
        x = side * span / 2
        for z in (-0.6, 0.6):
            parts.append(box(0.22, top, 0.22, STEEL).moved(x, top / 2, z))
        for k in range(5):
            parts.append(box(0.08, 0.08, 1.2, "#3a3c3e").moved(x, 0.8 + k * 1.2, 0))
        parts += [m.moved(x, 0, 0.62) for m in _stripes(0.6, 0.2, 1.0 + 0.0, 0, 2)]
    for y in (top - 0.1, top + 1.0):
        for z in (-0.6, 0.6):
            parts.append(box(span + 0.4, 0.16, 0.16, STEEL).moved(0, y, z))
    for k in range(int(span // 1.0)):
        x = -span / 2 + 0.5 + k
        lean = 0.5 if k % 2 else -0.5
        for z in (-0.6, 0.6):
            parts.append(tube((x - lean, top, z), (x + lean, top + 1.0, z), 0.04, color="#3a3c3e", sides=4))
    for n, (y, z, r, c) in enumerate(((top + 0.35, -0.25, 0.22, "#b8b2a4"), (top + 0.3, 0.3, 0.16, RUST))):
        parts.append(tube((-span / 2 - 0.6, y, z), (span / 2 + 0.6, y, z), r, color=c, sides=8))
    parts.append(box(3.0, 0.5, 0.06, theme.accent).moved(0, top + 0.5, 0.68))
    return Block(merge(*parts), [((side * span / 2, top / 2, 0), (0.5, top, 1.5)) for side in (1, -1)])


def wagon(theme: Theme, seed: int) -> Block:
    """A goods wagon standing on a stretch of siding, lying along z, centred on the origin: a ribbed box body on a
    frame and two bogies, over rails and sleepers."""
    rng = np.random.default_rng(seed)
    paint = ["#7a3a2a", "#5a5e4a", "#3d4a5a"][int(rng.integers(3))]
    length, width, height, floor = 12.0, 2.8, 2.8, 1.2
    parts = [box(width, height, length, paint).moved(0, floor + height / 2, 0),
             box(width + 0.1, 0.15, length + 0.1, shade(paint, 0.6)).moved(0, floor + height + 0.05, 0),
             box(width - 0.2, 0.3, length - 0.4, "#2a2c2e").moved(0, floor - 0.15, 0)]
    for k in range(int(length // 0.8)):
        z = -length / 2 + 0.4 + k * 0.8
        for side in (1, -1):
            parts.append(box(0.05, height - 0.3, 0.14, shade(paint, 0.8)).moved(side * (width / 2 + 0.02), floor + height / 2, z))
    for side in (1, -1):  # The sliding door and its rail.
        parts.append(box(0.06, height - 0.5, 2.4, shade(paint, 0.9)).moved(side * (width / 2 + 0.05), floor + height / 2, 0.5))
        parts.append(box(0.3, 0.08, 0.4, "#efe6d6").moved(side * (width / 2 + 0.06), floor + height - 0.5, -3.5))
    for z in (-length / 2 + 2.2, length / 2 - 2.2):  # Bogies and wheels.
        parts.append(box(2.0, 0.4, 2.6, "#2a2a2a").moved(0, 0.75, z))
        for dz in (-0.8, 0.8):
            for side in (1, -1):
                wheel = loft([(0, 0.42, 0.42), (0.12, 0.42, 0.42)], sides=10, color="#3a3a3a")
                parts.append(wheel.transformed(place(side * 0.72, 0.45, z + dz, rz=90)))
    parts += _siding(length + 4.0)
    return Block(merge(*parts), [((0, (floor + height) / 2, 0), (width, floor + height, length))])


def _siding(length: float) -> list:
    """Two rails on sleepers along z, centred on the origin, on the road."""
    parts = [box(2.6, 0.08, length, "#5a554c").moved(0, 0.04, 0)]
    for k in range(int(length // 0.7)):
        parts.append(box(2.4, 0.1, 0.22, "#4a3a2c").moved(0, 0.1, -length / 2 + 0.35 + k * 0.7))
    for side in (1, -1):
        parts.append(box(0.08, 0.12, length, "#8a8a86").moved(side * 0.72, 0.2, 0))
    return parts


def siding(theme: Theme) -> Block:
    """A 10 m stretch of rails on sleepers along z, from z=0 to z=10, flush enough to walk over."""
    return Block(merge(*[m.moved(0, 0, TILE / 2) for m in _siding(TILE)]), [])


# Interiors ----------------------------------------------------------------------------------------------------------

ROOM_HEIGHT = 3.0
WALL_WIDTH = 4.0


def _interior_colours(theme: Theme):
    wall = mix(theme.walls[1], "#d8d4cc", 0.35)
    return wall, shade(wall, 0.7), shade(theme.walk, 0.75), shade(theme.trunk, 1.6)


def floor_tile(theme: Theme) -> Block:
    """4 x 4 m of floor boards, from (-2, 0, -2) to (2, 0, 2), its top at y=0."""
    _, _, floor, wood = _interior_colours(theme)
    parts = [box(WALL_WIDTH, 0.1, WALL_WIDTH, floor).moved(0, -0.05, 0)]
    for i in range(8):
        parts.append(box(0.02, 0.005, WALL_WIDTH, shade(floor, 0.85)).moved(-WALL_WIDTH / 2 + i * 0.5, 0.001, 0))
    return Block(merge(*parts), [((0, -0.05, 0), (WALL_WIDTH, 0.1, WALL_WIDTH))])


def interior_wall(theme: Theme, opening: str, seed: int) -> Block:
    """A 4 m wall along x, its room side towards +z, 0.2 m thick; `opening` is "", "window" or "door"."""
    rng = np.random.default_rng(seed)
    wall, skirting, _, wood = _interior_colours(theme)
    t = 0.2
    parts = []
    if opening == "door":
        for x in (-1.275, 1.275):
            parts.append(box(1.45, ROOM_HEIGHT, t, wall).moved(x, ROOM_HEIGHT / 2, 0))
        parts.append(box(1.1, ROOM_HEIGHT - 2.2, t, wall).moved(0, 2.2 + (ROOM_HEIGHT - 2.2) / 2, 0))
        for x in (-0.6, 0.6):
            parts.append(box(0.1, 2.25, t + 0.06, wood).moved(x, 1.125, 0))
        parts.append(box(1.3, 0.1, t + 0.06, wood).moved(0, 2.25, 0))
        colliders = [((-1.275, ROOM_HEIGHT / 2, 0), (1.45, ROOM_HEIGHT, t)), ((1.275, ROOM_HEIGHT / 2, 0), (1.45, ROOM_HEIGHT, t))]
    elif opening == "window":
        parts.append(box(WALL_WIDTH, 1.0, t, wall).moved(0, 0.5, 0))
        parts.append(box(WALL_WIDTH, 0.8, t, wall).moved(0, ROOM_HEIGHT - 0.4, 0))
        for x in (-1.4, 1.4):
            parts.append(box(1.2, 1.2, t, wall).moved(x, 1.6, 0))
        parts.append(box(1.6, 1.2, 0.04, theme.lit if rng.random() < 0.5 else theme.glass).moved(0, 1.6, 0))
        parts.append(box(1.7, 0.08, 0.34, wood).moved(0, 1.0, 0.06))
        parts.append(box(0.06, 1.2, t + 0.04, wood).moved(0, 1.6, 0))
        colliders = [((0, ROOM_HEIGHT / 2, 0), (WALL_WIDTH, ROOM_HEIGHT, t))]
    else:
        parts.append(box(WALL_WIDTH, ROOM_HEIGHT, t, wall).moved(0, ROOM_HEIGHT / 2, 0))
        if rng.random() < 0.6:  # A poster or a picture.
            parts.append(box(0.7, 0.9, 0.02, theme.accent).moved(rng.uniform(-1, 1), 1.7, t / 2 + 0.01))
            parts.append(box(0.5, 0.3, 0.01, "#efe6d6").moved(0, 1.9, t / 2 + 0.025))
        colliders = [((0, ROOM_HEIGHT / 2, 0), (WALL_WIDTH, ROOM_HEIGHT, t))]
    parts.append(box(WALL_WIDTH, 0.12, 0.03, skirting).moved(0, 0.06, t / 2 + 0.015))
    # Grime towards the floor.
    parts.append(box(WALL_WIDTH, 0.5, 0.005, shade(wall, 0.88)).moved(0, 0.37, t / 2 + 0.003))
    return Block(merge(*parts), colliders)


def shelf(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    metal = "#6a6e72"
    parts = []
    for x in (-0.9, 0.9):
        for z in (-0.2, 0.2):
            parts.append(box(0.05, 2.0, 0.05, shade(metal, 0.8)).moved(x, 1.0, z))
    for y in (0.15, 0.75, 1.35, 1.95):
        parts.append(box(1.9, 0.04, 0.5, metal).moved(0, y, 0))
        x = -0.8
        while x < 0.8:
            w = rng.uniform(0.15, 0.35)
            h = rng.uniform(0.15, 0.4)
            if rng.random() < 0.75:
                color = [theme.accent, "#c8b48a", "#8a6a45", "#d8d4cc", "#4a6a8a"][int(rng.integers(5))]
                parts.append(box(w * 0.9, h, 0.35, color).moved(x + w / 2, y + 0.02 + h / 2, rng.uniform(-0.05, 0.05)))
            x += w
    return Block(merge(*parts), [((0, 1.0, 0), (1.9, 2.0, 0.5))])


def counter(theme: Theme) -> Block:
    _, _, _, wood = _interior_colours(theme)
    parts = [box(2.4, 0.95, 0.7, wood).moved(0, 0.475, 0), box(2.5, 0.06, 0.8, shade(wood, 0.75)).moved(0, 0.98, 0),
             box(2.3, 0.7, 0.02, shade(wood, 0.85)).moved(0, 0.45, 0.36), box(0.4, 0.25, 0.35, "#3a3d40", bevel=0.03).moved(0.7, 1.13, 0)]
    return Block(merge(*parts), [((0, 0.5, 0), (2.5, 1.0, 0.8))])


def table(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    _, _, _, wood = _interior_colours(theme)
    parts = [box(1.6, 0.06, 0.9, wood).moved(0, 0.75, 0)]
    for x in (-0.72, 0.72):
        for z in (-0.37, 0.37):
            parts.append(box(0.07, 0.72, 0.07, shade(wood, 0.8)).moved(x, 0.36, z))
    for k in range(int(rng.integers(1, 4))):
        cup = loft([(0.78, 0.04, 0.04), (0.9, 0.035, 0.035)], sides=6, color="#d8d4cc")
        parts.append(cup.moved(rng.uniform(-0.6, 0.6), 0, rng.uniform(-0.3, 0.3)))
    return Block(merge(*parts), [((0, 0.4, 0), (1.6, 0.8, 0.9))])


def chair(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    _, _, _, wood = _interior_colours(theme)
    parts = [box(0.45, 0.05, 0.45, wood).moved(0, 0.45, 0), box(0.45, 0.5, 0.05, wood).moved(0, 0.72, -0.2)]
    for x in (-0.19, 0.19):
        for z in (-0.19, 0.19):
            parts.append(box(0.04, 0.45, 0.04, shade(wood, 0.8)).moved(x, 0.225, z))
    mesh = merge(*parts)
    if rng.random() < 0.5:  # Knocked over.
        mesh = mesh.transformed(place(0, 0.22, 0, rz=90))
    return Block(mesh, [((0, 0.45, 0), (0.5, 0.9, 0.5))])


def locker(theme: Theme, seed: int) -> Block:
    rng = np.random.default_rng(seed)
    color = ["#4a5a6a", "#6a7a5a", "#7a6a5a"][int(rng.integers(3))]
    parts = [box(0.5, 1.9, 0.5, color).moved(0, 0.95, 0)]
    for y in (1.6, 1.5, 1.4):
        parts.append(box(0.3, 0.02, 0.01, shade(color, 0.6)).moved(0, y, 0.255))
    parts.append(box(0.04, 0.12, 0.03, "#b8bcc0").moved(0.17, 1.0, 0.26))
    return Block(merge(*parts), [((0, 0.95, 0), (0.5, 1.9, 0.5))])


def bed(theme: Theme) -> Block:
    frame, sheet = "#8a9096", "#d8dcd8"
    parts = [box(0.95, 0.08, 2.0, frame).moved(0, 0.45, 0), box(0.9, 0.18, 1.95, sheet).moved(0, 0.58, 0),
             box(0.6, 0.1, 0.35, "#f0ece6", bevel=0.04).moved(0, 0.72, -0.75), box(0.92, 0.05, 1.2, "#6fa8a0").moved(0, 0.69, 0.35)]
    for x in (-0.44, 0.44):
        for z in (-0.95, 0.95):
            parts.append(tube((x, 0, z), (x, 0.45, z), 0.025, 0.025, frame, 5))
    parts.append(box(0.95, 0.5, 0.04, frame).moved(0, 0.8, -1.0))
    return Block(merge(*parts), [((0, 0.4, 0), (0.95, 0.8, 2.0))])
