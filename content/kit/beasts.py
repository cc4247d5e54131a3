"""Rigs that are not people: four-legged animals (the infected dog and the pets), the crow, and the walking machine.

Each rig is a Skeleton with its own bone names, a mesh bound to it, and clips made with the same pose tools as the
humanoid's (kit/clip.py); four-legged gaits plant every paw.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import numpy as np

from .clip import Clip, add, ease_in, ease_in_out, ease_out, keyed, linear, smooth
from .mesh import Mesh, ball, box, extrude, loft, merge, place, rotation, tube, wedge
from .palette import shade
from .skeleton import Skeleton


def rig(table: list) -> Skeleton:
    """A skeleton from [(name, parent name or None, offset), ...]."""
    names = [row[0] for row in table]
    parents = [-1 if row[1] is None else names.index(row[1]) for row in table]
    return Skeleton(names, parents, np.array([row[2] for row in table], float))


def bound(mesh: Mesh, skeleton: Skeleton, bone: str) -> Mesh:
    return mesh.bone(skeleton.index(bone))


def along_z(rings, sides=8, color="#808080", square=2.3) -> Mesh:
    """A loft whose axis runs along +z instead of +y (rings give z, half-width, half-height)."""
    return loft([(z, rx, ry) for z, rx, ry, *_ in rings], sides=sides, color=color, square=square).transformed(rotation(x=90))


# Four legs ----------------------------------------------------------------------------------------------------------


@dataclass(frozen=True)
class Beast:
    """A four-legged animal's size and coat."""

    size: float = 1.0  # shoulder height against a 0.6 m dog
    length: float = 1.0
    coat: str = "#5a5048"
    belly: str = "#7a6a5a"
    eyes: str = "#ff5a3a"
    ears: str = "pointed"  # pointed, floppy
    tail: float = 1.0
    snout: float = 1.0
    collar: str = ""
    mangy: bool = False


LEGS = ("FrontLeft", "FrontRight", "BackLeft", "BackRight")


def quadruped(b: Beast) -> Skeleton:
    s, L = b.size, b.length
    return rig([
        ("Hips", None, (0, 0.44 * s, -0.28 * s * L)),
        ("Spine", "Hips", (0, 0.02 * s, 0.26 * s * L)), ("Chest", "Spine", (0, 0.02 * s, 0.24 * s * L)),
        ("Neck", "Chest", (0, 0.06 * s, 0.12 * s)), ("Head", "Neck", (0, 0.09 * s, 0.08 * s)),
        ("Jaw", "Head", (0, -0.03 * s, 0.05 * s)),
        ("Tail", "Hips", (0, 0.04 * s, -0.1 * s)), ("TailTip", "Tail", (0, 0.02 * s, -0.22 * s * b.tail)),
        ("FrontLeftUpper", "Chest", (0.09 * s, -0.08 * s, 0.02 * s)), ("FrontLeftLower", "FrontLeftUpper", (0, -0.17 * s, -0.01 * s)),
        ("FrontLeftPaw", "FrontLeftLower", (0, -0.16 * s, 0.005 * s)),
        ("FrontRightUpper", "Chest", (-0.09 * s, -0.08 * s, 0.02 * s)), ("FrontRightLower", "FrontRightUpper", (0, -0.17 * s, -0.01 * s)),
        ("FrontRightPaw", "FrontRightLower", (0, -0.16 * s, 0.005 * s)),
        ("BackLeftUpper", "Hips", (0.085 * s, -0.04 * s, 0.0)), ("BackLeftLower", "BackLeftUpper", (0, -0.18 * s, 0.04 * s)),
        ("BackLeftPaw", "BackLeftLower", (0, -0.16 * s, -0.05 * s)),
        ("BackRightUpper", "Hips", (-0.085 * s, -0.04 * s, 0.0)), ("BackRightLower", "BackRightUpper", (0, -0.18 * s, 0.04 * s)),
        ("BackRightPaw", "BackRightLower", (0, -0.16 * s, -0.05 * s)),
    ])


def quadruped_mesh(b: Beast, k: Skeleton) -> Mesh:
    s = b.size
    p = k.rest_positions()
    at = lambda name: p[k.index(name)]  # noqa: E731
    coat, belly = b.coat, b.belly
    parts = []
    hips, chest = at("Hips"), at("Chest")
    rear = along_z([(0, 0.1 * s, 0.11 * s), (0.14 * s, 0.115 * s, 0.13 * s), (0.3 * s * b.length, 0.11 * s, 0.13 * s)], color=coat)
    parts.append(bound(rear.moved(hips[0], hips[1] + 0.02 * s, hips[2] - 0.1 * s), k, "Hips"))
    front = along_z([(0, 0.11 * s, 0.13 * s), (0.16 * s, 0.125 * s, 0.16 * s), (0.28 * s, 0.1 * s, 0.13 * s)], color=coat)
    parts.append(bound(front.moved(chest[0], chest[1] - 0.01 * s, chest[2] - 0.16 * s), k, "Chest"))
    parts.append(bound(box(0.15 * s, 0.05 * s, 0.3 * s, belly).moved(chest[0], chest[1] - 0.12 * s, chest[2] - 0.1 * s), k, "Chest"))
    if b.mangy:
        rng = np.random.default_rng(4)
        for i in range(6):
            spot = box(0.05 * s, 0.01 * s, 0.06 * s, "#8a4a40").transformed(place(rng.uniform(-0.06, 0.06) * s, 0, 0, rz=rng.uniform(-30, 30)))
            parts.append(bound(spot.moved(chest[0], chest[1] + 0.135 * s, chest[2] - 0.3 * s + i * 0.08 * s), k, "Chest" if i > 2 else "Hips"))
        for i in range(4):  # Ribs showing.
            parts.append(bound(box(0.232 * s, 0.015 * s, 0.015 * s, "#b8ac98").moved(chest[0], chest[1] - 0.02 * s, chest[2] - 0.02 * s - i * 0.045 * s), k, "Chest"))
    neck, head, jaw = at("Neck"), at("Head"), at("Jaw")
    parts.append(bound(tube(neck + (0, -0.04 * s, -0.03 * s), head + (0, 0.0, 0.0), 0.07 * s, 0.06 * s, coat, 6), k, "Neck"))
    skull = box(0.13 * s, 0.11 * s, 0.13 * s, coat, bevel=0.025 * s).moved(*(head + (0, 0.02 * s, 0.0)))
    snout = box(0.075 * s, 0.05 * s, 0.12 * s * b.snout, shade(coat, 1.1), bevel=0.012 * s).moved(*(head + (0, 0.0, 0.1 * s * b.snout)))
    nose = box(0.035 * s, 0.03 * s, 0.02 * s, "#141414").moved(*(head + (0, 0.01 * s, 0.165 * s * b.snout)))
    parts += [bound(m, k, "Head") for m in (skull, snout, nose)]
    for side in (1, -1):
        eye = box(0.018 * s, 0.018 * s, 0.01 * s, b.eyes).moved(*(head + (side * 0.042 * s, 0.04 * s, 0.066 * s)))
        if b.mangy:  # The infected's eyes shine.
            eye.glowing()
        parts.append(bound(eye, k, "Head"))
        if b.ears == "pointed":
            ear = loft([(0, 0.025 * s, 0.012 * s), (0.08 * s, 0, 0)], sides=4, color=shade(coat, 0.85)).transformed(place(rz=-side * 15))
        else:
            ear = box(0.03 * s, 0.09 * s, 0.05 * s, shade(coat, 0.8)).transformed(place(0, -0.03 * s, 0, rz=side * 20))
        parts.append(bound(ear.moved(*(head + (side * 0.045 * s, 0.07 * s, -0.02 * s))), k, "Head"))
    lower = box(0.065 * s, 0.025 * s, 0.11 * s * b.snout, shade(coat, 0.9)).moved(*(jaw + (0, -0.005 * s, 0.05 * s * b.snout)))
    parts.append(bound(lower, k, "Jaw"))
    if b.mangy:
        teeth = box(0.06 * s, 0.015 * s, 0.08 * s * b.snout, "#e8e0c8").moved(*(jaw + (0, 0.015 * s, 0.06 * s * b.snout)))
        parts.append(bound(teeth, k, "Jaw"))
    if b.collar:
        parts.append(bound(loft([(0, 0.075 * s, 0.075 * s), (0.025 * s, 0.075 * s, 0.075 * s)], sides=8, color=b.collar).transformed(place(rx=-50)).moved(*(neck + (0, 0.01 * s, 0.02 * s))), k, "Neck"))
    tail, tip = at("Tail"), at("TailTip")
    parts.append(bound(tube(tail, tip, 0.03 * s, 0.015 * s, coat, 5), k, "Tail"))
    for leg in LEGS:
        upper, lower_j, paw = at(leg + "Upper"), at(leg + "Lower"), at(leg + "Paw")
        thick = 0.06 if leg.startswith("Back") else 0.05
        parts.append(bound(tube(upper + (0, 0.05 * s, 0), lower_j, thick * s * 1.2, thick * s * 0.8, coat, 6), k, leg + "Upper"))
        parts.append(bound(tube(lower_j, paw, thick * s * 0.7, thick * s * 0.55, shade(coat, 0.95), 5), k, leg + "Lower"))
        parts.append(bound(box(0.05 * s, 0.035 * s, 0.07 * s, shade(coat, 0.7), bevel=0.01 * s).moved(*(paw + (0, -0.03 * s, 0.015 * s))), k, leg + "Paw"))
    return merge(*parts)


def quadruped_clips(b: Beast, k: Skeleton) -> list:
    s = b.size
    p = k.rest_positions()
    paw_y = p[k.index("FrontLeftPaw")][1]

    def gait(speed, period, stance, lift, phases, bob, lean=0.0, spine=0.0):
        def sample(t):
            phase = (t / period) % 1.0
            pose = {}
            for leg, offset in zip(LEGS, phases):
                ph = (phase + offset) % 1.0
                stride = speed * period * stance
                rest = p[k.index(leg + "Paw")]
                if ph < stance:
                    z, y = stride * (0.5 - ph / stance), paw_y
                else:
                    u = (ph - stance) / (1 - stance)
                    z, y = stride * (smooth(u) - 0.5), paw_y + lift * s * math.sin(math.pi * u)
                pole = (0, 0, -1.0) if leg.startswith("Front") else (0, 0, 1.0)
                pose["ik:" + leg + "Paw"] = (np.array([rest[0], y, rest[2] + z]), None, pole, pole)
            wave = math.cos(4 * math.pi * phase)
            pose["root"] = (0, bob * s * wave, 0)
            pose["Hips"] = (lean + spine * math.sin(2 * math.pi * phase), 0, 0)
            pose["Spine"] = (-spine * math.sin(2 * math.pi * phase), 0, 0)
            pose["Neck"] = (-10, 0, 0)
            pose["Head"] = (10 + 4 * wave, 0, 0)
            pose["Tail"] = (-20, 15 * math.sin(2 * math.pi * phase), 0)
            return pose
        return sample

    stand_phases = (0, 0, 0, 0)
    idle_base = gait(0.0, 1.0, 1.0, 0.0, stand_phases, 0.0)

    def idle(t):
        pose = idle_base(0.0)
        b_ = math.sin(2 * math.pi * t / 2.0)
        pose["root"] = (0, 0.004 * s * b_, 0)
        pose["Tail"] = (-25, 30 * math.sin(2 * math.pi * t / 0.5), 0)
        pose["Head"] = (6 * b_, 12 * math.sin(2 * math.pi * t / 4.0), 0)
        pose["Jaw"] = (8 + 6 * max(0, b_), 0, 0)
        return pose

    walk = gait(1.2 * s, 0.9, 0.65, 0.06, (0.0, 0.5, 0.75, 0.25), 0.01)
    run = gait(6.0 * s, 0.45, 0.3, 0.12, (0.0, 0.1, 0.5, 0.6), 0.03, spine=10)
    stand = idle_base(0.0)
    crouch = add(stand, {"root": (0, -0.08 * s, -0.05 * s), "Hips": (-8, 0, 0), "Neck": (10, 0, 0), "Head": (-10, 0, 0), "Jaw": (20, 0, 0)})
    lunge = add(stand, {"root": (0, 0.05 * s, 0.25 * s), "Hips": (8, 0, 0), "Neck": (-20, 0, 0), "Head": (-10, 0, 0), "Jaw": (35, 0, 0)})
    for leg in ("FrontLeft", "FrontRight"):
        target, rot, pole, rest_pole = lunge["ik:" + leg + "Paw"]
        lunge["ik:" + leg + "Paw"] = (target + np.array([0, 0.15 * s, 0.25 * s]), rot, pole, rest_pole)
    attack = keyed([(0.0, stand, linear), (0.35, crouch, ease_out), (0.5, lunge, ease_in), (0.7, lunge, linear), (1.0, stand, ease_in_out)])
    hit = add(stand, {"Hips": (0, 0, 8), "Neck": (20, 20, 0), "Head": (10, 0, 0), "Jaw": (20, 0, 0)})
    hurt = keyed([(0.0, stand, linear), (0.08, hit, ease_out), (0.4, stand, ease_in_out)])
    lying = {"root": (0, -(p[0][1] - 0.14 * s), 0), "Hips": (0, 0, 88), "Neck": (0, -20, 0), "Head": (20, -10, 0), "Jaw": (25, 0, 0),
             "FrontLeftUpper": (-20, 0, 10), "FrontRightUpper": (-30, 0, 0), "BackLeftUpper": (20, 0, 10), "BackRightUpper": (35, 0, 0),
             "Tail": (0, -30, 0)}
    death = keyed([(0.0, stand, linear), (0.2, add(crouch, {"Hips": (0, 0, 20)}), ease_out), (0.6, lying, ease_in), (0.9, lying, linear)])
    sit_pose = dict(stand)
    hind = {"root": (0, -0.19 * s, -0.08 * s), "Hips": (-42, 0, 0), "Spine": (-6, 0, 0), "Neck": (-12, 0, 0), "Head": (20, 0, 0),
            "Tail": (20, 0, 0), "BackLeftUpper": (-70, 0, 6), "BackRightUpper": (-70, 0, -6), "BackLeftLower": (120, 0, 0),
            "BackRightLower": (120, 0, 0), "BackLeftPaw": (-50, 0, 0), "BackRightPaw": (-50, 0, 0)}
    sit_pose = {k: v for k, v in sit_pose.items() if not k.startswith("ik:Back")}
    sit_pose.update(hind)

    def sit(t):
        b_ = math.sin(2 * math.pi * t / 2.5)
        return add(sit_pose, {"Head": (3 * b_, 10 * math.sin(2 * math.pi * t / 5.0), 0), "Tail": (0, 20 * math.sin(2 * math.pi * t / 0.6), 0)})

    return [Clip("Idle", 2.0, idle, loop=True), Clip("Sit", 2.5, sit, loop=True), Clip("Walk", 0.9, walk, loop=True, speed=1.2 * s),
            Clip("Run", 0.45, run, loop=True, speed=6.0 * s), Clip("Attack", 1.0, attack, events=[(0.5, "Hit")]),
            Clip("Hurt", 0.4, hurt), Clip("Death", 0.9, death)]


# The crow -----------------------------------------------------------------------------------------------------------


def crow_rig() -> Skeleton:
    return rig([("Body", None, (0, 0.16, 0)), ("Neck", "Body", (0, 0.04, 0.08)), ("Head", "Neck", (0, 0.04, 0.03)),
                ("Jaw", "Head", (0, -0.005, 0.03)), ("LeftWing", "Body", (0.05, 0.03, 0.02)),
                ("LeftWingTip", "LeftWing", (0.18, 0, -0.02)), ("RightWing", "Body", (-0.05, 0.03, 0.02)),
                ("RightWingTip", "RightWing", (-0.18, 0, -0.02)), ("Tail", "Body", (0, 0.0, -0.1)),
                ("LeftLeg", "Body", (0.025, -0.06, 0.0)), ("RightLeg", "Body", (-0.025, -0.06, 0.0))])


def crow_mesh(k: Skeleton, eyes="#ff4a3a") -> Mesh:
    p = k.rest_positions()
    at = lambda name: p[k.index(name)]  # noqa: E731
    black, sheen = "#1b1d22", "#2a3040"
    parts = [bound(along_z([(-0.09, 0.035, 0.04), (0.0, 0.055, 0.06), (0.1, 0.035, 0.045)], color=black).moved(*at("Body")), k, "Body"),
             bound(ball(0.038, 0.036, 0.042, sheen, sides=6, rings=4).moved(*at("Head")), k, "Head"),
             bound(loft([(0, 0.012, 0.01), (0.055, 0, 0)], sides=4, color="#3a3a3a").transformed(place(rx=90)).moved(*(at("Head") + (0, 0.005, 0.03))), k, "Head"),
             bound(loft([(0, 0.01, 0.006), (0.045, 0, 0)], sides=4, color="#2a2a2a").transformed(place(rx=90)).moved(*(at("Jaw") + (0, -0.004, 0.0))), k, "Jaw"),
             bound(tube(at("Body") + (0, 0.02, 0.06), at("Head"), 0.03, 0.03, black, 5), k, "Neck")]
    for side in (1, -1):
        parts.append(bound(box(0.01, 0.01, 0.008, eyes).glowing().moved(*(at("Head") + (side * 0.03, 0.012, 0.018))), k, "Head"))
        name = "Left" if side > 0 else "Right"
        wing = extrude([(0, -0.05), (0.19, -0.06), (0.19, 0.01), (0, 0.04)], 0.012, black).transformed(place(rx=90))
        parts.append(bound(wing.transformed(np.diag([side, 1, 1, 1])).moved(*at(name + "Wing")), k, name + "Wing"))
        tip = extrude([(0, -0.06), (0.2, -0.12), (0.17, 0.0), (0, 0.01)], 0.008, sheen).transformed(place(rx=90))
        parts.append(bound(tip.transformed(np.diag([side, 1, 1, 1])).moved(*at(name + "WingTip")), k, name + "WingTip"))
        parts.append(bound(tube(at(name + "Leg"), at(name + "Leg") + (0, -0.09, 0.01), 0.006, 0.005, "#4a4a4a", 4), k, name + "Leg"))
    tail = extrude([(-0.05, 0), (0.05, 0), (0.03, -0.13), (-0.03, -0.13)], 0.01, black).transformed(place(rx=90))
    parts.append(bound(tail.moved(*at("Tail")), k, "Tail"))
    return merge(*parts)


def crow_clips(k: Skeleton) -> list:
    """Flying clips keep the body near its rest height: the game flies the crow, the clip only flaps."""
    def fly(t):
        a = math.sin(2 * math.pi * t / 0.36)
        return {"root": (0, 0.04 * a, 0), "Body": (-6, 0, 0), "LeftWing": (0, 0, 50 * a), "RightWing": (0, 0, -50 * a),
                "LeftWingTip": (0, 0, 25 * math.sin(2 * math.pi * t / 0.36 - 0.8)),
                "RightWingTip": (0, 0, -25 * math.sin(2 * math.pi * t / 0.36 - 0.8)), "LeftLeg": (60, 0, 0), "RightLeg": (60, 0, 0),
                "Tail": (-8 * a, 0, 0), "Head": (6, 0, 0)}

    ground = {"LeftWing": (0, 40, -70), "RightWing": (0, -40, 70), "LeftWingTip": (0, 20, -20), "RightWingTip": (0, -20, 20),
              "Tail": (15, 0, 0)}

    def idle(t):
        peck = max(0.0, math.sin(2 * math.pi * t / 1.5)) ** 4
        return add(ground, {"Neck": (50 * peck, 0, 0), "Head": (20 * peck, 20 * math.sin(2 * math.pi * t / 3), 0), "Jaw": (15 * peck, 0, 0)})

    dive = {"root": (0, -0.05, 0.3), "Body": (25, 0, 0), "LeftWing": (0, 40, 20), "RightWing": (0, -40, -20),
            "LeftLeg": (-40, 0, 0), "RightLeg": (-40, 0, 0), "Jaw": (30, 0, 0), "Head": (-20, 0, 0)}
    attack = keyed([(0.0, fly(0.0), linear), (0.25, dive, ease_in), (0.45, dive, linear), (0.8, fly(0.0), ease_out)])
    dead = {"root": (0, -0.08, 0), "Body": (0, 30, 170), "LeftWing": (0, 10, -15), "RightWing": (0, -20, 25),
            "LeftLeg": (-30, 0, 0), "RightLeg": (-60, 0, 0), "Jaw": (20, 0, 0), "Head": (10, 40, 0)}
    death = keyed([(0.0, idle(0.0), linear), (0.25, dict(dead, root=(0, 0.1, 0)), ease_out), (0.5, dead, ease_in)])
    return [Clip("Idle", 3.0, idle, loop=True), Clip("Fly", 0.36, fly, loop=True, speed=6.0),
            Clip("Attack", 0.8, attack, events=[(0.4, "Hit")]), Clip("Death", 0.5, death)]


# The walking machine ------------------------------------------------------------------------------------------------


def machine_rig() -> Skeleton:
    return rig([("Hips", None, (0, 1.9, 0)), ("Body", "Hips", (0, 0.35, 0)), ("Turret", "Body", (0, 0.75, 0.1)),
                ("LeftGun", "Turret", (1.05, 0.05, 0.4)), ("RightGun", "Turret", (-1.05, 0.05, 0.4)),
                ("LeftUpperLeg", "Hips", (0.65, -0.1, 0)), ("LeftLowerLeg", "LeftUpperLeg", (0.05, -0.85, -0.35)),
                ("LeftFoot", "LeftLowerLeg", (0.0, -0.8, 0.3)),
                ("RightUpperLeg", "Hips", (-0.65, -0.1, 0)), ("RightLowerLeg", "RightUpperLeg", (-0.05, -0.85, -0.35)),
                ("RightFoot", "RightLowerLeg", (0.0, -0.8, 0.3))])


def machine_mesh(k: Skeleton) -> Mesh:
    p = k.rest_positions()
    at = lambda name: p[k.index(name)]  # noqa: E731
    armour, dark, hazard, glow = "#6a6e5a", "#2a2d30", "#e0b12a", "#ff4a2a"
    parts = [bound(box(1.1, 0.5, 0.9, dark, bevel=0.12).moved(*at("Hips")), k, "Hips"),
             bound(box(1.6, 0.9, 1.3, armour, bevel=0.25).moved(*(at("Body") + (0, 0.2, 0))), k, "Body"),
             bound(box(1.3, 0.2, 1.1, shade(armour, 0.8), bevel=0.2).moved(*(at("Body") + (0, 0.7, 0))), k, "Body"),
             bound(box(1.2, 0.6, 1.3, armour, bevel=0.25).moved(*(at("Turret") + (0, 0.25, 0.05))), k, "Turret"),
             bound(box(0.7, 0.16, 0.05, glow).glowing().moved(*(at("Turret") + (0, 0.3, 0.71))), k, "Turret"),
             bound(box(1.25, 0.12, 0.06, hazard).moved(*(at("Body") + (0, -0.15, 0.66))), k, "Body")]
    for i in range(5):  # Hazard stripes.
        parts.append(bound(box(0.1, 0.13, 0.07, "#1a1a1a").transformed(place(-0.5 + i * 0.25, 0, 0, rz=35)).moved(*(at("Body") + (0, -0.15, 0.665))), k, "Body"))
    for side, name in ((1, "LeftGun"), (-1, "RightGun")):
        gun = at(name)
        parts.append(bound(box(0.35, 0.4, 0.9, dark, bevel=0.08).moved(*gun), k, name))
        for dx in (-0.08, 0.08):
            parts.append(bound(tube(gun + (dx, 0.05, 0.4), gun + (dx, 0.05, 1.1), 0.05, 0.05, "#3a3d40", 6), k, name))
        parts.append(bound(box(0.4, 0.28, 0.4, armour, bevel=0.06).moved(*(gun + (0, 0.32, -0.1))), k, name))
        parts.append(bound(tube(at("Body") + (side * 0.4, 0.6, -0.5), at("Body") + (side * 0.4, 1.3, -0.7), 0.09, 0.07, dark, 6), k, "Body"))
    for side in ("Left", "Right"):
        up, low, foot = at(side + "UpperLeg"), at(side + "LowerLeg"), at(side + "Foot")
        parts.append(bound(ball(0.28, color=dark, sides=8, rings=4).moved(*up), k, side + "UpperLeg"))
        parts.append(bound(tube(up, low, 0.2, 0.16, armour, 6, square=3), k, side + "UpperLeg"))
        parts.append(bound(ball(0.2, color=dark, sides=6, rings=4).moved(*low), k, side + "LowerLeg"))
        parts.append(bound(tube(low, foot, 0.14, 0.12, armour, 6, square=3), k, side + "LowerLeg"))
        parts.append(bound(tube(low + (0, -0.1, -0.2), foot + (0, 0.3, -0.15), 0.05, 0.05, "#3a3d40", 5), k, side + "LowerLeg"))
        sole = box(0.55, 0.2, 0.8, dark, bevel=0.1).moved(*(foot + (0, -0.12, 0.1)))
        toe = wedge(0.55, 0.18, 0.3, armour).moved(*(foot + (0, -0.02, 0.4)))
        parts += [bound(sole, k, side + "Foot"), bound(toe, k, side + "Foot")]
    return merge(*parts)


def machine_clips(k: Skeleton) -> list:
    p = k.rest_positions()
    foot_y = p[k.index("LeftFoot")][1]
    poles = {"LeftFoot": (0, 0, -1.0), "RightFoot": (0, 0, -1.0)}

    def stance(offsets=(0.0, 0.0), lift=(0.0, 0.0), drop=0.1):
        pose = {"root": (0, -drop, 0)}
        for (side, sign), z, h in zip((("Left", 1), ("Right", -1)), offsets, lift):
            rest = p[k.index(side + "Foot")]
            pose["ik:" + side + "Foot"] = (np.array([rest[0] * 1.05, foot_y + h, rest[2] + z]), np.eye(3), poles[side + "Foot"], poles[side + "Foot"])
        return pose

    def idle(t):
        a = math.sin(2 * math.pi * t / 3.0)
        return add(stance(), {"root": (0, -0.1 + 0.02 * a, 0), "Turret": (0, 10 * math.sin(2 * math.pi * t / 6.0), 0), "Body": (a, 0, 0)})

    speed, period, stance_part = 1.1, 2.0, 0.62

    def walk(t):
        phase = (t / period) % 1.0
        stride = speed * period * stance_part
        zs, hs = [], []
        for offset in (0.0, 0.5):
            ph = (phase + offset) % 1.0
            if ph < stance_part:
                zs.append(stride * (0.5 - ph / stance_part))
                hs.append(0.0)
            else:
                u = (ph - stance_part) / (1 - stance_part)
                zs.append(stride * (smooth(u) - 0.5))
                hs.append(0.35 * math.sin(math.pi * u))
        sway = math.sin(2 * math.pi * phase)
        return add(stance(zs, hs, drop=0.18 + 0.06 * math.cos(4 * math.pi * phase)),
                   {"root": (0.08 * sway, 0, 0), "Hips": (0, 0, -3 * sway), "Body": (0, 4 * sway, 3 * sway)})

    rest = stance()
    recoil = add(rest, {"LeftGun": (-8, 0, 0), "RightGun": (-8, 0, 0), "Turret": (-3, 0, 0)})
    fire = keyed([(0.0, rest, linear), (0.05, recoil, ease_out), (0.3, rest, ease_in_out)])
    wreck = add(stance(drop=1.0), {"Hips": (18, 0, 12), "Body": (10, 0, 8), "Turret": (20, 25, 0), "LeftGun": (30, 0, 0), "RightGun": (40, 0, 0)})
    death = keyed([(0.0, rest, linear), (0.4, add(stance(drop=0.4), {"Body": (-10, 0, -6)}), ease_out), (1.2, wreck, ease_in), (1.6, wreck, linear)])
    return [Clip("Idle", 6.0, idle, loop=True), Clip("Walk", period, walk, loop=True, speed=speed,
                                                       events=[(0.0, "StepLeft"), (period / 2, "StepRight")]),
            Clip("Fire", 0.3, fire, events=[(0.0, "Shot")]), Clip("Death", 1.6, death, events=[(1.2, "HitGround")])]
