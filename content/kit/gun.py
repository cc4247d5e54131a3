"""The gun builder: a gun is a receiver with a barrel, a stock, a magazine, a sight and a grip, each picked by kind.

A gun's space: the hand's grip at the origin, the muzzle along +z, up +y, metres. The magazine is kept apart so that
a reload can move it; the named points (Muzzle, Support, Sight, Eject) become nodes.
"""

from __future__ import annotations

from dataclasses import dataclass, field

import numpy as np

from .mesh import Mesh, box, extrude, loft, merge, place, tube
from .palette import shade

METAL = "#3a3e44"
POLYMER = "#25282c"
STEEL = "#6a6e74"
WOOD = "#7a4a2a"
LENS = "#e0902a"


@dataclass(frozen=True)
class GunDesign:
    """Which kind of each component, and proportions. Lengths in metres; `bore` is the barrel's height above the grip."""

    receiver: str = "rifle"  # rifle, compact, heavy, bolt, pump, slide
    length: float = 0.24  # receiver
    bore: float = 0.09
    barrel: float = 0.36  # from the receiver's front
    barrel_radius: float = 0.009
    handguard: str = "rail"  # rail, round, shroud, pump, none
    handguard_length: float = 0.22
    stock: str = "fixed"  # fixed, wire, wood, sniper, none
    magazine: str = "curved"  # curved, straight, box, drum, tube, pistol
    magazine_size: float = 1.0
    sight: str = "dot"  # dot, iron, scope, bead
    muzzle: str = "hider"  # hider, brake, suppressor, none
    bipod: bool = False
    body: str = METAL
    furniture: str = POLYMER
    accent: str = LENS
    extras: tuple = field(default_factory=tuple)


def _z_tube(z0, z1, y, r0, r1=None, color=METAL, sides=8, x=0.0):
    return tube((x, y, z0), (x, y, z1), r0, r1, color, sides)


def _z_box(z0, z1, y, w, h, color, bevel=0.0, x=0.0):
    """A box lying along z from z0 to z1, its middle at height y."""
    return box(w, z1 - z0, h, color, bevel).transformed(place(x, y, (z0 + z1) / 2, rx=90))


def _side(outline, thickness, color, x=0.0):
    """A part cut from a plate: a convex outline [(z, y), ...] anticlockwise as seen from the gun's right, `thickness`
    across x."""
    return extrude(outline, thickness, color).transformed(place(x, 0, 0, ry=-90))


def _grip(color, bottom=-0.1, rake=0.032):
    """A raked pistol grip under the trigger, its front swelling for the fingers, a heel at the back."""
    outline = [(-0.03 - rake, bottom), (-0.004 - rake, bottom - 0.004), (0.016 - rake * 0.1, bottom * 0.45),
               (0.02, -0.004), (-0.024, 0.004), (-0.034 - rake, bottom * 0.55)]
    return _side(outline, 0.03, color)


def accent_of(design: GunDesign) -> str:
    return design.accent


def build_gun(design: GunDesign) -> tuple[Mesh, Mesh, dict]:
    """The gun without its magazine, the magazine, and the named points."""
    parts = []
    bore, length = design.bore, design.length
    front = length * 0.75  # The receiver runs from -length/4 to front.
    back = -length * 0.25
    body, furn = design.body, design.furniture
    points = {}

    # Receiver.
    if design.receiver == "slide":
        parts.append(_z_box(-0.03, 0.16, 0.055, 0.028, 0.035, body, bevel=0.006))
        parts.append(_z_box(-0.02, 0.13, 0.027, 0.026, 0.025, furn, bevel=0.004))
        for i in range(5):  # Serrations.
            parts.append(_z_box(-0.025 + i * 0.008, -0.021 + i * 0.008, 0.057, 0.0295, 0.03, shade(body, 0.7)))
        parts.append(_z_box(0.145, 0.152, 0.077, 0.005, 0.008, body))
        parts.append(_z_box(-0.025, -0.015, 0.077, 0.014, 0.008, body))
        parts.append(_z_box(0.155, 0.162, 0.058, 0.012, 0.012, "#0c0c0c"))
        points["Muzzle"] = (0, 0.058, 0.165)
        points["Sight"] = (0, 0.085, -0.02)
        points["Eject"] = (-0.015, 0.06, 0.05)
    else:
        h = 0.06 if design.receiver != "heavy" else 0.085
        w = 0.036 if design.receiver != "heavy" else 0.05
        lower_y = bore - 0.045
        parts.append(_z_box(back, front, lower_y, w, h * 0.8, body, bevel=0.006))
        parts.append(_z_box(back + 0.01, front + 0.01, bore + 0.01, w * 0.9, h * 0.55, shade(body, 1.15), bevel=0.005))
        parts.append(_z_box(front - 0.11, front - 0.04, bore + 0.01, 0.002, 0.018, "#0c0c0c", x=-w * 0.46))  # Port.
        points["Eject"] = (-w / 2, bore + 0.01, front - 0.075)
        # Magazine well, selector, and a mark in the accent colour on each side.
        parts.append(_z_box(front - 0.135, front - 0.045, lower_y - h * 0.4 - 0.004, w * 1.08, 0.014, shade(body, 0.85)))
        for side in (1, -1):
            parts.append(box(0.004, 0.012, 0.022, STEEL).transformed(place(side * w * 0.52, lower_y, 0.012, rx=30)))
            parts.append(_z_box(back + 0.03, back + 0.075, lower_y + 0.01, 0.003, 0.008, accent_of(design), x=side * w * 0.51))
        if design.receiver in ("rifle", "compact", "heavy"):
            rail_y = bore + 0.01 + h * 0.3
            parts.append(_z_box(back + 0.02, front + 0.01, rail_y, 0.022, 0.008, POLYMER))
            for i in range(int((front - back) / 0.02)):
                parts.append(_z_box(back + 0.025 + i * 0.02, back + 0.033 + i * 0.02, rail_y + 0.006, 0.024, 0.005, POLYMER))
            parts.append(_z_box(back - 0.005, back + 0.02, bore + 0.028, 0.03, 0.012, STEEL))  # Charging handle.
        if design.receiver == "bolt":
            parts.append(tube((-0.01, bore + 0.02, back + 0.04), (-0.06, bore + 0.0, back + 0.03), 0.006, 0.006, STEEL, 5))
            parts.append(box(0.018, 0.018, 0.018, STEEL).moved(-0.065, bore - 0.002, back + 0.03))
        if design.receiver == "heavy":
            parts.append(tube((0, bore + 0.05, front - 0.14), (0, bore + 0.05, front - 0.02), 0.008, 0.008, STEEL, 5))
            parts.append(_z_box(front - 0.15, front - 0.13, bore + 0.03, 0.012, 0.04, STEEL))
            parts.append(_z_box(front - 0.03, front - 0.01, bore + 0.03, 0.012, 0.04, STEEL))
        # Grip, trigger guard and trigger.
        under = lower_y - h * 0.4  # the receiver's underside
        parts.append(_grip(furn, bottom=-0.1).moved(0, under - 0.002, 0))
        parts.append(_side([(-0.066, under - 0.095), (-0.05, under - 0.098), (-0.03, under - 0.05), (-0.04, under - 0.05)], 0.031, shade(furn, 0.7)))
        parts.append(_z_box(0.005, 0.075, lower_y - h * 0.4 - 0.022, 0.012, 0.005, body))
        parts.append(box(0.012, 0.024, 0.005, body).moved(0, lower_y - h * 0.4 - 0.011, 0.075))
        parts.append(box(0.006, 0.02, 0.006, STEEL).transformed(place(0, lower_y - h * 0.4 - 0.008, 0.045, rx=-15)))

    # Barrel, handguard and muzzle.
    barrel_start = front if design.receiver != "slide" else 0.16
    barrel_end = barrel_start + design.barrel
    if design.receiver != "slide":
        r = design.barrel_radius
        parts.append(_z_tube(barrel_start, barrel_end, bore, r, r, STEEL, 8))
        hg0, hg1 = barrel_start, barrel_start + design.handguard_length
        if design.handguard == "rail":
            parts.append(loft([(0, 0.026, 0.026), (hg1 - hg0, 0.026, 0.026)], sides=8, color=furn).transformed(place(0, bore, hg0, rx=90)))
            for x, y in ((0, 0.028), (0.028, 0), (-0.028, 0)):
                parts.append(_z_box(hg0 + 0.01, hg1 - 0.01, bore + y, 0.012 if x == 0 else 0.006, 0.006 if x == 0 else 0.012, POLYMER, x=x))
            for i in range(4):
                parts.append(_z_box(hg0 + 0.03 + i * 0.045, hg0 + 0.05 + i * 0.045, bore, 0.054, 0.012, shade(furn, 0.7)))
        elif design.handguard == "round":
            parts.append(loft([(0, 0.022, 0.022), (0.02, 0.026, 0.026), (hg1 - hg0 - 0.02, 0.024, 0.024), (hg1 - hg0, 0.02, 0.02)],
                              sides=8, color=furn).transformed(place(0, bore - 0.004, hg0, rx=90)))
        elif design.handguard == "shroud":
            parts.append(_z_tube(hg0, hg1, bore, 0.024, 0.024, body, 8))
            for i in range(6):
                for side in (1, -1):
                    parts.append(_z_box(hg0 + 0.02 + i * (hg1 - hg0 - 0.04) / 6, hg0 + 0.04 + i * (hg1 - hg0 - 0.04) / 6, bore,
                                        0.004, 0.012, "#0c0c0c", x=side * 0.023))
        elif design.handguard == "pump":
            pump0 = hg0 + 0.08
            parts.append(_z_tube(pump0, pump0 + 0.16, bore - 0.032, 0.022, 0.022, design.furniture, 8))
            for i in range(5):
                parts.append(_z_tube(pump0 + 0.02 + i * 0.028, pump0 + 0.032 + i * 0.028, bore - 0.032, 0.0235, 0.0235, shade(design.furniture, 0.75), 8))
        gas = _z_box(hg1 - 0.005, hg1 + 0.02, bore + 0.012, 0.02, 0.03, body)
        if design.handguard in ("rail", "round"):
            parts.append(gas)
        if design.muzzle == "hider":
            parts.append(_z_tube(barrel_end, barrel_end + 0.045, bore, 0.012, 0.012, METAL, 6))
            barrel_end += 0.045
        elif design.muzzle == "brake":
            parts.append(_z_box(barrel_end, barrel_end + 0.06, bore, 0.034, 0.026, METAL, bevel=0.006))
            for i in range(3):
                parts.append(_z_box(barrel_end + 0.01 + i * 0.018, barrel_end + 0.018 + i * 0.018, bore, 0.036, 0.014, "#0c0c0c"))
            barrel_end += 0.06
        elif design.muzzle == "suppressor":
            parts.append(_z_tube(barrel_end, barrel_end + 0.16, bore, 0.02, 0.02, METAL, 10))
            barrel_end += 0.16
        points["Muzzle"] = (0, bore, barrel_end)
        points["Support"] = (0, bore - 0.05, hg0 + min(0.1, (hg1 - hg0) * 0.5))
        if design.handguard == "pump":
            points["Support"] = (0, bore - 0.06, hg0 + 0.16)
        if design.handguard == "none":
            points["Support"] = (0, bore - 0.04, barrel_start + 0.05)

    # Stock.
    if design.stock == "fixed":
        # A buffer tube inside a stock that deepens towards the butt, a cheek piece along its top, a rubber pad.
        parts.append(_z_tube(back - 0.2, back, bore - 0.01, 0.016, 0.016, METAL, 6))
        butt = back - 0.225
        outline = [(butt, bore - 0.1), (back - 0.05, bore - 0.045), (back - 0.02, bore - 0.03), (back - 0.02, bore + 0.006),
                   (butt + 0.02, bore + 0.016), (butt, bore + 0.012)]
        parts.append(_side(outline, 0.036, furn))
        parts.append(_side([(butt + 0.03, bore + 0.012), (back - 0.07, bore + 0.006), (back - 0.07, bore + 0.022), (butt + 0.03, bore + 0.03)], 0.03, shade(furn, 1.15)))
        for side in (1, -1):  # A recess in each side, and the sling loop.
            parts.append(_side([(butt + 0.04, bore - 0.06), (back - 0.08, bore - 0.04), (back - 0.08, bore - 0.01), (butt + 0.04, bore - 0.01)], 0.003, shade(furn, 0.75), x=side * 0.0185))
        parts.append(_z_box(butt - 0.016, butt + 0.002, bore - 0.043, 0.04, 0.125, "#1a1a1a", bevel=0.008))
        parts.append(box(0.006, 0.02, 0.012, STEEL).moved(0, bore - 0.085, butt + 0.05))
    elif design.stock == "wire":
        for side in (1, -1):
            parts.append(_z_tube(back - 0.18, back, bore - 0.015, 0.005, 0.005, STEEL, 4, x=side * 0.014))
        parts.append(_z_box(back - 0.19, back - 0.17, bore - 0.03, 0.034, 0.08, STEEL))
    elif design.stock in ("wood", "sniper"):
        color = design.furniture
        rings = [(0, 0.018, 0.03), (0.1, 0.02, 0.045), (0.24, 0.021, 0.06), (0.26, 0.021, 0.061)]
        stock = loft([(y, rx, rz, 0, -rz * 0.4) for y, rx, rz in rings], sides=6, square=3, color=color)
        parts.append(stock.transformed(place(0, bore - 0.02, back + 0.01, rx=-90)))
        parts.append(_z_box(back - 0.275, back - 0.25, bore - 0.045, 0.044, 0.125, "#1a1a1a", bevel=0.01))
        if design.stock == "sniper":
            parts.append(_z_box(back - 0.2, back - 0.06, bore + 0.012, 0.03, 0.03, shade(color, 0.8), bevel=0.008))
        if design.receiver in ("pump", "bolt"):  # The fore-end under the barrel.
            fore = design.handguard_length
            parts.append(_z_box(front - 0.02, front + fore, bore - 0.02, 0.04, 0.045, color, bevel=0.01))
    if design.stock != "none" and design.receiver != "slide":
        points.setdefault("Stock", (0, bore - 0.03, back - 0.25))

    # Sight.
    if design.sight == "dot":
        y = bore + 0.06
        parts.append(_z_box(0.03, 0.09, y - 0.012, 0.026, 0.012, POLYMER))
        parts.append(_z_tube(0.025, 0.095, y + 0.012, 0.019, 0.019, POLYMER, 8))
        parts.append(_z_tube(0.094, 0.097, y + 0.012, 0.014, 0.014, design.accent, 8).glowing())
        points["Sight"] = (0, y + 0.012, 0.0)
    elif design.sight == "scope":
        y = bore + 0.075
        parts.append(_z_tube(-0.02, 0.24, y, 0.017, 0.017, METAL, 8))
        parts.append(_z_tube(0.2, 0.28, y, 0.02, 0.028, METAL, 8))
        parts.append(_z_tube(-0.07, -0.02, y, 0.024, 0.018, METAL, 8))
        parts.append(_z_tube(0.279, 0.282, y, 0.024, 0.024, design.accent, 8).glowing())
        parts.append(_z_tube(0.08, 0.12, y, 0.021, 0.021, STEEL, 8))
        parts.append(box(0.014, 0.022, 0.012, STEEL).moved(0, y + 0.028, 0.1))
        for z in (0.02, 0.16):
            parts.append(_z_box(z, z + 0.02, y - 0.03, 0.02, 0.03, POLYMER))
        points["Sight"] = (0, y, -0.08)
    elif design.sight == "iron" and design.receiver != "slide":
        parts.append(_z_box(back + 0.01, back + 0.03, bore + 0.06, 0.02, 0.02, METAL))
        mz = points.get("Muzzle", (0, bore, 0.4))[2] - 0.06
        parts.append(_z_box(mz, mz + 0.015, bore + 0.03, 0.006, 0.04, METAL))
        points["Sight"] = (0, bore + 0.07, back)
    elif design.sight == "bead":
        mz = points["Muzzle"][2]
        parts.append(box(0.006, 0.006, 0.006, design.accent).moved(0, bore + design.barrel_radius + 0.004, mz - 0.01))
        parts.append(_z_box(back + 0.02, mz - 0.02, bore + design.barrel_radius + 0.002, 0.008, 0.004, METAL))
        points["Sight"] = (0, bore + 0.03, back)

    if design.bipod:
        mz = points["Muzzle"][2]
        for side in (1, -1):
            parts.append(tube((0, bore - 0.02, mz - 0.12), (side * 0.06, bore - 0.26, mz - 0.04), 0.006, 0.005, METAL, 4))
        parts.append(_z_box(mz - 0.14, mz - 0.1, bore - 0.02, 0.03, 0.025, METAL))

    # Magazine.
    mag = []
    size = design.magazine_size
    mag_z = front - 0.09 if design.receiver != "slide" else 0.0
    top = bore - 0.07 if design.receiver != "slide" else 0.01
    if design.magazine == "curved":
        # Five slices along the curve, ribbed, with a wider base plate.
        y, z, angle = top, mag_z, 0.0
        step = 0.036 * size
        for i in range(5):
            seg = box(0.026, step + 0.004, 0.048 - i * 0.001, design.furniture if i else shade(design.furniture, 1.2), bevel=0.005)
            mag.append(seg.transformed(place(0, y - step / 2, z, rx=-angle)))
            rib = box(0.0275, 0.004, 0.04, shade(design.furniture, 0.75))
            mag.append(rib.transformed(place(0, y - step * 0.8, z, rx=-angle)))
            y -= step * np.cos(np.radians(angle))
            z += step * np.sin(np.radians(angle))
            angle += 7.0
        mag.append(box(0.032, 0.012, 0.056, shade(design.furniture, 0.8), bevel=0.004).transformed(place(0, y - 0.004, z, rx=-angle + 7)))
    elif design.magazine == "straight":
        mag.append(box(0.024, 0.16 * size, 0.032, design.furniture, bevel=0.005).moved(0, top - 0.08 * size, mag_z))
        mag.append(box(0.028, 0.014, 0.036, METAL).moved(0, top - 0.16 * size, mag_z))
    elif design.magazine == "box":
        mag.append(box(0.09, 0.11, 0.11, "#4e5637", bevel=0.012).moved(-0.02, top - 0.04, mag_z - 0.02))
        mag.append(box(0.06, 0.012, 0.02, STEEL).moved(-0.02, top + 0.02, mag_z - 0.02))
        mag.append(box(0.004, 0.03, 0.05, "#c8a050").moved(0.027, top + 0.01, mag_z))  # Belt.
    elif design.magazine == "drum":
        mag.append(tube((-0.025, top - 0.06, mag_z), (0.025, top - 0.06, mag_z), 0.065, 0.065, design.furniture, 10))
    elif design.magazine == "tube":
        z0, z1 = front, points["Muzzle"][2] - 0.04
        parts.append(_z_tube(z0, z1, bore - 0.032, 0.015, 0.015, STEEL, 8))
    elif design.magazine == "pistol":
        mag.append(box(0.03, 0.01, 0.046, METAL).transformed(place(0, -0.0885, -0.026, rx=-16)))
    if design.receiver == "slide":
        grip = box(0.03, 0.115, 0.044, design.furniture, bevel=0.01).transformed(place(0, -0.03, -0.01, rx=-16))
        parts.append(grip)
        for k in range(3):  # Grip texture.
            parts.append(box(0.031, 0.006, 0.038, shade(design.furniture, 0.8)).transformed(place(0, -0.05 + k * 0.02, -0.006 - k * 0.006, rx=-16)))
        parts.append(_z_box(0.0, 0.065, -0.012, 0.012, 0.005, design.furniture))
        parts.append(box(0.012, 0.03, 0.005, design.furniture).moved(0, 0.001, 0.064))
        parts.append(box(0.006, 0.02, 0.006, STEEL).transformed(place(0, 0.004, 0.035, rx=-15)))
        parts.append(_z_box(0.085, 0.125, 0.01, 0.018, 0.01, design.furniture))  # Accessory rail.
        parts.append(_z_box(0.04, 0.075, 0.062, 0.003, 0.012, "#0c0c0c", x=-0.0145))  # Ejection port.
        parts.append(_z_box(0.0, 0.03, 0.045, 0.003, 0.006, design.accent, x=0.0145))
        parts.append(box(0.01, 0.008, 0.03, STEEL).transformed(place(0.016, 0.03, -0.005)))  # Slide stop.
        points["Support"] = (0.012, -0.03, 0.01)
    points.setdefault("Magazine", (0, top, mag_z))
    return merge(*parts), merge(*mag), points


GUNS = {
    "Rifle": GunDesign(furniture="#7d6b4f"),
    "SMG": GunDesign(receiver="compact", length=0.18, bore=0.08, barrel=0.16, handguard="round", handguard_length=0.12,
                   stock="wire", magazine="straight", magazine_size=1.1, sight="iron", muzzle="none",
                   furniture="#3a3d42"),
    "MachineGun": GunDesign(receiver="heavy", length=0.3, bore=0.1, barrel=0.5, barrel_radius=0.012, handguard="shroud",
                          handguard_length=0.32, stock="fixed", magazine="box", sight="iron", muzzle="brake",
                          bipod=True, body="#3a3f33", furniture="#4e5637"),
    "Shotgun": GunDesign(receiver="pump", length=0.22, bore=0.08, barrel=0.5, barrel_radius=0.012, handguard="pump",
                       handguard_length=0.2, stock="wood", magazine="tube", sight="bead", muzzle="none",
                       furniture=WOOD),
    "Sniper": GunDesign(receiver="bolt", length=0.26, bore=0.085, barrel=0.62, barrel_radius=0.01, handguard="none",
                      handguard_length=0.34, stock="sniper", magazine="straight", magazine_size=0.55, sight="scope",
                      muzzle="brake", bipod=True, furniture="#4f5a3c"),
    "Pistol": GunDesign(receiver="slide", stock="none", magazine="pistol", sight="iron", muzzle="none",
                      furniture="#6b5a44"),
}
