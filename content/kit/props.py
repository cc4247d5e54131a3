"""Props and pick-ups: ammunition, medkits, coins and gems, chests with a lid that opens, the truck, the helicopter
with turning rotors, and the cannon. A prop is parts (name -> mesh, pivot, parent) so that lids, rotors and barrels
move as nodes; colliders are boxes (centre, size) on the root."""

from __future__ import annotations

import math
from dataclasses import dataclass, field

import numpy as np

from .mesh import Mesh, ball, box, extrude, loft, merge, place, tube, wedge
from .palette import AMBER, DANGER, shade
from .skeleton import quat_axis


@dataclass
class PropNode:
    mesh: Mesh | None  # None: an empty node
    pivot: tuple = (0.0, 0.0, 0.0)  # where the node sits in its parent; the mesh is given around it
    parent: str | None = None


@dataclass
class Prop:
    parts: dict  # name -> PropNode; the first is the root
    colliders: list = field(default_factory=list)
    points: dict = field(default_factory=dict)  # name -> (parent part, position)
    clips: list = field(default_factory=list)  # (name, loop, [(part, "rotation", times, quaternions)])


def _spin(axis, period, frames=9):
    times = np.linspace(0, period, frames)
    return times, np.array([quat_axis(axis, 360 * t / period) for t in times])


def ammo_box() -> Prop:
    olive = "#4e5637"
    parts = [box(0.5, 0.28, 0.3, olive, bevel=0.03).moved(0, 0.14, 0), box(0.52, 0.06, 0.32, shade(olive, 0.8)).moved(0, 0.26, 0),
             box(0.2, 0.04, 0.05, "#2a2a2a").moved(0, 0.31, 0), box(0.3, 0.06, 0.01, "#e0b12a").moved(0, 0.15, 0.151)]
    for i in range(4):
        parts.append(tube((-0.09 + i * 0.06, 0.29, 0.1), (-0.09 + i * 0.06, 0.38, 0.1), 0.012, 0.006, "#c8a050", 5))
    return Prop({"AmmoBox": PropNode(merge(*parts))}, [((0, 0.15, 0), (0.5, 0.3, 0.3))])


def medkit() -> Prop:
    parts = [box(0.44, 0.3, 0.16, "#ece8e0", bevel=0.04).moved(0, 0.15, 0), box(0.14, 0.05, 0.04, "#3a3a3a").moved(0, 0.32, 0),
             box(0.2, 0.06, 0.01, DANGER).moved(0, 0.15, 0.081), box(0.06, 0.2, 0.01, DANGER).moved(0, 0.15, 0.081)]
    return Prop({"Medkit": PropNode(merge(*parts))}, [((0, 0.15, 0), (0.44, 0.3, 0.16))])


def coin() -> Prop:
    gold = "#f2b53a"
    parts = [tube((0, 0.25, -0.02), (0, 0.25, 0.02), 0.16, 0.16, gold, 12), tube((0, 0.25, -0.025), (0, 0.25, 0.025), 0.11, 0.11, shade(gold, 1.15), 12)]
    times, quats = _spin((0, 1, 0), 1.5)
    return Prop({"Coin": PropNode(merge(*parts))}, [((0, 0.25, 0), (0.32, 0.32, 0.05))], clips=[("Spin", True, [("Coin", "rotation", times, quats)])])


def gem() -> Prop:
    color = "#4ab8ff"
    top = loft([(0, 0.14, 0.14), (0.06, 0.1, 0.1)], sides=6, color=shade(color, 1.2))
    bottom = loft([(-0.16, 0.0, 0.0), (0, 0.14, 0.14)], sides=6, color=color)
    times, quats = _spin((0, 1, 0), 2.0)
    return Prop({"Gem": PropNode(merge(top, bottom).moved(0, 0.3, 0))}, [((0, 0.3, 0), (0.3, 0.3, 0.3))],
                clips=[("Spin", True, [("Gem", "rotation", times, quats)])])


def grenade_pickup() -> Prop:
    parts = [ball(0.09, 0.11, 0.09, "#4e5637", sides=8, rings=5).moved(0, 0.12, 0), box(0.05, 0.05, 0.05, "#55595e").moved(0, 0.25, 0),
             tube((0.02, 0.26, 0), (0.06, 0.2, 0.04), 0.008, 0.008, "#9aa0a6", 4), loft([(0.23, 0.02, 0.02), (0.27, 0.03, 0.03)], sides=8, color="#c8a050")]
    return Prop({"Grenade": PropNode(merge(*parts))}, [((0, 0.12, 0), (0.2, 0.25, 0.2))])


def armour_pickup() -> Prop:
    vest = "#3a3f33"
    parts = [box(0.5, 0.55, 0.12, vest, bevel=0.06).moved(0, 0.35, 0), box(0.42, 0.12, 0.16, shade(vest, 0.8)).moved(0, 0.15, 0)]
    for i in range(3):
        parts.append(box(0.12, 0.14, 0.06, shade(vest, 0.85), bevel=0.015).moved(-0.14 + i * 0.14, 0.25, 0.08))
    parts.append(box(0.1, 0.05, 0.02, AMBER).moved(0.12, 0.52, 0.065))
    return Prop({"Armour": PropNode(merge(*parts).transformed(place(rx=-10)))}, [((0, 0.3, 0), (0.5, 0.6, 0.2))])


CHEST_LOOKS = {"Wood": ("#8a5a34", "#4a4a4a", "#c8a050"), "Metal": ("#4a5a6a", "#2a2f35", "#4ab8ff"),
               "Gold": ("#6a3a5a", "#e0a83a", "#ffd27a")}


def chest(kind: str) -> Prop:
    body_c, band_c, glow = CHEST_LOOKS[kind]
    w, d, h = 1.0, 0.62, 0.5
    body = [box(w, h, d, body_c, bevel=0.04).moved(0, h / 2, 0)]
    for x in (-0.36, 0.36):
        body.append(box(0.08, h + 0.02, d + 0.02, band_c).moved(x, h / 2, 0))
    body.append(box(w + 0.02, 0.06, d + 0.02, band_c).moved(0, 0.03, 0))
    body.append(box(0.16, 0.16, 0.04, band_c).moved(0, h - 0.05, d / 2 + 0.01))
    body.append(box(0.06, 0.07, 0.02, glow).glowing().moved(0, h - 0.06, d / 2 + 0.035))
    # The lid turns about its back edge: its node sits on the hinge and its mesh lies forward of it.
    lid_profile = extrude([(-d / 2, 0), (d / 2, 0), (d / 2 - 0.06, 0.2), (-d / 2 + 0.06, 0.2)], w, body_c)
    lid = [lid_profile.transformed(place(ry=90)).moved(0, 0, d / 2)]
    for x in (-0.36, 0.36):
        lid.append(extrude([(-d / 2 - 0.01, 0), (d / 2 + 0.01, 0), (d / 2 - 0.05, 0.21), (-d / 2 + 0.05, 0.21)], 0.08, band_c).transformed(place(ry=90)).moved(x, 0, d / 2))
    lid_mesh = merge(*lid)
    times = np.array([0.0, 0.25, 0.45, 0.6])
    angles = [0.0, -75.0, -110.0, -100.0]
    quats = np.array([quat_axis((1, 0, 0), a) for a in angles])
    return Prop({f"Chest_{kind}": PropNode(merge(*body)), "Lid": PropNode(lid_mesh, (0, h, -d / 2), f"Chest_{kind}")},
                [((0, h / 2, 0), (w, h, d))], points={"Loot": (f"Chest_{kind}", (0, h + 0.2, 0))},
                clips=[("Open", False, [("Lid", "rotation", times, quats)])])


def truck() -> Prop:
    """A military truck, 6.5 m long along z."""
    paint, dark, canvas = "#4e5637", "#262a2c", "#6a6a4a"
    parts = [box(2.3, 0.35, 6.4, dark).moved(0, 0.75, 0),
             box(2.3, 1.3, 1.9, paint, bevel=0.15).moved(0, 1.55, 2.05),
             box(2.2, 0.7, 1.4, paint, bevel=0.1).moved(0, 1.25, 2.9 - 0.05),
             box(2.0, 0.6, 0.06, "#1c232a").moved(0, 1.85, 3.01),
             box(1.8, 0.5, 0.08, "#202426").moved(0, 1.05, 3.62),
             box(2.4, 0.9, 4.0, shade(paint, 0.92)).moved(0, 1.4, -1.2)]
    hoops = loft([(0, 1.2, 2.0), (1.1, 1.18, 2.0), (1.5, 0.95, 1.8)], sides=4, square=6, phase=math.pi / 4, color=canvas)
    parts.append(hoops.transformed(place(0, 1.85, -1.2)))
    for x in (-1.05, 1.05):
        for z in (2.2, -0.6, -2.2):
            parts.append(tube((x - 0.15 * np.sign(x), 0.52, z), (x + 0.15 * np.sign(x), 0.52, z), 0.52, 0.52, "#161616", 10))
            parts.append(tube((x + 0.14 * np.sign(x), 0.52, z), (x + 0.17 * np.sign(x), 0.52, z), 0.25, 0.25, "#4a4d40", 8))
        parts.append(box(0.3, 0.2, 0.05, "#f2e6b0").moved(x * 0.75, 1.1, 3.64))
    parts.append(box(0.02, 0.6, 0.6, "#e8e4d8").moved(1.16, 1.6, 2.0))  # A white star panel on the door.
    return Prop({"Truck": PropNode(merge(*parts))}, [((0, 1.4, 0.4), (2.4, 2.8, 6.6))])


def helicopter() -> Prop:
    body_c, dark, glass = "#52624c", "#1e2224", "#2a3a48"
    hull = loft([(-1.6, 0.2, 0.3), (-0.6, 0.75, 0.85), (0.6, 0.8, 0.9), (1.5, 0.55, 0.65), (2.1, 0.1, 0.2)], sides=8, color=body_c)
    hull = hull.transformed(place(0, 1.55, 0.4, rx=90))
    canopy = ball(0.66, 0.52, 0.78, glass, sides=10, rings=5).moved(0, 1.88, 1.35)
    frame_bar = box(0.06, 0.06, 1.3, dark).transformed(place(0, 2.3, 1.3, rx=-22))
    side_windows = [box(0.02, 0.45, 0.6, glass).moved(side * 0.82, 1.8, 0.25) for side in (1, -1)]
    stripe = tube((0, 1.863, -2.4), (0, 1.888, -2.9), 0.245, 0.228, AMBER, 6)  # A band round the boom.
    # Navigation lights at the stabiliser's tips, well away from the door gunner's eye.
    lights = [box(0.08, 0.08, 0.08, color).glowing().moved(x, 2.0, -4.6) for x, color in ((0.84, "#3aff6a"), (-0.84, "#ff3a3a"))]
    boom = tube((0, 1.8, -1.1), (0, 2.0, -5.2), 0.28, 0.12, body_c, 6)
    fin = extrude([(0, 0), (0.5, 0), (0.8, 1.2), (0.45, 1.2)], 0.08, body_c).transformed(place(0, 1.95, -5.1, ry=90))
    stab = box(1.6, 0.06, 0.4, body_c).moved(0, 2.0, -4.6)
    skids = []
    for x in (-0.9, 0.9):
        skids.append(tube((x, 0.12, -1.4), (x, 0.12, 1.8), 0.06, 0.06, dark, 5))
        for z in (-0.8, 0.9):
            skids.append(tube((x, 0.12, z), (x * 0.6, 0.95, z), 0.045, 0.045, dark, 4))
    mast = tube((0, 2.3, 0.1), (0, 2.75, 0.1), 0.12, 0.1, dark, 6)
    door = box(0.02, 0.9, 1.1, shade(body_c, 0.8)).moved(0.86, 1.55, 0.1)
    body = merge(hull, canopy, frame_bar, boom, stripe, fin, stab, mast, door, *side_windows, *lights, *skids)
    # Narrow, pale blades with painted tips: the door gunner's camera rides above the rotor, and a broad dark
    # blade sweeping under the view hides the ground.
    blade = "#7a8082"
    blades = []
    for a in (0, 90):
        blades += [box(7.0, 0.03, 0.09, blade).transformed(place(ry=a))]
        blades += [box(0.35, 0.035, 0.095, AMBER).transformed(place(side * 3.33, 0, 0, ry=0)).transformed(place(ry=a)) for side in (1, -1)]
    rotor = merge(*blades, tube((0, -0.1, 0), (0, 0.08, 0), 0.12, 0.09, blade, 6))
    tail = merge(*[box(0.04, 1.3, 0.16, dark).transformed(place(rx=a)) for a in (0, 90)])
    t1, q1 = _spin((0, 1, 0), 0.16)
    t2, q2 = _spin((1, 0, 0), 0.08)
    # An empty root carries the airframe, so that a shake can rock the airframe while the root flies the route.
    return Prop({"Copter": PropNode(None), "Helicopter": PropNode(body, parent="Copter"),
                 "Rotor": PropNode(rotor, (0, 2.8, 0.1), "Helicopter"),
                 "TailRotor": PropNode(tail, (0.12, 2.55, -5.25), "Helicopter")},
                [((0, 1.4, 0.2), (2.0, 2.4, 4.4)), ((0, 2.0, -3.2), (0.6, 0.6, 4.2))],
                points={"Door": ("Helicopter", (1.2, 0.9, 0.1)), "Gun": ("Helicopter", (0.9, 1.4, 1.0))},
                clips=[("Spin", True, [("Rotor", "rotation", t1, q1), ("TailRotor", "rotation", t2, q2)]),
                       _copter_shake("Shake1", (0, 0, 1), 9), _copter_shake("Shake2", (1, 0, 0), 12)])


COPTER_SHAKE_SECONDS = 0.96  # six turns of the rotor, so the rotors run on without a jump


def _copter_shake(name: str, axis, degrees: float):
    """A boss's hit rocks the helicopter about one axis, dying away, while its rotors keep turning."""
    times = np.linspace(0, COPTER_SHAKE_SECONDS, 49)
    fade = 1 - times / COPTER_SHAKE_SECONDS
    rock = np.array([quat_axis(axis, degrees * f * math.sin(2 * math.pi * 3 * t / COPTER_SHAKE_SECONDS)) for t, f in zip(times, fade)])
    rotor = np.array([quat_axis((0, 1, 0), 360 * t / 0.16) for t in times])
    tail = np.array([quat_axis((1, 0, 0), 360 * t / 0.08) for t in times])
    return (name, False, [("Helicopter", "rotation", times, rock), ("Rotor", "rotation", times, rotor),
                          ("TailRotor", "rotation", times, tail)])


def cannon() -> Prop:
    metal, dark, wheel = "#4a5238", "#2a2d30", "#3a3024"
    base = [box(1.4, 0.25, 1.8, dark, bevel=0.2).moved(0, 0.55, -0.2), tube((0, 0.6, -1.0), (0, 0.15, -2.4), 0.1, 0.08, metal, 6),
            box(0.5, 0.15, 0.3, dark).moved(0, 0.1, -2.4)]
    for x in (-0.85, 0.85):
        base.append(tube((x - 0.1 * np.sign(x), 0.55, 0), (x + 0.1 * np.sign(x), 0.55, 0), 0.55, 0.55, wheel, 10))
        base.append(tube((x + 0.09 * np.sign(x), 0.55, 0), (x + 0.12 * np.sign(x), 0.55, 0), 0.2, 0.2, metal, 8))
    shield = extrude([(-0.9, 0), (0.9, 0), (0.8, 1.0), (-0.8, 1.0)], 0.06, metal).moved(0, 0.7, 0.45)
    gun = merge(tube((0, 0, -0.5), (0, 0, 2.2), 0.12, 0.09, metal, 8), tube((0, 0, 2.1), (0, 0, 2.35), 0.14, 0.14, dark, 8),
                box(0.4, 0.35, 0.8, dark, bevel=0.06).moved(0, 0, -0.3))
    return Prop({"Cannon": PropNode(merge(*base, shield)), "Barrel": PropNode(gun, (0, 1.05, 0.1), "Cannon")},
                [((0, 0.7, -0.3), (2.0, 1.4, 2.6))], points={"Muzzle": ("Barrel", (0, 0, 2.35))})


# The mounted cannon of the stations, in four parts that the template puts on its turning axes: the pedestal, the
# turret that yaws on it, the twin guns that pitch in the turret (their barrel drum spins while firing) and the
# shield that pitches with them. Each part's origin is the pivot it turns about.
CANNON_METAL, CANNON_DARK = "#4a5238", "#25282b"
CANNON_FIRE_SECONDS = 0.3  # one half-turn of the drum: one shot


def cannon_base() -> Prop:
    metal, dark = CANNON_METAL, CANNON_DARK
    parts = [tube((0, 0.0, 0), (0, 0.12, 0), 0.55, 0.5, dark, 10), tube((0, 0.12, 0), (0, 0.92, 0), 0.16, 0.13, metal, 8),
             tube((0, 0.9, 0), (0, 1.0, 0), 0.3, 0.3, dark, 10)]
    for a in (0, 120, 240):
        r = math.radians(a)
        parts.append(tube((0, 0.3, 0), (0.75 * math.sin(r), 0.02, 0.75 * math.cos(r)), 0.05, 0.04, metal, 5))
    return Prop({"CannonBase": PropNode(merge(*parts))}, [((0, 0.5, 0), (0.8, 1.0, 0.8))])


def cannon_turret() -> Prop:
    metal, dark = CANNON_METAL, CANNON_DARK
    parts = [tube((0, 0, 0), (0, 0.12, 0), 0.34, 0.32, metal, 10)]
    for x in (-0.3, 0.3):
        parts.append(box(0.06, 0.5, 0.5, metal, bevel=0.02).moved(x, 0.3, 0.0))
    parts += [box(0.66, 0.06, 0.3, dark).moved(0, 0.1, -0.25),
              tube((-0.22, 0.38, -0.62), (0.22, 0.38, -0.62), 0.025, 0.025, dark, 5)]  # the operator's handlebar
    for x in (-0.2, 0.2):
        parts.append(tube((x, 0.3, -0.2), (x, 0.38, -0.62), 0.025, 0.025, dark, 5))
    return Prop({"CannonTurret": PropNode(merge(*parts))})


def cannon_guns() -> Prop:
    metal, dark = CANNON_METAL, CANNON_DARK
    breech = [box(0.4, 0.3, 0.7, dark, bevel=0.05).moved(0, 0, -0.05),
              box(0.22, 0.26, 0.34, metal, bevel=0.03).moved(0.33, -0.02, -0.05),  # the ammunition box
              tube((0.0, 0.18, -0.15), (0.0, 0.24, 0.2), 0.03, 0.03, dark, 5)]  # a sight rail
    # Bare gunmetal barrels: seen from the gunner's eye they run up from the view's lower edge, and olive paint
    # would sink into the dusk there.
    steel = "#7a8084"
    # The drum and the clamp hug the barrels in the same steel: from the door gunner's eye anything wider or darker
    # reads as a dark blot at the bottom of the view.
    drum = [tube((0, 0, 0), (0, 0, 0.12), 0.13, 0.13, shade(steel, 0.85), 8, smooth=True)]
    for x in (-0.075, 0.075):
        drum += [tube((x, 0, 0.0), (x, 0, 1.55), 0.05, 0.045, steel, 8, smooth=True),
                 tube((x, 0, 1.5), (x, 0, 1.62), 0.06, 0.06, dark, 8)]
    drum.append(tube((0, 0, 0.9), (0, 0, 0.95), 0.13, 0.13, shade(steel, 0.9), 8, smooth=True))  # the barrels' clamp
    times = np.linspace(0, CANNON_FIRE_SECONDS, 7)
    turns = np.array([quat_axis((0, 0, 1), 180 * t / CANNON_FIRE_SECONDS) for t in times])
    return Prop({"CannonGuns": PropNode(merge(*breech)), "Drum": PropNode(merge(*drum), (0, 0, 0.3), "CannonGuns")},
                points={"Muzzle": ("CannonGuns", (0, 0, 1.95)), "Sight": ("CannonGuns", (0, 0.3, -0.4))},
                clips=[("Fire", True, [("Drum", "rotation", times, turns)])])


def cannon_shield() -> Prop:
    metal = CANNON_METAL
    plate = extrude([(-0.6, -0.4), (0.6, -0.4), (0.55, 0.1), (0.12, 0.1), (0.1, 0.0), (-0.1, 0.0), (-0.12, 0.1),
                     (-0.55, 0.1)], 0.05, metal).moved(0, 0.0, 0.55)
    return Prop({"CannonShield": PropNode(plate)})


def open_truck() -> Prop:
    """The convoy's truck with an open bed that a rider and a cannon stand on, 6.5 m long along z; its bed floor is
    at 1.2 m, from 0.2 m to 3.4 m behind the middle. The gunner sees the cab from behind and above, so its back and
    roof carry the detail: a rear window, a roof rack with a spare wheel and a beacon, mirrors and an exhaust stack."""
    paint, dark = "#616b45", "#262a2c"
    parts = [box(2.3, 0.35, 6.4, dark).moved(0, 0.75, 0),
             box(2.3, 1.3, 1.9, paint, bevel=0.15).moved(0, 1.55, 2.05),
             box(2.2, 0.7, 1.4, paint, bevel=0.1).moved(0, 1.25, 2.9 - 0.05),
             box(2.0, 0.6, 0.06, "#1c232a").moved(0, 1.85, 3.01),
             box(1.8, 0.5, 0.08, "#202426").moved(0, 1.05, 3.62),
             box(2.4, 0.25, 4.0, shade(paint, 0.92)).moved(0, 1.07, -1.2)]
    for x in (-1.17, 1.17):
        parts.append(box(0.06, 0.4, 4.0, shade(paint, 0.85)).moved(x, 1.4, -1.2))
    parts.append(box(2.4, 0.4, 0.06, shade(paint, 0.85)).moved(0, 1.4, -3.17))
    for x in (-1.05, 1.05):
        for z in (2.2, -0.6, -2.2):
            parts.append(tube((x - 0.15 * np.sign(x), 0.52, z), (x + 0.15 * np.sign(x), 0.52, z), 0.52, 0.52, "#161616", 10))
            parts.append(tube((x + 0.14 * np.sign(x), 0.52, z), (x + 0.17 * np.sign(x), 0.52, z), 0.25, 0.25, "#4a4d40", 8))
        parts.append(box(0.3, 0.2, 0.05, "#f2e6b0").moved(x * 0.75, 1.1, 3.64))
    parts += _cab_back_and_roof(paint, dark)
    return Prop({"Truck_Open": PropNode(merge(*parts))}, [((0, 1.0, 0.4), (2.4, 2.0, 6.6))])


def _cab_back_and_roof(paint, dark) -> list:
    """What the cab shows to the bed: the cab spans z 1.1 to 3.0 and rises to 2.2 m."""
    glass, steel, rubber = "#3a4c5c", "#8a8e88", "#1a1a1a"
    back_z, roof_y = 1.1, 2.2
    parts = [box(1.5, 0.42, 0.03, glass).moved(0, 1.85, back_z - 0.01),  # the rear window in its frame
             box(1.62, 0.05, 0.04, dark).moved(0, 2.08, back_z - 0.02), box(1.62, 0.05, 0.04, dark).moved(0, 1.62, back_z - 0.02),
             box(2.1, 0.04, 1.7, shade(paint, 1.18)).moved(0, roof_y + 0.02, 2.05),  # a paler roof panel
             box(0.08, 1.28, 0.08, shade(paint, 0.7)).moved(1.12, 1.55, back_z + 0.02),
             box(0.08, 1.28, 0.08, shade(paint, 0.7)).moved(-1.12, 1.55, back_z + 0.02)]
    for x in (-0.85, 0.85):  # the roof rack: rails on short legs, with cross bars
        parts.append(tube((x, roof_y + 0.16, 1.25), (x, roof_y + 0.16, 2.85), 0.025, color=steel, sides=6))
        for z in (1.3, 2.8):
            parts.append(tube((x, roof_y, z), (x, roof_y + 0.16, z), 0.02, color=steel, sides=4))
    for z in (1.6, 2.1, 2.6):
        parts.append(tube((-0.85, roof_y + 0.16, z), (0.85, roof_y + 0.16, z), 0.02, color=steel, sides=4))
    parts.append(tube((0.25, roof_y + 0.18, 2.2), (0.25, roof_y + 0.42, 2.2), 0.42, color=rubber, sides=12))  # spare wheel
    parts.append(tube((0.25, roof_y + 0.18, 2.2), (0.25, roof_y + 0.43, 2.2), 0.2, color="#4a4d40", sides=8))
    parts.append(box(0.36, 0.28, 0.2, "#8e2e24", bevel=0.02).moved(-0.5, roof_y + 0.32, 1.7))  # a strapped jerrycan
    parts.append(tube((-0.6, roof_y + 0.04, 2.7), (-0.6, roof_y + 0.2, 2.7), 0.1, 0.08, dark, 8))  # the beacon
    parts.append(ball(0.1, 0.08, 0.1, AMBER, sides=8, rings=3).glowing().moved(-0.6, roof_y + 0.26, 2.7))
    for side in (-1, 1):  # mirrors on their arms, standing out past the cab's sides
        parts.append(tube((side * 1.15, 1.95, 2.9), (side * 1.42, 2.0, 2.9), 0.018, color=dark, sides=4))
        parts.append(box(0.05, 0.32, 0.2, dark).moved(side * 1.44, 1.95, 2.88))
    parts.append(tube((1.05, 0.95, 1.25), (1.05, 2.55, 1.25), 0.06, color=steel, sides=8))  # the exhaust stack
    parts.append(tube((1.05, 2.55, 1.25), (1.05, 2.62, 1.25), 0.07, color=rubber, sides=8))
    return parts


def sniper_round() -> Prop:
    """The decisive sniper shot's bullet, 8 cm long along +z, with a pale trail behind it; its Flight clip turns it
    once about its length and lasts as long as the shot's flight."""
    brass, tip = "#c8a050", "#8a6a3a"
    body = merge(tube((0, 0, -0.03), (0, 0, 0.03), 0.008, 0.008, brass, 8), tube((0, 0, 0.03), (0, 0, 0.05), 0.008, 0.002, tip, 8))
    trail = tube((0, 0, -0.03), (0, 0, -0.6), 0.006, 0.0, "#e8e4d8", 6).glowing()
    times = np.linspace(0, SNIPER_FLIGHT_SECONDS, 9)
    turns = np.array([quat_axis((0, 0, 1), 360 * t / SNIPER_FLIGHT_SECONDS) for t in times])
    return Prop({"SniperRound": PropNode(merge(body, trail))}, clips=[("Flight", False, [("SniperRound", "rotation", times, turns)])])


SNIPER_FLIGHT_SECONDS = 1.5


def knife() -> Prop:
    """A combat knife held by its grip at the origin, the blade along +z: the Scout's, shown when the gun is not."""
    steel, grip = "#b8bcc2", "#2a2824"
    parts = [box(0.028, 0.03, 0.11, grip, bevel=0.008).moved(0, 0, 0.0), box(0.06, 0.012, 0.012, "#55595e").moved(0, 0, 0.06),
             wedge(0.004, 0.028, 0.16, steel).moved(0, -0.012, 0.145)]
    return Prop({"Knife": PropNode(merge(*parts))})


def hand_weapon(kind: str) -> Prop:
    """What a darove picks up off the street to swing: held by the grip at the origin, the striking end along +z."""
    rust, wood, steel, tape = "#6a4a34", "#7a5a3a", "#8c9096", "#2a2622"
    if kind == "Pipe":
        parts = [tube((0, 0, -0.08), (0, 0, 0.62), 0.022, color=rust, sides=7),
                 tube((0, 0, 0.6), (0, 0, 0.7), 0.034, color="#5a3e2c", sides=7)]
    elif kind == "Plank":
        parts = [box(0.03, 0.035, 0.2, tape).moved(0, 0, 0.02), box(0.09, 0.025, 0.55, wood).moved(0, 0, 0.38),
                 box(0.012, 0.05, 0.012, steel).moved(0.03, 0.02, 0.55)]
    elif kind == "Bat":
        # Swept up y, then laid along +z.
        parts = [loft([(-0.08, 0.022, 0.022), (0.2, 0.024, 0.024), (0.5, 0.038, 0.038), (0.72, 0.042, 0.042)],
                      color="#9a7a4e", sides=8).transformed(place(rx=90))]
    elif kind == "Cleaver":
        parts = [box(0.026, 0.03, 0.13, tape, bevel=0.006), box(0.008, 0.11, 0.2, steel).moved(0, -0.03, 0.2)]
    else:  # Crowbar
        parts = [tube((0, 0, -0.05), (0, 0, 0.6), 0.014, color="#8a2a22", sides=6),
                 tube((0, 0, 0.6), (0, 0.06, 0.68), 0.014, color="#8a2a22", sides=6)]
    return Prop({kind: PropNode(merge(*parts))})


def clamp() -> Prop:
    """The saw boss's thrown clamp trap: a toothed steel ring on a base plate, jaws open."""
    steel, rust = "#8c9096", "#6a4a34"
    parts = [tube((0, 0.0, 0), (0, 0.04, 0), 0.24, 0.24, color=shade(steel, 0.7), sides=10),
             box(0.12, 0.05, 0.12, rust).moved(0, 0.06, 0)]
    for i in range(10):
        a = 2 * math.pi * i / 10
        x, z = 0.22 * math.cos(a), 0.22 * math.sin(a)
        parts.append(wedge(0.03, 0.04, 0.12, steel).transformed(place(rx=-90)).moved(x, 0.1, z))
    return Prop({"Clamp": PropNode(merge(*parts))}, [((0, 0.08, 0), (0.5, 0.16, 0.5))])


def rubble() -> Prop:
    """A slab of concrete with rebar: what falls round the big saw when it slams the ground."""
    from .place import jitter

    concrete, tar, rebar = "#7a7670", "#34363a", "#6a3a2a"
    slab = merge(jitter(box(0.66, 0.26, 0.48, concrete), 0.035, 11).moved(0, -0.03, 0),
                 jitter(box(0.62, 0.07, 0.44, tar), 0.02, 12).moved(0, 0.13, 0))  # The road's top on its bed.
    parts = [slab.transformed(place(rx=8, ry=20)),
             jitter(box(0.2, 0.14, 0.16, shade(concrete, 0.9)), 0.03, 13).transformed(place(0.3, -0.1, 0.22, ry=35, rz=20)),
             jitter(box(0.14, 0.1, 0.12, shade(concrete, 1.1)), 0.03, 14).transformed(place(-0.32, -0.12, -0.2, ry=-20, rx=15))]
    for (x0, z0), (x1, y1, z1) in (((-0.2, -0.1), (0.1, 0.45, 0.2)), ((0.15, -0.05), (0.38, 0.3, 0.02))):  # Bent rebar.
        parts.append(tube((x0, 0.05, z0), ((x0 + x1) / 2, 0.25, (z0 + z1) / 2), 0.015, color=rebar, sides=5))
        parts.append(tube(((x0 + x1) / 2, 0.25, (z0 + z1) / 2), (x1, y1, z1), 0.015, color=rebar, sides=5))
    return Prop({"Rubble": PropNode(merge(*parts))}, [((0, 0, 0), (0.7, 0.4, 0.6))])


def boulder() -> Prop:
    """A lump of road and earth the huge boss hurls at the helicopter."""
    parts = [ball(0.7, color="#5a5246", sides=6), box(0.9, 0.2, 0.7, "#3a3a3c").transformed(place(rx=25, rz=15)).moved(0.1, 0.35, 0)]
    return Prop({"Boulder": PropNode(merge(*parts))}, [((0, 0, 0), (1.4, 1.4, 1.4))])


HAND_WEAPONS = ("Pipe", "Plank", "Bat", "Cleaver", "Crowbar")

PROPS = {"AmmoBox": ammo_box, "Medkit": medkit, "Coin": coin, "Gem": gem, "Grenade": grenade_pickup,
         "Armour": armour_pickup, "Chest_Wood": lambda: chest("Wood"), "Chest_Metal": lambda: chest("Metal"),
         "Chest_Gold": lambda: chest("Gold"), "Truck": truck, "Helicopter": helicopter, "Cannon": cannon,
         "CannonBase": cannon_base, "CannonTurret": cannon_turret, "CannonGuns": cannon_guns,
         "CannonShield": cannon_shield, "Truck_Open": open_truck, "SniperRound": sniper_round,
         "Knife": knife, "Clamp": clamp, "Rubble": rubble, "Boulder": boulder,
         **{name: (lambda name=name: hand_weapon(name)) for name in HAND_WEAPONS}}
PICKUPS = ("AmmoBox", "Medkit", "Coin", "Gem", "Grenade", "Armour")
