"""The guns, one file each, from the parts in kit/gun.py."""

from pathlib import Path

from kit.gltf import Gltf
from kit.gun import GUNS, GunDesign, build_gun
from kit.job import Job, output


def make_gun(out: Path, name: str, design: GunDesign) -> None:
    body, magazine, points = build_gun(design)
    g = Gltf()
    root = g.node(name, mesh=g.mesh(name, body), extras={"triangles": len(body) + len(magazine)})
    if len(magazine):
        mag_at = points["Magazine"]
        g.node("Magazine", parent=root, translation=mag_at, mesh=g.mesh("Magazine", magazine.moved(*(-v for v in mag_at))))
    for point in ("Muzzle", "Support", "Sight", "Eject", "Stock"):
        if point in points:
            g.node(point, parent=root, translation=points[point])
    g.write(output(out, f"Models/Weapons/{name}.glb"))


def jobs():
    for name, design in GUNS.items():
        yield Job(f"gun {name}", make_gun, (name, design))
