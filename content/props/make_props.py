"""Pick-ups and props, one file each, from kit/props.py; moving parts are nodes with their clips."""

from pathlib import Path

from kit.gltf import Gltf
from kit.job import Job, output
from kit.props import PICKUPS, PROPS


def make_prop(out: Path, name: str) -> None:
    write_prop(out, name, PROPS[name]())


def write_prop(out: Path, name: str, prop) -> None:
    g = Gltf()
    nodes = {}
    for part_name, part in prop.parts.items():
        parent = nodes.get(part.parent)
        mesh = None
        if part.mesh is not None:
            mesh = g.mesh(part_name, part.mesh.moved(*(-v for v in part.pivot)) if parent is None else part.mesh)
        nodes[part_name] = g.node(part_name, parent=parent, translation=part.pivot, mesh=mesh)
    root = next(iter(nodes.values()))
    for k, (centre, size) in enumerate(prop.colliders):
        g.node(f"Collider{k}", parent=root, translation=centre, extras={"collider": "box", "size": list(size)})
    for point, (part_name, position) in prop.points.items():
        g.node(point, parent=nodes[part_name], translation=position)
    for clip_name, loop, channels in prop.clips:
        g.animation(clip_name, [(nodes[part], path, times, values) for part, path, times, values in channels],
                    {"loop": loop, "speed": 0.0})
    folder = "Pickups" if name in PICKUPS else "Props"
    g.write(output(out, f"Models/{folder}/{name}.glb"))


def jobs():
    for name in PROPS:
        yield Job(f"prop {name}", make_prop, (name,))
