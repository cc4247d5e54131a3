"""The high town's own blocks (kit/winter.py): Models/Places/Winter/{Chalet,Ledge,Snowcat} as kit blocks, and the
lodge's yard gate with its opening clip as a prop, Models/Props/Gate_Yard."""

from pathlib import Path

from kit import place as kit
from kit import winter
from kit.gltf import Gltf
from kit.job import Job, output
from kit.street import write_block

THEME = kit.THEMES["Winter"]


def make_blocks(out: Path) -> None:
    for name, block in (("Chalet", winter.chalet(THEME, 700)), ("Ledge", winter.ledge(THEME)),
                        ("Snowcat", winter.snowcat(THEME))):
        g = Gltf()
        write_block(g, name, block)
        g.write(output(out, f"Models/Places/Winter/{name}.glb"))


def make_gate(out: Path) -> None:
    prop = winter.yard_gate(THEME)
    g = Gltf()
    nodes = {}
    for name, part in prop.parts.items():
        parent = nodes.get(part.parent)
        mesh = g.mesh(name, part.mesh) if part.mesh is not None else None
        nodes[name] = g.node(name, parent=parent, translation=part.pivot if parent is not None else None, mesh=mesh)
    root = next(iter(nodes.values()))
    for k, (centre, size) in enumerate(prop.colliders):
        g.node(f"Collider{k}", parent=root, translation=centre, extras={"collider": "box", "size": list(size)})
    for clip, loop, channels in prop.clips:
        g.animation(clip, [(nodes[part], path, times, values) for part, path, times, values in channels],
                    {"loop": loop, "speed": 0.0})
    g.write(output(out, "Models/Props/Gate_Yard.glb"))


def jobs():
    yield Job("winter blocks", make_blocks, ())
    yield Job("winter gate", make_gate, ())
