"""The body builder: a humanoid's proportions, face, hair, clothes and gear, as one mesh for each outfit slot.

Each slot owns the body it covers, so nothing hides beneath a garment: the top slot is the torso and the arms, the
legs slot is the pelvis and the legs, the feet slot the shoes. Swapping a slot swaps that region whole. Every part is
bound rigidly to one bone and overlaps its neighbours, so joints bend without gaps.
"""

from __future__ import annotations

from dataclasses import dataclass, field

import numpy as np

from .mesh import Mesh, ball, box, loft, merge, place, tube, wedge
from .palette import shade
from .skeleton import BONE, HEAD_SIZE, Build, Skeleton, humanoid

SLOTS = ("Head", "Hair", "Face", "HeadGear", "Top", "Hands", "Legs", "Feet", "Gear")
LIMB_SIDES = 8  # arms and legs: with smooth sides eight read as round within the triangle budget


@dataclass(frozen=True)
class Look:
    """Everything that tells one person from another. Colours are "#rrggbb"."""

    build: Build = Build()
    skin: str = "#dca77e"
    eyes: str = "#2b2623"
    eye_white: str = "#efe9df"
    glow: str = ""  # Eyes that shine, for the infected.
    hair: str = "short"  # short, long, ponytail, buzz, mohawk, bald
    hair_color: str = "#3a2a20"
    beard: bool = False
    top: str = "tshirt"  # tshirt, jacket, hoodie, coat, tank, uniform, hazmat, padded
    top_color: str = "#5a6b7a"
    top_trim: str = "#2b2f36"
    legs: str = "jeans"  # jeans, cargo, shorts
    legs_color: str = "#3b4656"
    feet: str = "sneakers"  # sneakers, boots
    feet_color: str = "#2a2a2a"
    head_gear: str = ""  # cap, beanie, helmet, riot, hood, bandana, goggles
    head_gear_color: str = "#4b5a3a"
    face_gear: str = ""  # balaclava, gasmask, scarf, mask
    face_gear_color: str = "#22262a"
    gloves: str = ""  # A colour, or nothing for bare hands.
    gear: tuple = ()  # vest, backpack, radio, belt, pads, plates, tank, pustules, embers, rags, flames, bloat
    gear_color: str = "#3d4534"
    accent: str = "#d8862f"  # A touch of colour that tells a role at a distance.
    wounds: str = ""  # A colour for stains and wounds.
    glowing_wounds: bool = False  # Wounds that shine, as embers or radiation.


@dataclass
class Body:
    skeleton: Skeleton
    slots: dict = field(default_factory=dict)

    def mesh(self) -> Mesh:
        return merge(*self.slots.values())

    def triangles(self) -> int:
        return sum(len(m) for m in self.slots.values())


def build_body(look: Look) -> Body:
    skeleton = humanoid(look.build)
    b = _Builder(look, skeleton)
    body = Body(skeleton)
    for slot in SLOTS:
        mesh = getattr(b, "make_" + slot.lower())()
        if len(mesh):
            body.slots[slot] = mesh
    return body


class _Builder:
    def __init__(self, look: Look, skeleton: Skeleton):
        self.look = look
        self.k = skeleton
        self.p = skeleton.rest_positions()
        self.s = look.build.height / 1.75
        self.bulk = look.build.bulk

    def at(self, bone: str) -> np.ndarray:
        return self.p[BONE[bone]]

    def part(self, mesh: Mesh, bone: str) -> Mesh:
        return mesh.bone(BONE[bone])

    # Head -----------------------------------------------------------------------------------------------------------

    def head_rings(self, grow=1.0, base=0.0):
        h = self.look.build.head * self.s * HEAD_SIZE
        rings = [(0.00, 0.048, 0.05, 0, 0.03), (0.045, 0.074, 0.082, 0, 0.018), (0.10, 0.089, 0.098, 0, 0.006),
                 (0.165, 0.091, 0.101, 0, -0.004), (0.215, 0.074, 0.086, 0, -0.01), (0.248, 0.028, 0.034, 0, -0.01)]
        return [((y - base) * h, rx * h * grow, rz * h * grow, ox * h, oz * h) for y, rx, rz, ox, oz in rings]

    def make_head(self) -> Mesh:
        look, head = self.look, self.at("Head")
        h = look.build.head * self.s * HEAD_SIZE
        skin = look.skin
        parts = [loft(self.head_rings(), sides=8, color=skin, square=2.3).moved(*head)]
        for side in (1, -1):  # Ears.
            parts.append(box(0.02 * h, 0.05 * h, 0.035 * h, shade(skin, 0.92)).moved(*(head + (side * 0.09 * h, 0.1 * h, 0))))
        nose = tube((0, 0.115 * h, 0.098 * h), (0, 0.075 * h, 0.122 * h), 0.016 * h, 0.012 * h, shade(skin, 1.02), 4)
        parts.append(nose.moved(*head))
        neck = self.at("Neck")
        parts.append(tube(neck + (0, -0.04 * self.s, -0.005), head + (0, 0.05 * h, 0), 0.05 * self.s * self.bulk ** 0.5,
                          0.047 * self.s, skin, 6))
        mesh = merge(*[self.part(m, "Head") for m in parts[:-1]], self.part(parts[-1], "Neck"))
        jaw = self.at("Jaw")
        chin = loft([(0, 0.03 * h, 0.03 * h), (0.035 * h, 0.05 * h, 0.045 * h)], sides=6, color=skin)
        mesh.add(self.part(chin.moved(jaw[0], jaw[1] - 0.04 * h, jaw[2] + 0.035 * h), "Jaw"))
        mouth = box(0.04 * h, 0.01 * h, 0.01 * h, "#4a2423")
        mesh.add(self.part(mouth.moved(jaw[0], jaw[1] + 0.005 * h, jaw[2] + 0.078 * h), "Jaw"))
        if look.beard:
            beard = loft([(0, 0.04 * h, 0.04 * h), (0.05 * h, 0.075 * h, 0.07 * h)], sides=6, color=look.hair_color)
            mesh.add(self.part(beard.moved(jaw[0], jaw[1] - 0.045 * h, jaw[2] + 0.04 * h), "Jaw"))
        return mesh

    def make_face(self) -> Mesh:
        look = self.look
        h = look.build.head * self.s * HEAD_SIZE
        parts = []
        for name, side in (("LeftEye", 1), ("RightEye", -1)):
            eye = self.at(name)
            front = 0.021 * h
            if look.glow:
                parts.append(self.part(box(0.032 * h, 0.016 * h, 0.01 * h, look.glow).glowing().moved(*(eye + (0, 0, front))), name))
            else:
                parts.append(self.part(box(0.03 * h, 0.02 * h, 0.008 * h, look.eye_white).moved(*(eye + (0, 0, front))), name))
                parts.append(self.part(box(0.014 * h, 0.018 * h, 0.008 * h, look.eyes).moved(*(eye + (0, 0, front + 0.004 * h))), name))
            brow = box(0.038 * h, 0.009 * h, 0.012 * h, shade(look.hair_color, 0.8))
            tilt = -10 * side if look.glow else 6 * side
            parts.append(self.part(brow.transformed(place(*(eye + (0, 0.026 * h, front - 0.002)), rz=tilt)), "Head"))
        return merge(*parts)

    def make_hair(self) -> Mesh:
        look, head = self.look, self.at("Head")
        h = look.build.head * self.s * HEAD_SIZE
        style = look.hair
        if style == "bald" or look.head_gear in ("helmet", "riot", "hood", "hazmat") or look.face_gear == "balaclava":
            return Mesh()
        color = look.hair_color
        rings = self.head_rings(grow=1.08)
        cap = [r for r in rings if r[0] >= 0.125 * h]
        cap = [(0.125 * h, rings[3][1] * 1.0, rings[3][2] * 1.0, 0, -0.012 * h)] + cap
        parts = []
        if style == "buzz":
            cap = [(y, rx * 0.96, rz * 0.96, ox, oz) for y, rx, rz, ox, oz in cap]
        parts.append(loft(cap, sides=8, color=color, square=2.3).moved(*head))
        if style != "buzz":  # Back and sides down to the ears.
            parts.append(box(0.17 * h, 0.12 * h, 0.08 * h, color, bevel=0.02 * h).moved(*(head + (0, 0.12 * h, -0.065 * h))))
            fringe = wedge(0.16 * h, 0.04 * h, 0.05 * h, shade(color, 1.08)).transformed(place(rx=180))
            parts.append(fringe.moved(*(head + (0, 0.225 * h, 0.085 * h))))
        if style == "long":
            parts.append(box(0.18 * h, 0.2 * h, 0.05 * h, color, bevel=0.015 * h).moved(*(head + (0, 0.02 * h, -0.08 * h))))
        if style == "ponytail":
            parts.append(tube(head + (0, 0.14 * h, -0.1 * h), head + (0, -0.05 * h, -0.16 * h), 0.03 * h, 0.018 * h, color, 5))
        if style == "mohawk":
            parts = [box(0.03 * h, 0.07 * h, 0.22 * h, color).moved(*(head + (0, 0.24 * h, -0.01 * h)))]
        return merge(*[self.part(m, "Head") for m in parts])

    def make_headgear(self) -> Mesh:
        look, head = self.look, self.at("Head")
        h = look.build.head * self.s * HEAD_SIZE
        gear, color = look.head_gear, look.head_gear_color
        parts = []
        if gear == "cap":
            dome = [r for r in self.head_rings(grow=1.1) if r[0] >= 0.16 * h]
            dome = [(0.155 * h, dome[0][1], dome[0][2], 0, -0.005 * h)] + dome
            parts.append(loft(dome, sides=8, color=color, square=2.3))
            brim = box(0.15 * h, 0.012 * h, 0.09 * h, shade(color, 0.85), bevel=0.004)
            parts.append(brim.transformed(place(0, 0.165 * h, 0.13 * h, rx=-8)))
        elif gear == "beanie":
            dome = [(0.13 * h, 0.1 * h, 0.11 * h, 0, -0.005 * h), (0.2 * h, 0.093 * h, 0.1 * h, 0, -0.01 * h),
                    (0.27 * h, 0.05 * h, 0.055 * h, 0, -0.02 * h), (0.285 * h, 0, 0, 0, -0.02 * h)]
            parts.append(loft(dome, sides=8, color=color))
            parts.append(loft([(0.12 * h, 0.104 * h, 0.114 * h, 0, -0.005 * h), (0.16 * h, 0.104 * h, 0.114 * h, 0, -0.005 * h)],
                              sides=8, color=shade(color, 0.8)))
        elif gear in ("helmet", "riot"):
            dome = [(0.09 * h, 0.112 * h, 0.125 * h, 0, -0.012 * h), (0.14 * h, 0.112 * h, 0.125 * h, 0, -0.01 * h),
                    (0.22 * h, 0.1 * h, 0.11 * h, 0, -0.012 * h), (0.275 * h, 0.06 * h, 0.07 * h, 0, -0.015 * h),
                    (0.29 * h, 0, 0, 0, -0.015 * h)]
            parts.append(loft(dome, sides=10, color=color))
            rim = [(0.085 * h, 0.12 * h, 0.134 * h, 0, -0.01 * h), (0.1 * h, 0.12 * h, 0.134 * h, 0, -0.01 * h)]
            parts.append(loft(rim, sides=10, color=shade(color, 0.8)))
            if gear == "riot":
                visor = box(0.19 * h, 0.13 * h, 0.015 * h, (0.55, 0.7, 0.78, 1.0)).transformed(place(0, 0.1 * h, 0.125 * h, rx=-6))
                parts.append(visor)
            else:
                parts.append(box(0.1 * h, 0.04 * h, 0.04 * h, "#232323").moved(0, 0.19 * h, 0.11 * h))  # Mount.
        elif gear in ("hood", "hazmat"):
            rings = [(-0.02 * h, 0.1 * h, 0.1 * h, 0, -0.04 * h), (0.08 * h, 0.118 * h, 0.125 * h, 0, -0.02 * h),
                     (0.2 * h, 0.11 * h, 0.12 * h, 0, -0.02 * h), (0.27 * h, 0.07 * h, 0.085 * h, 0, -0.03 * h),
                     (0.3 * h, 0.0, 0.0, 0, -0.04 * h)]
            parts.append(loft(rings, sides=8, color=color))
            if gear == "hazmat":
                parts.append(box(0.17 * h, 0.14 * h, 0.02 * h, (0.5, 0.62, 0.6, 1.0), bevel=0.01).moved(0, 0.11 * h, 0.115 * h))
        elif gear == "bandana":
            parts.append(loft([(0.15 * h, 0.097 * h, 0.107 * h), (0.185 * h, 0.095 * h, 0.104 * h)], sides=8, color=color))
            parts.append(tube((0, 0.17 * h, -0.1 * h), (0.03 * h, 0.1 * h, -0.14 * h), 0.015 * h, 0.008 * h, color, 4))
        if "goggles" in look.gear:
            band = loft([(0.175 * h, 0.1 * h, 0.11 * h), (0.2 * h, 0.1 * h, 0.11 * h)], sides=8, color="#2a2a2a")
            parts.append(band)
            for side in (1, -1):
                parts.append(box(0.045 * h, 0.035 * h, 0.02 * h, (0.9, 0.62, 0.25, 1.0)).moved(side * 0.035 * h, 0.19 * h, 0.105 * h))
        mesh = merge(*parts)
        if len(mesh):
            mesh = mesh.moved(*head)
        face = self.make_face_gear()
        return merge(self.part(mesh, "Head") if len(mesh) else mesh, face)

    def make_face_gear(self) -> Mesh:
        look, head = self.look, self.at("Head")
        h = look.build.head * self.s * HEAD_SIZE
        gear, color = look.face_gear, look.face_gear_color
        parts = []
        if gear == "balaclava":
            rings = self.head_rings(grow=1.05)
            parts.append(loft(rings[:3], sides=8, color=color, caps=(True, False)))
            parts.append(loft(rings[3:], sides=8, color=color, caps=(False, True)))
            parts.append(loft([rings[2], rings[3]], sides=8, color=shade(look.skin, 0.9), caps=(False, False)))
        elif gear == "gasmask":
            parts.append(loft([(0.02 * h, 0.06 * h, 0.05 * h, 0, 0.07 * h), (0.08 * h, 0.085 * h, 0.06 * h, 0, 0.085 * h),
                               (0.14 * h, 0.08 * h, 0.05 * h, 0, 0.08 * h)], sides=8, color=color))
            parts.append(tube((0, 0.05 * h, 0.12 * h), (0, 0.03 * h, 0.18 * h), 0.03 * h, 0.034 * h, shade(color, 0.7), 6))
            for side in (1, -1):
                parts.append(box(0.04 * h, 0.03 * h, 0.015 * h, (0.6, 0.75, 0.7, 1.0)).moved(side * 0.035 * h, 0.11 * h, 0.138 * h))
        elif gear in ("scarf", "mask"):
            lower = [(0.0, 0.06 * h, 0.065 * h, 0, 0.03 * h), (0.07 * h, 0.09 * h, 0.1 * h, 0, 0.02 * h),
                     (0.09 * h, 0.092 * h, 0.103 * h, 0, 0.015 * h)]
            parts.append(loft(lower, sides=8, color=color))
            if gear == "scarf":
                parts.append(loft([(-0.07 * h, 0.08 * h, 0.08 * h), (0.0, 0.09 * h, 0.09 * h, 0, 0.01 * h)], sides=8, color=shade(color, 0.85)))
        mesh = merge(*parts)
        return self.part(mesh.moved(*head), "Head") if len(mesh) else mesh

    # Torso and arms -------------------------------------------------------------------------------------------------

    def make_top(self) -> Mesh:
        look, s, bulk = self.look, self.s, self.bulk
        kind = look.top
        color, trim = look.top_color, look.top_trim
        sh = look.build.shoulders
        hips, spine, chest, neck = self.at("Hips"), self.at("Spine"), self.at("Chest"), self.at("Neck")
        belly = look.build.belly * s
        hunch = look.build.hunch
        w = bulk * s
        parts = []
        # Waist: from the belt line up into the chest.
        waist = [(spine[1] - 0.1 * s, 0.145 * w, 0.095 * w, 0, 0.005), (spine[1] + 0.02 * s, 0.15 * w + belly * 0.5, 0.1 * w + belly, 0, belly * 0.6),
                 (chest[1] + 0.03 * s, 0.158 * w, 0.105 * w + belly * 0.4, 0, belly * 0.2)]
        parts.append(self.part(loft(waist, sides=8, color=color, square=2.6), "Spine"))
        rib = chest[1]
        upper = [(rib - 0.01 * s, 0.16 * w, 0.106 * w, 0, 0.0), (rib + 0.12 * s, 0.185 * w * sh, 0.118 * w, 0, 0.008 * s - hunch * 0.03 * s),
                 (neck[1] - 0.03 * s, 0.165 * w * sh, 0.095 * w, 0, -0.012 * s - hunch * 0.05 * s),
                 (neck[1] + 0.005 * s, 0.07 * s, 0.06 * s, 0, -0.01 * s - hunch * 0.04 * s)]
        torso_color = "#e0dcd2" if kind == "tank" and False else color
        parts.append(self.part(loft(upper, sides=8, color=torso_color, square=2.6), "Chest"))
        if kind == "tank":  # Bare shoulders: a skin yoke over the top of the chest.
            parts[-1] = self.part(loft(upper[:2], sides=8, color=color, square=2.6, caps=(True, False)), "Chest")
            parts.append(self.part(loft(upper[1:], sides=8, color=look.skin, square=2.6, caps=(False, True)), "Chest"))
        if kind in ("jacket", "coat", "padded", "uniform", "hoodie"):
            # A hem over the hips, and a collar.
            hem = [(hips[1] - 0.1 * s, 0.17 * w, 0.118 * w + belly * 0.3, 0, 0.004), (hips[1] + 0.02 * s, 0.162 * w, 0.11 * w + belly * 0.5, 0, belly * 0.2)]
            parts.append(self.part(loft(hem, sides=8, color=shade(color, 0.92), square=2.6), "Hips"))
            if kind != "hoodie":
                collar = [(neck[1] - 0.03 * s, 0.09 * s, 0.085 * s, 0, -0.01 * s), (neck[1] + 0.04 * s, 0.085 * s, 0.08 * s, 0, -0.015 * s)]
                parts.append(self.part(loft(collar, sides=8, color=trim, caps=(False, False)), "Chest"))
            if kind in ("jacket", "coat", "uniform"):  # The closed front seam and its flaps.
                seam = box(0.018 * s, neck[1] - hips[1] + 0.06 * s, 0.01 * s, trim).moved(0, (neck[1] + hips[1]) / 2 - 0.05 * s, 0.108 * w + belly * 0.4)
                parts.append(self.part(seam, "Spine"))
                for side in (1, -1):
                    pocket = box(0.07 * s, 0.05 * s, 0.012 * s, shade(color, 0.85)).moved(side * 0.085 * w, rib + 0.09 * s, 0.118 * w)
                    parts.append(self.part(pocket, "Chest"))
        if kind == "hoodie":
            hood = ball(0.11 * s, 0.06 * s, 0.07 * s, shade(color, 0.9), sides=8, rings=4).moved(0, neck[1] + 0.0 * s, -0.09 * s)
            parts.append(self.part(hood, "Chest"))
            pouch = box(0.17 * w, 0.08 * s, 0.02 * s, shade(color, 0.88), bevel=0.01).moved(0, spine[1] - 0.02 * s, 0.1 * w + belly)
            parts.append(self.part(pouch, "Spine"))
        if kind == "coat":  # Tails to the knees.
            knee = self.at("LeftLowerLeg")[1]
            tails = [(knee + 0.05 * s, 0.21 * w, 0.15 * w, 0, -0.01), (hips[1] - 0.05 * s, 0.18 * w, 0.125 * w, 0, 0)]
            parts.append(self.part(loft(tails, sides=8, color=shade(color, 0.95), caps=(True, False)), "Hips"))
        if kind == "padded":
            for y in (spine[1] - 0.04 * s, rib + 0.05 * s):
                parts.append(self.part(loft([(y, 0.172 * w, 0.118 * w + belly * 0.3), (y + 0.03 * s, 0.172 * w, 0.118 * w + belly * 0.3)],
                                            sides=8, color=shade(color, 0.85), square=2.6), "Spine" if y < rib else "Chest"))
        parts += self.make_arms()
        parts += self.make_torso_gear()
        return merge(*parts)

    def make_arms(self) -> list:
        look, s = self.look, self.s
        w = self.bulk * s * 1.22
        kind = look.top
        sleeve = {"tshirt": 0.45, "tank": 0.0, "hoodie": 1.0, "jacket": 1.0, "coat": 1.0, "padded": 1.0,
                  "uniform": 1.0, "hazmat": 1.0}.get(kind, 1.0)
        color, skin = look.top_color, look.skin
        parts = []
        for side in ("Left", "Right"):
            sx = 1 if side == "Left" else -1
            shoulder, upper, lower, hand = (self.at(side + n) for n in ("Shoulder", "UpperArm", "LowerArm", "Hand"))
            cap_color = color if sleeve > 0 else skin
            parts.append(self.part(ball(0.068 * w, 0.062 * w, 0.066 * w, cap_color, sides=6, rings=4, smooth=True).moved(*(upper + (0.002 * sx, 0.0, 0))), side + "UpperArm"))
            if kind == "padded":
                parts.append(self.part(ball(0.078 * w, 0.07 * w, 0.075 * w, shade(color, 0.9), sides=6, rings=4, smooth=True).moved(*(upper + (0.01 * sx, 0.01, 0))), side + "UpperArm"))
            elbow = lower
            if 0 < sleeve < 1:
                mid = upper + (elbow - upper) * sleeve
                parts.append(self.part(tube(upper, mid + (0, -0.01, 0), 0.06 * w, 0.056 * w, color, LIMB_SIDES, smooth=True), side + "UpperArm"))
                parts.append(self.part(tube(mid, elbow + (0, -0.02 * s, 0), 0.047 * w, 0.042 * w, skin, LIMB_SIDES, smooth=True), side + "UpperArm"))
            else:
                arm_color = color if sleeve else skin
                parts.append(self.part(tube(upper, elbow + (0, -0.02 * s, 0), 0.054 * w, 0.045 * w, arm_color, LIMB_SIDES, smooth=True), side + "UpperArm"))
            fore_color = color if sleeve >= 1 else skin
            parts.append(self.part(tube(elbow + (0, 0.015 * s, 0), hand + (0, 0.01 * s, 0), 0.046 * w, 0.036 * w, fore_color, LIMB_SIDES, smooth=True), side + "LowerArm"))
            if sleeve >= 1:
                cuff = tube(hand + (0, 0.05 * s, 0), hand + (0, 0.012 * s, 0), 0.042 * w, 0.04 * w, look.top_trim if kind != "hazmat" else shade(color, 0.8), LIMB_SIDES, smooth=True)
                parts.append(self.part(cuff, side + "LowerArm"))
        return parts

    def make_torso_gear(self) -> list:
        look, s = self.look, self.s
        w = self.bulk * s
        spine, chest, neck, hips = self.at("Spine"), self.at("Chest"), self.at("Neck"), self.at("Hips")
        belly = look.build.belly * s
        gc = look.gear_color
        parts = []
        if "vest" in look.gear or "plates" in look.gear:
            plate_color = gc if "vest" in look.gear else "#5d6166"
            front = box(0.27 * w, 0.3 * s, 0.05 * s, plate_color, bevel=0.015).moved(0, chest[1] + 0.06 * s, 0.095 * w + belly * 0.3)
            back = box(0.28 * w, 0.32 * s, 0.05 * s, plate_color, bevel=0.015).moved(0, chest[1] + 0.06 * s, -0.095 * w)
            parts += [self.part(front, "Chest"), self.part(back, "Chest")]
            if "vest" in look.gear:
                for i in range(3):
                    pouch = box(0.065 * s, 0.08 * s, 0.04 * s, shade(gc, 0.85), bevel=0.008).moved((i - 1) * 0.078 * s, chest[1] - 0.02 * s, 0.13 * w + belly * 0.3)
                    parts.append(self.part(pouch, "Chest"))
                parts.append(self.part(box(0.05 * s, 0.03 * s, 0.02 * s, look.accent).moved(0.08 * s, chest[1] + 0.16 * s, 0.125 * w), "Chest"))
            else:
                for side in (1, -1):
                    pad = ball(0.09 * w, 0.05 * w, 0.085 * w, plate_color, sides=6, rings=3).moved(side * 0.2 * w * look.build.shoulders, neck[1] - 0.01 * s, -0.01 * s)
                    parts.append(self.part(pad, "Chest"))
        if "backpack" in look.gear:
            pack = box(0.26 * w, 0.34 * s, 0.14 * s, gc, bevel=0.03).moved(0, chest[1] + 0.04 * s, -0.17 * w)
            flap = box(0.24 * w, 0.09 * s, 0.15 * s, shade(gc, 0.85), bevel=0.02).moved(0, chest[1] + 0.2 * s, -0.172 * w)
            roll = tube((-0.13 * w, chest[1] - 0.15 * s, -0.2 * w), (0.13 * w, chest[1] - 0.15 * s, -0.2 * w), 0.045 * s, color=look.accent, sides=6)
            parts += [self.part(m, "Chest") for m in (pack, flap, roll)]
        if "radio" in look.gear:
            radio = box(0.18 * w, 0.26 * s, 0.1 * s, "#3b3f38", bevel=0.02).moved(0, chest[1] + 0.06 * s, -0.16 * w)
            antenna = tube((0.06 * s, chest[1] + 0.18 * s, -0.18 * w), (0.08 * s, chest[1] + 0.52 * s, -0.2 * w), 0.006, color="#1d1d1d", sides=4)
            parts += [self.part(radio, "Chest"), self.part(antenna, "Chest")]
        if "tank" in look.gear:
            for side in (1, -1):
                tank = tube((side * 0.07 * s, chest[1] - 0.12 * s, -0.17 * w), (side * 0.07 * s, chest[1] + 0.24 * s, -0.17 * w), 0.065 * s, color="#8a3b22", sides=8)
                parts.append(self.part(tank, "Chest"))
            parts.append(self.part(tube((-0.07 * s, chest[1] + 0.24 * s, -0.17 * w), (-0.2 * s, chest[1] - 0.05 * s, 0.02), 0.018 * s, color="#222222", sides=4), "Chest"))
        if belly > 0.08 * s:  # A swollen gut stands out from the waist as a body of its own.
            gut = ball(0.16 * w + belly * 0.3, 0.2 * s, belly * 1.2, shade(look.skin, 0.95), sides=8, rings=5)
            parts.append(self.part(gut.moved(0, spine[1] - 0.01 * s, 0.04 * w + belly * 0.4), "Spine"))
        if "pustules" in look.gear or "bloat" in look.gear:
            rng = np.random.default_rng(7)
            for i in range(9):
                angle = rng.uniform(-1.4, 1.4)
                y = spine[1] + rng.uniform(-0.08, 0.18) * s
                r = (0.16 * w + belly * 0.6)
                pos = (np.sin(angle) * r, y, np.cos(angle) * r * 0.8 + belly * 0.5)
                parts.append(self.part(ball(rng.uniform(0.025, 0.045) * s, color="#c8d24a", sides=5, rings=3).moved(*pos), "Spine"))
        if "embers" in look.gear:
            rng = np.random.default_rng(3)
            for i in range(12):
                angle = rng.uniform(-3.1, 3.1)
                y = spine[1] + rng.uniform(-0.1, 0.35) * s
                pos = (np.sin(angle) * 0.16 * w, y, np.cos(angle) * 0.11 * w)
                crack = box(rng.uniform(0.02, 0.05) * s, rng.uniform(0.04, 0.09) * s, 0.03 * s, rng.choice(["#ff8a1e", "#ffc04a", "#ff5a14"])).glowing()
                parts.append(self.part(crack.transformed(place(*pos, ry=np.degrees(angle), rz=rng.uniform(-40, 40))), "Chest" if y > chest[1] else "Spine"))
        if "flames" in look.gear:
            for i, (x, z, height) in enumerate(((0.1, -0.02, 0.22), (-0.12, 0.0, 0.18), (0.0, -0.07, 0.26), (0.05, 0.06, 0.14))):
                for layer, (color, grow) in enumerate((("#ff5a14", 1.0), ("#ffc04a", 0.55))):
                    flame = loft([(0, 0.05 * grow, 0.05 * grow), (height * 0.45 * grow, 0.045 * grow, 0.045 * grow), (height * grow, 0, 0)], sides=5, color=color).glowing()
                    parts.append(self.part(flame.transformed(place(x * s, neck[1] - 0.02 * s + layer * 0.01, z * s - 0.01 * layer, rz=-x * 120)), "Chest"))
        if "spikes" in look.gear:  # Bone breaking through the back.
            for i, (x, y, lean) in enumerate(((0.0, 0.1, 0), (0.08, 0.02, 20), (-0.08, 0.02, -20), (0.0, -0.08, 0), (0.1, 0.15, 30), (-0.1, 0.15, -30))):
                spike = loft([(0, 0.035 * s, 0.035 * s), (0.16 * s, 0, 0)], sides=5, color="#d8ccb0").transformed(place(rx=-70, rz=-lean))
                parts.append(self.part(spike.moved(x * w, chest[1] + y * s, -0.1 * w), "Chest"))
        if "apron" in look.gear:
            knee = self.at("LeftLowerLeg")[1]
            apron = box(0.3 * w, chest[1] + 0.15 * s - knee, 0.02, "#8a7a62").moved(0, (chest[1] + 0.15 * s + knee) / 2, 0.112 * w + belly * 0.9)
            parts.append(self.part(apron, "Spine"))
            for i in range(3):
                stain = box(0.06 * s * (i + 1), 0.05 * s, 0.025, look.wounds or "#6a1c18").moved((i - 1) * 0.07 * s, spine[1] - i * 0.08 * s, 0.114 * w + belly * 0.9)
                parts.append(self.part(stain, "Spine"))
        if "rags" in look.gear:
            rng = np.random.default_rng(11)
            for i in range(7):
                angle = rng.uniform(-3.1, 3.1)
                length = rng.uniform(0.08, 0.16) * s
                rag = wedge(rng.uniform(0.05, 0.09) * s, length, 0.01, shade(look.top_color, 0.8)).transformed(place(rx=180))
                pos = (np.sin(angle) * 0.165 * w, hips[1] - 0.09 * s, np.cos(angle) * 0.115 * w)
                parts.append(self.part(rag.transformed(place(*pos, ry=np.degrees(angle))), "Hips"))
        if look.wounds:
            rng = np.random.default_rng(5)
            for i in range(4):
                angle = rng.uniform(-0.7, 0.7)
                y = chest[1] + rng.uniform(-0.02, 0.1) * s
                stain = box(rng.uniform(0.05, 0.09) * s, rng.uniform(0.04, 0.08) * s, 0.006, look.wounds)
                if look.glowing_wounds:
                    stain.glowing()
                pos = (np.sin(angle) * 0.13 * w, y, np.cos(angle) * 0.112 * w + belly * 0.2)
                parts.append(self.part(stain.transformed(place(*pos, ry=np.degrees(angle))), "Chest"))
        return parts

    def make_hands(self) -> Mesh:
        look, s = self.look, self.s
        color = look.gloves or look.skin
        parts = []
        for side in ("Left", "Right"):
            sx = 1 if side == "Left" else -1
            hand = self.at(side + "Hand")
            palm = box(0.035 * s, 0.085 * s, 0.08 * s, color, bevel=0.01).moved(*(hand + (0.0, -0.045 * s, 0.0)))
            fingers = box(0.03 * s, 0.07 * s, 0.072 * s, shade(color, 0.95), bevel=0.01).transformed(
                place(*(hand + (-0.004 * sx, -0.11 * s, 0.004 * s)), rz=8 * sx))
            thumb = tube(hand + (0, -0.025 * s, 0.035 * s), hand + (-0.012 * sx, -0.075 * s, 0.06 * s), 0.014 * s, 0.011 * s, color, 4)
            parts += [self.part(m, side + "Hand") for m in (palm, fingers, thumb)]
        hand = self.at("RightHand")
        if "saw" in look.gear:  # A chainsaw held in the right hand, its bar pointing down the arm.
            body = box(0.14 * s, 0.16 * s, 0.3 * s, "#c8502e", bevel=0.03).moved(*(hand + (-0.02 * s, -0.08 * s, -0.05 * s)))
            bar = box(0.03 * s, 0.6 * s, 0.11 * s, "#9aa0a6", bevel=0.03).moved(*(hand + (-0.02 * s, -0.45 * s, 0.02 * s)))
            teeth = box(0.036 * s, 0.62 * s, 0.02 * s, "#3a3d40").moved(*(hand + (-0.02 * s, -0.45 * s, 0.08 * s)))
            parts += [self.part(m, "RightHand") for m in (body, bar, teeth)]
        if "cleaver" in look.gear:
            blade = box(0.012 * s, 0.26 * s, 0.12 * s, "#b8bcc0").moved(*(hand + (0, -0.2 * s, 0.05 * s)))
            handle = tube(hand + (0, -0.04 * s, 0), hand + (0, -0.09 * s, 0), 0.02 * s, 0.02 * s, "#4a3022", 5)
            parts += [self.part(blade, "RightHand"), self.part(handle, "RightHand")]
        return merge(*parts)

    # Legs -----------------------------------------------------------------------------------------------------------

    def make_legs(self) -> Mesh:
        look, s = self.look, self.s
        w = self.bulk * s
        lw = w * 1.18
        kind, color = look.legs, look.legs_color
        if look.top == "hazmat":
            color = look.top_color
        hips = self.at("Hips")
        belly = look.build.belly * s
        hw = look.build.hips
        pelvis = [(hips[1] - 0.13 * s, 0.11 * w * hw, 0.09 * w, 0, -0.005), (hips[1] - 0.06 * s, 0.16 * w * hw, 0.105 * w, 0, 0),
                  (hips[1] + 0.03 * s, 0.15 * w * hw, 0.1 * w + belly * 0.4, 0, belly * 0.2)]
        parts = [self.part(loft(pelvis, sides=8, color=color, square=2.6), "Hips")]
        belt = [(hips[1] + 0.0 * s, 0.155 * w * hw, 0.104 * w + belly * 0.4, 0, belly * 0.2),
                (hips[1] + 0.035 * s, 0.153 * w * hw, 0.103 * w + belly * 0.4, 0, belly * 0.2)]
        if look.top not in ("hazmat", "coat"):
            parts.append(self.part(loft(belt, sides=8, color="#2a2420", square=2.6, caps=(False, False)), "Hips"))
        for side in ("Left", "Right"):
            sx = 1 if side == "Left" else -1
            upper, knee, ankle = (self.at(side + n) for n in ("UpperLeg", "LowerLeg", "Foot"))
            parts.append(self.part(tube(upper + (0, 0.03 * s, 0), knee + (0, -0.01 * s, 0), 0.082 * lw, 0.06 * lw, color, LIMB_SIDES, smooth=True), side + "UpperLeg"))
            shin_color = look.skin if kind == "shorts" else color
            if kind == "shorts":
                parts[-1] = self.part(tube(upper + (0, 0.03 * s, 0), upper + (knee - upper) * 0.55, 0.086 * lw, 0.075 * lw, color, LIMB_SIDES, smooth=True), side + "UpperLeg")
                parts.append(self.part(tube(upper + (knee - upper) * 0.5, knee, 0.065 * lw, 0.055 * lw, look.skin, LIMB_SIDES, smooth=True), side + "UpperLeg"))
            parts.append(self.part(tube(knee + (0, 0.02 * s, 0), ankle + (0, 0.01 * s, 0), 0.058 * lw, 0.045 * lw, shin_color, LIMB_SIDES, smooth=True), side + "LowerLeg"))
            if kind == "cargo":
                pocket = box(0.03 * s, 0.1 * s, 0.08 * s, shade(color, 0.85), bevel=0.008).moved(*(upper + (knee - upper) * 0.45 + (sx * 0.085 * lw, 0, 0)))
                parts.append(self.part(pocket, side + "UpperLeg"))
            if "pads" in look.gear or "plates" in look.gear:
                pad = box(0.09 * s, 0.1 * s, 0.04 * s, "#2f3236" if "pads" in look.gear else "#5d6166", bevel=0.012).moved(*(knee + (0, 0.0, 0.06 * lw)))
                parts.append(self.part(pad, side + "LowerLeg"))
            if "belt" in look.gear and side == "Right":
                holster = box(0.04 * s, 0.14 * s, 0.07 * s, "#2b2622", bevel=0.01).moved(*(upper + (sx * 0.09 * w, -0.08 * s, 0)))
                parts.append(self.part(holster, side + "UpperLeg"))
        if "belt" in look.gear:
            for x in (-0.1, 0.0, 0.1):
                pouch = box(0.06 * s, 0.06 * s, 0.04 * s, look.gear_color, bevel=0.008).moved(x * w, hips[1] + 0.0 * s, -0.1 * w)
                parts.append(self.part(pouch, "Hips"))
        return merge(*parts)

    def make_feet(self) -> Mesh:
        look, s = self.look, self.s
        color = look.feet_color
        parts = []
        for side in ("Left", "Right"):
            ankle, toes = self.at(side + "Foot"), self.at(side + "Toes")
            heel_z, toe_z = ankle[2] - 0.055 * s, toes[2]
            shoe = [(0.0, 0.048 * s, (toe_z - heel_z) / 2, 0, 0), (0.075 * s, 0.044 * s, (toe_z - heel_z) / 2 * 0.9, 0, -0.01 * s)]
            body = loft(shoe, sides=4, square=5, color=color, phase=0.7854)
            parts.append(self.part(body.moved(ankle[0], 0.0, (heel_z + toe_z) / 2), side + "Foot"))
            cap = loft([(0, 0.046 * s, 0.045 * s), (0.055 * s, 0.04 * s, 0.035 * s)], sides=6, square=2.5, color=color)
            parts.append(self.part(cap.moved(toes[0], 0.0, toes[2] + 0.02 * s), side + "Toes"))
            sole = box(0.098 * s, 0.016 * s, toe_z - heel_z + 0.05 * s, "#f0ece2" if look.feet == "sneakers" else "#1e1c1a")
            parts.append(self.part(sole.moved(ankle[0], 0.01 * s, (heel_z + toe_z) / 2 + 0.02 * s), side + "Foot"))
            if look.feet == "boots":
                parts.append(self.part(tube(ankle + (0, -0.05 * s, -0.01), ankle + (0, 0.09 * s, -0.01), 0.058 * s, 0.055 * s, color, LIMB_SIDES, smooth=True), side + "Foot"))
        return merge(*parts)

    def make_gear(self) -> Mesh:
        return Mesh()
