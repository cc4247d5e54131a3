"""The farm kit: barns, silos, a farmhouse with its porch, fields of crop rows and stubble with round hay bales, a
wind pump, post-and-rail fences and tractors. Like the street's buildings, a side block's front is at z=0 facing +z,
centred on x=0, `width` metres along x, and it stands on the pavement (y=0.15); the road blocks lie along z.
"""

from __future__ import annotations

import math

import numpy as np

from .mesh import Mesh, ball, box, extrude, loft, merge, place, tube
from .palette import mix, shade
from .place import Block, Theme, _window, jitter

GROUND = 0.15  # the pavement's top, where side blocks stand
BARN_RED = "#8e3a2c"
BARN_TRIM = "#e9e1cf"
SOIL = "#4e3a2a"
WHEAT = ("#c8a24e", "#b48e40", "#d6b460")
CROP = ("#5d7a34", "#6f8a3a", "#4f6a2e")
HAY = "#c9a85a"
FIELD_DEPTH = 26.0  # metres a field runs back from the road
GALVANISED = "#a7aba6"


def _panels(profile, depth: float, color, thickness=0.14, overhang=0.35) -> list:
    """Roof sheets over the sloping edges of a gable outline [(x, y), ...] (left eave to right eave), each a thin
    slab `depth` long along z, lying on its edge and pushed out by half its thickness."""
    parts = []
    for (x0, y0), (x1, y1) in zip(profile, profile[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length  # Outwards, for an outline drawn left to right over the top.
        cx, cy = (x0 + x1) / 2 + nx * thickness / 2, (y0 + y1) / 2 + ny * thickness / 2
        slab = box(length + 0.08, thickness, depth + 2 * overhang, color)
        parts.append(slab.transformed(place(cx, cy, 0, rz=angle)))
    return parts


def _boards(width: float, height: float, y0: float, z: float, color, step=0.45) -> list:
    """Vertical board joints across a face at z, from y0 up `height` metres."""
    return [box(0.05, height, 0.03, shade(color, 0.78)).moved(-width / 2 + step * (k + 0.5), y0 + height / 2, z)
            for k in range(int(width / step))]


def _braced_door(width: float, height: float, color, trim, x: float, y: float, z: float) -> list:
    """A pair of barn doors with a white frame and an X brace on each leaf."""
    parts = [box(width + 0.3, height + 0.15, 0.08, trim).moved(x, y + height / 2, z),
             box(width, height, 0.1, shade(color, 0.82)).moved(x, y + height / 2, z + 0.03),
             box(0.1, height, 0.12, trim).moved(x, y + height / 2, z + 0.05)]
    leaf = width / 2
    diagonal = math.degrees(math.atan2(height, leaf))
    for side in (-1, 1):
        cx = x + side * leaf / 2
        for angle in (diagonal, -diagonal):
            parts.append(box(math.hypot(leaf, height) - 0.2, 0.12, 0.05, trim).transformed(place(cx, y + height / 2, z + 0.1, rz=angle)))
        for yy in (0.06, height - 0.06, height / 2):
            parts.append(box(leaf - 0.05, 0.12, 0.05, trim).moved(cx, y + yy, z + 0.1))
    return parts


def barn(theme: Theme, width: float, seed: int) -> Block:
    """A timber barn with a gambrel roof, its gable end to the road: big braced doors, a hay loft door under a hood
    beam, white corner boards and, from 11 m wide, a lean-to along one side within that width."""
    rng = np.random.default_rng(seed)
    depth = 11.0
    wall_h = 4.2
    red = mix(BARN_RED, theme.walls[0], 0.25)
    shed_w = 3.0 if width >= 11 else 0.0
    side = 1 if rng.random() < 0.5 else -1
    outer = width
    width -= shed_w
    half = width / 2
    parts = [box(width, wall_h, depth, red).moved(0, GROUND + wall_h / 2, -depth / 2),
             box(width + 0.1, 0.5, depth + 0.1, "#6a645a").moved(0, GROUND + 0.25, -depth / 2)]
    # The gambrel gable: steep lower slopes, shallow upper ones.
    rise = width * 0.42
    profile = [(-half - 0.3, 0), (-half * 0.72, rise * 0.62), (0, rise), (half * 0.72, rise * 0.62), (half + 0.3, 0)]
    gable = extrude([(-half, 0), (half, 0), *[(x * 0.97, y * 0.99) for x, y in profile[3:0:-1]]], depth, red)
    parts.append(gable.transformed(place(0, GROUND + wall_h, -depth / 2)))
    for part in _panels(profile, depth, shade(theme.roof, 1.1)):
        parts.append(part.moved(0, GROUND + wall_h, -depth / 2))
    parts.append(box(0.3, 0.3, depth + 0.8, shade(theme.roof, 0.8)).moved(0, GROUND + wall_h + rise + 0.05, -depth / 2))
    parts += _boards(width, wall_h, GROUND, 0.02, red)
    for side in (-1, 1):  # Corner boards.
        parts.append(box(0.22, wall_h, 0.06, BARN_TRIM).moved(side * (half - 0.11), GROUND + wall_h / 2, 0.04))
    for (x0, y0), (x1, y1) in zip(profile, profile[1:]):  # White barge boards along the gable's edges.
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        parts.append(box(length, 0.2, 0.08, BARN_TRIM).transformed(place((x0 + x1) / 2, GROUND + wall_h + (y0 + y1) / 2 - 0.05, 0.38, rz=angle)))
    door_w = min(4.4, width * 0.4)
    parts += _braced_door(door_w, 3.6, red, BARN_TRIM, 0, GROUND, 0.06)
    # The hay loft door and its hood beam with a pulley.
    loft_y = GROUND + wall_h + rise * 0.28
    parts += [box(1.7, 1.7, 0.08, BARN_TRIM).moved(0, loft_y + 0.85, 0.06),
              box(1.45, 1.45, 0.1, shade(red, 0.6)).moved(0, loft_y + 0.85, 0.1),
              box(0.25, 0.25, 1.4, shade(theme.roof, 0.8)).moved(0, GROUND + wall_h + rise * 0.85, 0.6),
              tube((0, GROUND + wall_h + rise * 0.85 - 0.1, 1.2), (0, loft_y + 0.6, 1.2), 0.02, color="#2a2a2a", sides=4)]
    for side in (-1, 1):  # Small windows either side of the doors.
        parts.append(box(0.9, 0.9, 0.08, BARN_TRIM).moved(side * (door_w / 2 + (half - door_w / 2) / 2), GROUND + 2.6, 0.06))
        pane = box(0.7, 0.7, 0.08, theme.lit if rng.random() < 0.3 else theme.glass)
        parts.append((pane.glowing() if rng.random() < 0.3 else pane).moved(side * (door_w / 2 + (half - door_w / 2) / 2), GROUND + 2.6, 0.1))
    colliders = [((0, GROUND + (wall_h + rise) / 2, -depth / 2), (width, wall_h + rise, depth))]
    if shed_w:  # The lean-to shed, under a sloping tin roof.
        x = side * (half + shed_w / 2)
        parts.append(box(shed_w, 2.6, depth * 0.6, shade(red, 0.85)).moved(x, GROUND + 1.3, -depth * 0.55))
        parts.append(box(shed_w + 0.2, 0.08, depth * 0.6 + 0.4, "#8a8e8c").transformed(place(x, GROUND + 2.9, -depth * 0.55, rz=-side * 14)))
        colliders.append(((x, GROUND + 1.3, -depth * 0.55), (shed_w, 2.6, depth * 0.6)))
    # The whole stays centred on the token's width.
    shift = -side * (outer - width) / 2
    return Block(merge(*parts).moved(shift, 0, 0), [((c[0] + shift, c[1], c[2]), size) for c, size in colliders])


def silo(theme: Theme, height: float, seed: int) -> Block:
    """A pair of tall silos, a ribbed one of galvanised sheet with a domed cap and a stave one of concrete, on a pad,
    with a caged ladder and a feed chute between them. About 8 m along x."""
    rng = np.random.default_rng(seed)
    parts = [box(8.0, 0.3, 5.4, "#8c867a").moved(0, GROUND + 0.15, -2.9)]
    specs = ((-1.9, 2.1, height, GALVANISED), (2.1, 1.7, height * rng.uniform(0.72, 0.85), mix("#c9bfa8", theme.walls[1], 0.3)))
    for n, (x, r, h, color) in enumerate(specs):
        base = GROUND + 0.3
        cz = -2.9
        parts.append(loft([(0, r, r), (h, r, r)], sides=14, color=color, caps=(False, False)).moved(x, base, cz))
        for k in range(1, int(h // 1.6)):  # Bands round the sheets or the staves.
            parts.append(loft([(0, r + 0.04, r + 0.04), (0.1, r + 0.04, r + 0.04)], sides=14, color=shade(color, 0.7), caps=(False, False)).moved(x, base + k * 1.6, cz))
        if n == 0:
            cap = ball(r * 1.02, r * 0.55, r * 1.02, shade(color, 1.08), sides=14, rings=4)
            parts.append(cap.moved(x, base + h, cz))
            parts.append(loft([(0, 0.35, 0.35), (0.5, 0.2, 0.2)], sides=8, color=shade(color, 0.8)).moved(x, base + h + r * 0.5, cz))
        else:
            parts.append(loft([(0, r + 0.1, r + 0.1), (0.9, 0.2, 0.2)], sides=14, color=shade(theme.roof, 1.2)).moved(x, base + h, cz))
        # The caged ladder up the road side.
        front = cz + r + 0.25
        for dx in (-0.22, 0.22):
            parts.append(box(0.05, h - 1.0, 0.05, "#3a3c3e").moved(x + dx, base + 1.0 + (h - 1.0) / 2, front))
        for k in range(int((h - 1.0) / 0.8)):
            parts.append(box(0.44, 0.04, 0.04, "#3a3c3e").moved(x, base + 1.2 + k * 0.8, front))
            if k % 2 == 0 and k > 2:
                parts.append(loft([(0, 0.36, 0.36), (0.05, 0.36, 0.36)], sides=6, color="#3a3c3e", caps=(False, False)).moved(x, base + 1.2 + k * 0.8, front + 0.25))
    # The feed chute from the tall silo down into a cart, and a painted name.
    parts.append(tube((-0.6, GROUND + height * 0.6, -2.9), (1.0, GROUND + 1.5, -0.9), 0.18, color="#7a7e7c", sides=6))
    parts.append(box(1.6, 0.9, 1.2, theme.accent).moved(1.2, GROUND + 0.9, -0.5))
    parts.append(box(2.6, 0.7, 0.05, theme.accent).moved(-1.9, GROUND + 0.3 + height * 0.75, -2.9 + 2.12))
    return Block(merge(*parts), [((-1.9, GROUND + height / 2, -2.9), (4.2, height, 4.2)),
                                 ((2.1, GROUND + height / 2, -2.9), (3.4, height, 3.4)),
                                 ((1.2, GROUND + 0.9, -0.5), (1.6, 1.8, 1.2))])


def farmhouse(theme: Theme, seed: int, width=9.0) -> Block:
    """A two-storey clapboard farmhouse under a steep gabled roof, a deep porch on posts across its front, a
    brick chimney and a dormer. The porch lies within the front's depth, so the house stops at z=0 like the rest."""
    rng = np.random.default_rng(seed)
    depth, storey, porch = 8.0, 2.9, 1.8
    wall = mix("#e2d9c2", theme.walls[1], 0.35)
    height = 2 * storey + 0.3
    body_z = -porch
    parts = [box(width, height, depth - porch, wall).moved(0, GROUND + height / 2, body_z - (depth - porch) / 2),
             box(width + 0.6, 0.5, depth + 0.1, "#7a7266").moved(0, GROUND + 0.25, -depth / 2)]
    for k in range(int(height / 0.3)):  # Clapboards.
        parts.append(box(width + 0.02, 0.04, 0.03, shade(wall, 0.82)).moved(0, GROUND + 0.5 + k * 0.3, body_z + 0.02))
    roof_h = 3.2
    body_depth = depth - porch
    gable = extrude([(-body_depth / 2, 0), (body_depth / 2, 0), (0, roof_h)], width, wall)
    parts.append(gable.transformed(place(0, GROUND + height, body_z - body_depth / 2, ry=90)))
    profile = [(-body_depth / 2 - 0.4, -0.25), (0, roof_h), (body_depth / 2 + 0.4, -0.25)]
    for part in _panels(profile, width, theme.roof, overhang=0.3):
        parts.append(part.transformed(place(0, GROUND + height, body_z - body_depth / 2, ry=90)))
    parts.append(box(0.7, 2.2, 0.7, "#8a4a38").moved(width * 0.3, GROUND + height + roof_h * 0.5, body_z - body_depth * 0.7))
    # A dormer on the front slope.
    parts.append(box(1.6, 1.3, 1.6, wall).moved(-width * 0.2, GROUND + height + 0.8, body_z - 0.9))
    parts.append(extrude([(-1.0, 0), (1.0, 0), (0, 0.8)], 1.8, theme.roof).moved(-width * 0.2, GROUND + height + 1.45, body_z - 0.9))
    parts += [m.moved(0, 0, body_z - 0.12) for m in _window(theme, -width * 0.2, GROUND + height + 0.85, rng)][:2]
    # Windows and a door under the porch, windows above it.
    for x in (-width * 0.32, width * 0.32):
        for f in range(2):
            parts += [m.moved(0, 0, body_z) for m in _window(theme, x, GROUND + f * storey + 1.6, rng)]
    parts += [box(1.3, 2.3, 0.08, BARN_TRIM).moved(0, GROUND + 0.3 + 1.15, body_z + 0.03),
              box(1.0, 2.1, 0.1, theme.door).moved(0, GROUND + 0.3 + 1.05, body_z + 0.06)]
    parts += [m.moved(0, 0, body_z) for m in _window(theme, 0, GROUND + storey + 1.6, rng)]
    # The porch: a boarded floor, posts and a rail, under a shallow roof.
    parts.append(box(width, 0.2, porch, shade(theme.trunk, 1.5)).moved(0, GROUND + 0.4, -porch / 2))
    for k in range(5):
        x = -width / 2 + 0.2 + k * (width - 0.4) / 4
        parts.append(box(0.16, 2.5, 0.16, BARN_TRIM).moved(x, GROUND + 0.5 + 1.25, -0.15))
    for x0, x1 in ((-width / 2 + 0.2, -0.9), (0.9, width / 2 - 0.2)):
        parts.append(box(x1 - x0, 0.08, 0.08, BARN_TRIM).moved((x0 + x1) / 2, GROUND + 1.4, -0.15))
        for k in range(int((x1 - x0) / 0.3)):
            parts.append(box(0.05, 0.9, 0.05, BARN_TRIM).moved(x0 + 0.15 + k * 0.3, GROUND + 0.95, -0.15))
    parts.append(box(width + 0.4, 0.14, porch + 0.5, shade(theme.roof, 1.15)).transformed(place(0, GROUND + 3.1, -porch / 2 + 0.1, rx=8)))
    parts.append(box(1.6, 0.22, 0.5, shade(theme.walk, 0.9)).moved(0, GROUND + 0.15, 0.2))  # The step.
    return Block(merge(*parts), [((0, GROUND + (height + roof_h) / 2, -depth / 2), (width, height + roof_h, depth))])


def _post_rail(length: float, wood, z: float) -> list:
    """A post-and-rail fence along x, centred, at z."""
    posts = max(2, int(length // 2.5) + 1)
    parts = [box(0.14, 1.25, 0.14, shade(wood, 0.8)).moved(-length / 2 + k * length / (posts - 1), GROUND + 0.62, z)
             for k in range(posts)]
    for y in (0.45, 0.95):
        parts.append(box(length, 0.12, 0.05, wood).moved(0, GROUND + y, z + 0.08))
    return parts


def round_bale(radius=0.75, width=1.2, color=HAY) -> Mesh:
    """A round hay bale lying on its side, its axis along x, resting on y=0."""
    body = loft([(0, radius * 0.92, radius * 0.92), (0.08, radius, radius), (width - 0.08, radius, radius),
                 (width, radius * 0.92, radius * 0.92)], sides=10, colors=[shade(color, 0.9), color, shade(color, 0.9)])
    return body.transformed(place(-width / 2, radius, 0, rz=-90))


def field(theme: Theme, width: float, seed: int, crop="wheat") -> Block:
    """A field behind a post-and-rail fence: drills of a green crop, or golden stubble with round bales, running
    back from the road FIELD_DEPTH metres, with a scarecrow here and there."""
    rng = np.random.default_rng(seed)
    wood = shade(theme.trunk, 1.45)
    parts = [box(width, 0.06, FIELD_DEPTH, SOIL if crop != "wheat" else shade(WHEAT[1], 0.8)).moved(0, 0.03, -FIELD_DEPTH / 2 - 0.4)]
    if crop == "wheat":
        for k in range(int(width / 0.9)):  # Stubble rows and windrows.
            x = -width / 2 + 0.45 + k * 0.9
            color = WHEAT[k % len(WHEAT)]
            parts.append(box(0.5, 0.12 + 0.06 * (k % 2), FIELD_DEPTH - 1.0, color).moved(x, 0.1, -FIELD_DEPTH / 2 - 0.4))
        for n in range(max(2, int(width * FIELD_DEPTH / 90))):
            x = rng.uniform(-width / 2 + 1.5, width / 2 - 1.5)
            z = -rng.uniform(4.0, FIELD_DEPTH - 2)
            bale = round_bale().transformed(place(x, 0.05, z, ry=rng.uniform(-30, 30)))
            parts.append(bale)
            if rng.random() < 0.35:
                parts.append(round_bale().transformed(place(x + rng.uniform(-0.2, 0.2), 1.45, z + rng.uniform(-0.1, 0.1), ry=rng.uniform(-60, 60))))
    else:
        for k in range(int(width / 1.1)):  # Ridged drills of a leafy crop, plants along each ridge.
            x = -width / 2 + 0.55 + k * 1.1
            parts.append(box(0.55, 0.18, FIELD_DEPTH - 1.0, shade(SOIL, 1.25)).moved(x, 0.09, -FIELD_DEPTH / 2 - 0.4))
            z = -1.0
            while z > -FIELD_DEPTH + 1.5:  # The row's leaves, in runs of uneven height.
                run = rng.uniform(1.5, 3.5)
                h = rng.uniform(0.3, 0.55)
                leaves = tube((x, 0.15, z), (x, 0.15, z - run), 0.32, color=CROP[int(rng.integers(len(CROP)))], sides=3, depth=h / 0.32)
                parts.append(leaves.transformed(place(0, 0, 0)).moved(0, 0.1, 0))
                z -= run + rng.uniform(0.1, 0.4)
    parts += _post_rail(width, wood, -0.2)
    if rng.random() < 0.5 and crop != "wheat":  # A scarecrow.
        x, z = rng.uniform(-width / 4, width / 4), -rng.uniform(6, 10)
        parts += [tube((x, 0, z), (x, 2.3, z), 0.05, color=wood, sides=4), box(1.6, 0.08, 0.08, wood).moved(x, 1.75, z),
                  box(0.6, 0.8, 0.3, "#6a4a3a").moved(x, 1.6, z), ball(0.2, color=HAY, sides=6, rings=3).moved(x, 2.2, z),
                  loft([(0, 0.32, 0.32), (0.06, 0.16, 0.16), (0.22, 0.12, 0.12)], sides=8, color="#3a3024").moved(x, 2.32, z)]
    # No collider: a field is open ground that anyone may cross, as an empty lot is, rail fence and all.
    return Block(merge(*parts), [])


def wind_pump(theme: Theme, seed: int) -> Block:
    """A wind pump: a tapering lattice tower, its fan of blades and a tail vane, over a round water tank. About 4 m
    along x."""
    rng = np.random.default_rng(seed)
    steel = "#5a5e60"
    top = 9.0
    cz = -3.0
    parts = [loft([(0, 1.6, 1.6), (1.1, 1.6, 1.6)], sides=12, color="#7a7e7a").moved(1.2, 0, cz + 0.8)]
    feet = [(-1.2, -1.2), (1.2, -1.2), (1.2, 1.2), (-1.2, 1.2)]
    for fx, fz in feet:
        parts.append(tube((fx, GROUND, cz + fz), (fx * 0.15, top, cz + fz * 0.15), 0.06, color=steel, sides=4))
    for k in range(1, 6):
        y = k * top / 6
        s = 1.2 * (1 - y / top * 0.85)
        for (ax, az), (bx, bz) in zip(feet, feet[1:] + feet[:1]):
            parts.append(tube((ax / 1.2 * s, y, cz + az / 1.2 * s), (bx / 1.2 * s, y, cz + bz / 1.2 * s), 0.035, color=steel, sides=4))
    # The head turns into the wind: the fan ahead of the tower's top, the tail vane behind it.
    head = [loft([(0, 0.3, 0.3), (0.3, 0.3, 0.3)], sides=8, color=steel).transformed(place(0, 0, 0.6, rx=90)),
            box(0.1, 0.1, 2.6, steel).moved(0, 0, -0.7)]
    for k in range(12):
        blade = box(0.28, 1.5, 0.03, "#b8b4aa").transformed(place(0, 1.1, 0, ry=20))
        head.append(blade.transformed(place(0, 0, 0.7, rz=k * 30)))
    head.append(extrude([(0, -0.3), (1.3, -0.5), (1.3, 0.7), (0, 0.3)], 0.04, theme.accent).transformed(place(0, 0, -1.9, ry=90)))
    parts.append(merge(*head).transformed(place(0, top + 0.3, cz, ry=rng.uniform(-40, 40))))
    return Block(merge(*parts), [((0, GROUND + top / 2, cz), (2.6, top, 2.6)), ((1.2, 0.55, cz + 0.8), (3.2, 1.1, 3.2))])


def tractor(theme: Theme, seed: int) -> Block:
    """A farm tractor left on the road: big ribbed rear wheels, small front ones, a long bonnet with its exhaust
    stack and a cab with a roof. Lying along z (front towards +z), centred on the origin, 3.9 m by 2.2."""
    rng = np.random.default_rng(seed)
    paint = ["#3f6a34", "#b23a26", "#2f5a7a"][int(rng.integers(3))]
    dark, tyre, rim = "#22262a", "#1b1b1b", "#c9b048"
    parts = [box(1.0, 0.9, 2.2, paint, bevel=0.12).moved(0, 1.25, 0.75),  # The bonnet.
             box(1.1, 0.5, 0.1, dark).moved(0, 1.1, 1.88),  # The grille.
             box(1.2, 0.35, 2.8, dark).moved(0, 0.75, 0.2),  # The chassis.
             box(1.5, 0.25, 1.3, paint).moved(0, 1.5, -1.0)]  # Mudguards and the floor of the cab.
    for side in (1, -1):
        parts.append(box(0.5, 0.12, 1.6, paint).moved(side * 0.82, 1.85, -1.05))
    for x in (-0.68, 0.68):  # The cab's posts and roof.
        for z in (-1.6, -0.45):
            parts.append(box(0.07, 1.4, 0.07, dark).moved(x, 2.3, z))
    parts.append(box(1.55, 0.1, 1.45, paint).moved(0, 3.02, -1.02))
    parts.append(box(1.3, 0.9, 0.03, "#2a3a44").moved(0, 2.3, -0.46))  # The windscreen.
    parts.append(box(0.45, 0.5, 0.45, dark).moved(0, 1.8, -1.2))  # The seat.
    parts.append(tube((0, 1.95, -0.6), (0, 2.25, -0.3), 0.04, color=dark, sides=5))
    parts.append(loft([(0, 0.19, 0.19), (0.02, 0.04, 0.04)], sides=8, color=dark).transformed(place(0, 2.25, -0.3, rx=55)))
    parts.append(tube((0.35, 1.7, 1.5), (0.35, 2.8, 1.5), 0.06, color="#3a3a3a", sides=6))  # The exhaust stack.
    for z, r, w in ((-1.05, 0.82, 0.55), (1.2, 0.45, 0.3)):
        for side in (1, -1):
            x = side * (0.52 + w / 2 + (0.05 if r > 0.6 else 0.0))
            wheel = loft([(0, r * 0.9, r * 0.9), (0.05, r, r), (w - 0.05, r, r), (w, r * 0.9, r * 0.9)], sides=12, color=tyre)
            parts.append(wheel.transformed(place(x - side * w / 2, r, z, rz=-90 * side)))
            parts.append(loft([(0, r * 0.5, r * 0.5), (0.03, r * 0.5, r * 0.5)], sides=10, color=rim).transformed(place(x + side * w / 2, r, z, rz=-90 * side)))
            if r > 0.6:  # Tread lugs across the rear tyres.
                for k in range(12):
                    angle = k * 30
                    lug = box(w, 0.08, 0.14, tyre).transformed(place(x, r, z) @ place(rx=angle) @ place(0, r + 0.02, 0))
                    parts.append(lug)
    for x in (-0.45, 0.45):
        lamp = box(0.18, 0.14, 0.05, "#e8dcaa").moved(x, 1.45, 1.88)
        parts.append(lamp)
    for k in range(3):
        parts.append(box(rng.uniform(0.2, 0.5), 0.02, rng.uniform(0.2, 0.5), "#6a4030").moved(rng.uniform(-0.3, 0.3), 1.71, rng.uniform(0.1, 1.5)))
    mesh = merge(*parts).transformed(place(rz=rng.uniform(-2, 2)))
    # Like a wreck's: the body to the top of the bonnet; shots and sight pass through the open cab.
    return Block(mesh, [((0, 0.85, 0), (2.2, 1.7, 3.9))])


def hay_stack(theme: Theme, seed: int) -> Block:
    """Round bales stacked two high and a few square ones, against a side: about 4 m along x, its road side at
    z=0, standing on the pavement."""
    rng = np.random.default_rng(seed)
    parts = []
    for k in range(3):
        parts.append(round_bale().transformed(place(-1.5 + k * 1.5, GROUND, -0.9, ry=90 + rng.uniform(-8, 8))))
    parts.append(round_bale().transformed(place(-0.75, GROUND + 1.3, -0.9, ry=90 + rng.uniform(-8, 8))))
    for k in range(2):
        block = jitter(box(1.0, 0.5, 0.5, shade(HAY, 1.05)), 0.03, seed + k)
        parts.append(block.transformed(place(1.3 - k * 0.2, GROUND + 0.25 + k * 0.5, -0.3, ry=rng.uniform(-10, 10))))
    return Block(merge(*parts), [((0, GROUND + 1.1, -0.9), (4.2, 2.2, 1.6))])


# A street side's farm tokens: kind -> (metres along the side, maker from the token's amount and a seed).
SIDES = {
    "barn": (lambda amount: float(amount), lambda t, amount, seed: barn(t, float(amount), seed)),
    "silo": (lambda amount: 8.0, lambda t, amount, seed: silo(t, float(amount), seed)),
    "farmhouse": (lambda amount: 9.0, lambda t, amount, seed: farmhouse(t, seed)),
    "field": (lambda amount: float(amount), lambda t, amount, seed: field(t, float(amount), seed, "wheat")),
    "crops": (lambda amount: float(amount), lambda t, amount, seed: field(t, float(amount), seed, "crop")),
    "pump": (lambda amount: 4.0, lambda t, amount, seed: wind_pump(t, seed)),
    "hay": (lambda amount: 4.4, lambda t, amount, seed: hay_stack(t, seed)),
}
# The row across the far end of a farm road, 8 m a block: a farmhouse, the barn facing down the road, the silos.
FAR_ROW = ("farmhouse", "barn", "silo")


def far_block(theme: Theme, n: int, seed: int) -> Block:
    kind = FAR_ROW[n]
    if kind == "farmhouse":
        return farmhouse(theme, seed, 8.0)
    return barn(theme, 8.0, seed) if kind == "barn" else silo(theme, 14.0, seed)


def pole(theme: Theme, span: float) -> Block:
    """A wooden utility pole with its crossarm, insulators and a lamp over the road, and the wires on to the next
    pole `span` metres along +x (the block is placed turned, so x runs along the road)."""
    wood = shade(theme.trunk, 1.2)
    top = 7.2
    parts = [tube((0, 0, 0), (0, top, 0), 0.13, 0.1, wood, 6),
             box(0.12, 0.12, 1.8, wood).moved(0, top - 0.5, 0)]
    for z in (-0.75, 0.0, 0.75):
        parts.append(loft([(0, 0.05, 0.05), (0.16, 0.035, 0.035)], sides=6, color="#6a8a7a").moved(0, top - 0.44, z))
    # The lamp on a bracket, hanging towards the road.
    parts += [tube((0, 5.4, 0), (0, 5.6, 1.2), 0.03, color="#2e3236", sides=4),
              loft([(0, 0.2, 0.2), (0.12, 0.05, 0.05)], sides=8, color="#2e3236").transformed(place(0, 5.6, 1.3, rx=180)),
              box(0.2, 0.05, 0.2, "#ffd890").glowing().moved(0, 5.45, 1.3)]
    parts.append(box(0.35, 0.5, 0.25, "#6a6e70").moved(0, top - 1.3, -0.22))  # A transformer.
    for z in (-0.75, 0.75):  # Wires, sagging a little in two straight runs.
        for a, b in ((0.0, 0.5), (0.5, 1.0)):
            y0 = top - 0.28 - (0.35 if a else 0.0)
            y1 = top - 0.28 - (0.35 if b == 0.5 else 0.0)
            parts.append(tube((span * a, y0, z), (span * b, y1, z), 0.012, color="#1e2022", sides=3))
    return Block(merge(*parts), [((0, top / 2, 0), (0.3, top, 0.3))])
