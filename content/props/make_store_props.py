"""The store's box opening stage: the wooden, iron and gold boxes that fly in and open ("bopxidle" at rest,
"openBOX" the lid swinging back), the card that flies out of them ("kapai2", a spin) and turns face up
("kapai"), and the card backs, one plain colour a quality. The card has no texture coordinates, so a back
picture's colour is what the card shows."""

from pathlib import Path

import numpy as np
from PIL import Image

from kit.gltf import Gltf
from kit.job import Job, output
from kit.mesh import box, merge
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
    """A card standing upright, its back towards -z (the stage's camera): the back plate takes the quality's
    colour, the face is pale, an emblem marks the back."""
    back = box(CARD_W, CARD_H, CARD_T / 2, "#ffffff", bevel=0.01).moved(0, 0, -CARD_T / 4)
    face = box(CARD_W - 0.02, CARD_H - 0.02, CARD_T / 2, "#d9d4c8").moved(0, 0, CARD_T / 4)
    emblem = box(0.22, 0.22, 0.006, "#e8e4dc").transformed(np.eye(4)).moved(0, 0, -CARD_T / 2 - 0.003)
    frame = [box(CARD_W - 0.08, 0.02, 0.006, "#f5f0e6").moved(0, y, -CARD_T / 2 - 0.003) for y in (-0.38, 0.38)]
    mesh = merge(back, face, emblem, *frame)
    flip_t = np.array([0.0, 0.15, 0.3, 0.4])
    flip = np.array([quat_axis((0, 1, 0), a) for a in (0.0, 70.0, 150.0, 180.0)])
    spin_t = np.linspace(0, 0.4, 9)
    spin = np.array([quat_axis((0, 1, 0), 360 * t / 0.4) for t in spin_t])
    return Prop({"Card": PropNode(mesh)}, [], {},
                [("kapai", False, [("Card", "rotation", flip_t, flip)]),
                 ("kapai2", False, [("Card", "rotation", spin_t, spin)])])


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
