"""The store's box opening stage: the wooden, iron and gold boxes that fly in and open ("bopxidle" at rest,
"openBOX" the lid swinging back), the card that flies out of them ("kapai2", a spin) and turns face up
("kapai"), and the card backs, one plain colour a quality. The card has no texture coordinates, so a back
picture's colour tints the card: its back's pattern is modelled in greys."""

import math
from pathlib import Path

import numpy as np
from PIL import Image

from kit.gltf import Gltf
from kit.job import Job, output
from kit.mesh import box, merge, place, tube
from kit.props import Prop, PropNode, chest
from kit.skeleton import quat_axis

BOXES = {"Box_Wood": "Wood", "Box_Iron": "Metal", "Box_Gold": "Gold"}
# White, green, blue, purple, orange, red: the qualities from 1 up, as the interface's quality colours.
CARD_BACKS = ["#c9cdd2", "#79c26b", "#5aa7e0", "#b07ae0", "#f2a33a", "#d8413a"]
CARD_W, CARD_H, CARD_T = 0.62, 0.9, 0.03


def store_box(kind: str) -> Prop:
    """A chest of the kit whose lid clips carry the box stage's state names."""
    source = chest(kind)
    root_name, root = next(iter(source.parts.items()))
    parts = {"Box": root, "Lid": PropNode(source.parts["Lid"].mesh, source.parts["Lid"].pivot, "Box")}
    _, _, channels = source.clips[0]
    (_, path, times, quats), = channels
    shut = np.array([quat_axis((1, 0, 0), 0.0)] * 2)
    clips = [("bopxidle", True, [("Lid", path, np.array([0.0, 1.0]), shut)]),
             ("openBOX", False, [("Lid", path, times, quats)])]
    return Prop(parts, [], {}, clips)


def card() -> Prop:
    """A card standing upright, its back towards -z (the stage's camera). The back is drawn in greys that the
    quality's colour tints: a deep field inside a raised bright rim, an inner line, corner pips and a central
    crest (a ringed diamond over crossed bars); the face is pale."""
    back = box(CARD_W, CARD_H, CARD_T / 2, "#ffffff", bevel=0.01).moved(0, 0, -CARD_T / 4)
    face = box(CARD_W - 0.02, CARD_H - 0.02, CARD_T / 2, "#d9d4c8").moved(0, 0, CARD_T / 4)
    panel = box(CARD_W - 0.1, CARD_H - 0.1, 0.004, "#bfbab0").moved(0, 0, CARD_T / 2 + 0.002)  # the face's window
    mesh = merge(back, face, panel, *_card_back_art())
    flip_t = np.array([0.0, 0.15, 0.3, 0.4])
    flip = np.array([quat_axis((0, 1, 0), a) for a in (0.0, 70.0, 150.0, 180.0)])
    spin_t = np.linspace(0, 0.4, 9)
    spin = np.array([quat_axis((0, 1, 0), 360 * t / 0.4) for t in spin_t])
    return Prop({"Card": PropNode(mesh)}, [], {},
                [("kapai", False, [("Card", "rotation", flip_t, flip)]),
                 ("kapai2", False, [("Card", "rotation", spin_t, spin)])])


def _card_back_art() -> list:
    """The back's pattern, in layers standing proud of the back plate towards -z."""
    z = -CARD_T / 2

    def layer(mesh, depth):
        return mesh.moved(0, 0, z - depth)

    w, h = CARD_W - 0.07, CARD_H - 0.07
    parts = [layer(box(w, h, 0.004, "#8a8a8a"), 0.002)]  # the deep field inside the rim
    rim = 0.022
    for y in (-(h - rim) / 2, (h - rim) / 2):
        parts.append(layer(box(w, rim, 0.006, "#f4f4f4"), 0.004).moved(0, y, 0))
    for x in (-(w - rim) / 2, (w - rim) / 2):
        parts.append(layer(box(rim, h, 0.006, "#f4f4f4"), 0.004).moved(x, 0, 0))
    iw, ih, line = w - 0.09, h - 0.09, 0.008  # a fine line inset from the rim
    for y in (-ih / 2, ih / 2):
        parts.append(layer(box(iw, line, 0.004, "#c8c8c8"), 0.005).moved(0, y, 0))
    for x in (-iw / 2, iw / 2):
        parts.append(layer(box(line, ih, 0.004, "#c8c8c8"), 0.005).moved(x, 0, 0))
    for x in (-iw / 2, iw / 2):  # pips where the line turns
        for y in (-ih / 2, ih / 2):
            parts.append(layer(box(0.035, 0.035, 0.006, "#ffffff").transformed(place(rz=45)), 0.007).moved(x, y, 0))
    # The crest: crossed bars behind a ringed diamond, a small diamond at its heart.
    for angle in (35, -35):
        parts.append(layer(box(0.4, 0.026, 0.004, "#b4b4b4").transformed(place(rz=angle)), 0.006))
    ring = tube((0, 0, 0), (0, 0, 0.006), 0.12, 0.12, "#e6e6e6", 16)
    hole = tube((0, 0, -0.001), (0, 0, 0.007), 0.1, 0.1, "#767676", 16)
    parts += [layer(ring, 0.012), layer(hole, 0.013)]
    side, bar = 0.13, 0.018
    for k in range(4):  # the diamond's edges
        a = math.radians(45 + 90 * k)
        cx, cy = math.cos(a) * side / math.sqrt(2), math.sin(a) * side / math.sqrt(2)
        edge = box(side + bar, bar, 0.006, "#ffffff").transformed(place(rz=135 + 90 * k))
        parts.append(layer(edge, 0.016).moved(cx, cy, 0))
    parts.append(layer(box(0.05, 0.05, 0.006, "#ffffff").transformed(place(rz=45)), 0.016))
    for y in (-0.3, 0.3):  # chevrons above and below the crest, pointing out
        for sx in (-1, 1):
            arm = box(0.12, 0.016, 0.004, "#d2d2d2").transformed(place(rz=sx * (20 if y > 0 else -20)))
            parts.append(layer(arm, 0.006).moved(sx * 0.055, y, 0))
    return parts


def write_prop(out: Path, name: str, prop: Prop) -> None:
    """One file, its parts under a still root node named after it, so that the clips move the parts and never the
    object that a stage places and turns."""
    g = Gltf()
    root = g.node(name)
    nodes = {}
    for part_name, part in prop.parts.items():
        parent = nodes.get(part.parent, root)
        nodes[part_name] = g.node(part_name, parent=parent, translation=part.pivot, mesh=g.mesh(part_name, part.mesh))
    for clip_name, loop, channels in prop.clips:
        g.animation(clip_name, [(nodes[part], path, times, values) for part, path, times, values in channels],
                    {"loop": loop, "speed": 0.0})
    g.write(output(out, f"Models/Props/{name}.glb"))


def make_box(out: Path, name: str) -> None:
    write_prop(out, name, store_box(BOXES[name]))


def make_card(out: Path) -> None:
    write_prop(out, "Card", card())


def make_card_backs(out: Path) -> None:
    for quality, colour in enumerate(CARD_BACKS, start=1):
        rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
        Image.new("RGBA", (8, 8), rgb + (255,)).save(output(out, f"Textures/Cards/Back_{quality}.png"))


def jobs():
    for name in BOXES:
        yield Job(f"store box {name}", make_box, (name,))
    yield Job("store card", make_card, ())
    yield Job("store card backs", make_card_backs, ())
