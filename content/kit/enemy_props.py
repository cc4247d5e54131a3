"""What the armed and special enemies carry and leave about: the riot shield, the armour plate on a darove's back,
the fire man's fuel tank, the oil drum the twins roll, and the spitters' globs. Each is held at its origin."""

from __future__ import annotations

from .mesh import ball, box, extrude, merge, tube
from .props import Prop, PropNode


def riot_shield() -> Prop:
    """Held by its grip at the origin; the face towards +z, 1.1 m high."""
    face, rim, window = "#2c3238", "#15181b", "#7f93a0"
    parts = [extrude([(-0.3, -0.55), (0.3, -0.55), (0.32, 0.5), (-0.32, 0.5)], 0.03, face).moved(0, 0.1, 0.08),
             box(0.66, 0.04, 0.05, rim).moved(0, 0.62, 0.08), box(0.66, 0.04, 0.05, rim).moved(0, -0.44, 0.08),
             box(0.36, 0.12, 0.01, window).moved(0, 0.42, 0.1), box(0.4, 0.06, 0.01, "#d8c23a").moved(0, 0.0, 0.1),
             box(0.04, 0.14, 0.06, rim).moved(0, 0, 0.03)]
    return Prop({"RiotShield": PropNode(merge(*parts))})


def armour_plate() -> Prop:
    """A steel plate strapped across a back, centred at the origin, its face towards -z (outwards)."""
    steel, strap = "#5a6168", "#2a2620"
    parts = [box(0.42, 0.5, 0.05, steel, bevel=0.02), box(0.36, 0.06, 0.06, strap).moved(0, 0.16, 0.01),
             box(0.36, 0.06, 0.06, strap).moved(0, -0.16, 0.01), box(0.08, 0.08, 0.02, "#9c2b22").moved(0.12, 0.14, -0.03)]
    return Prop({"ArmourPlate": PropNode(merge(*parts))})


def fuel_tank() -> Prop:
    """Two bottles and a hose on the fire man's back, centred at the origin."""
    red, dark = "#8a2a1e", "#2a2624"
    parts = [tube((x, -0.25, 0), (x, 0.25, 0), 0.09, color=red, sides=8) for x in (-0.1, 0.1)]
    parts += [ball(0.09, 0.05, 0.09, red).moved(x, 0.26, 0) for x in (-0.1, 0.1)]
    parts += [box(0.32, 0.05, 0.2, dark).moved(0, 0, 0), tube((0.1, 0.3, 0), (0.25, 0.1, 0.15), 0.02, color=dark)]
    return Prop({"FuelTank": PropNode(merge(*parts))})


def oil_drum() -> Prop:
    """A drum lying on its side for rolling, its axis along x, resting on the ground at the origin."""
    paint, band, cap = "#3a5a78", "#22364a", "#c9b23a"
    r = 0.3
    parts = [tube((-0.42, r, 0), (0.42, r, 0), r, color=paint, sides=12)]
    parts += [tube((x - 0.02, r, 0), (x + 0.02, r, 0), r + 0.015, color=band, sides=12) for x in (-0.3, 0.0, 0.3)]
    parts += [box(0.02, 0.06, 0.06, cap).moved(0.43, r + 0.16, 0), box(0.02, 0.3, 0.3, "#e8e2c8").moved(0.425, r, 0)]
    return Prop({"OilDrum": PropNode(merge(*parts))}, [((0, r, 0), (0.9, 2 * r, 2 * r))])


def spit(color: str, name: str) -> Prop:
    """A glob of what a spitter throws, about 0.25 m across."""
    return Prop({name: PropNode(merge(ball(0.12, 0.1, 0.14, color), ball(0.06, color=color).moved(0.06, 0.05, -0.1)))})


ENEMY_PROPS = {"RiotShield": riot_shield, "ArmourPlate": armour_plate, "FuelTank": fuel_tank, "OilDrum": oil_drum,
               "Spit": lambda: spit("#a6c23a", "Spit"), "AreaSpit": lambda: spit("#6ad04a", "AreaSpit")}
