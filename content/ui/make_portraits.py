"""Portraits and item icons, drawn from the models by the software renderer (kit/raster.py).

A job rebuilds its model in a scratch folder rather than read another job's output.
"""

import math
import tempfile
from pathlib import Path

import numpy as np

from characters.make_beasts import ANIMALS, BOSSES, make_animal, make_boss, make_crow, make_machine
from characters.make_characters import DAROVES, ROLES, SOLDIERS, SURVIVORS, make_person
from kit.job import Job, output
from kit.raster import Camera, Model, render
from props.make_props import PICKUPS, make_prop
from weapons.make_weapons import GUNS, make_gun

PEOPLE = {**{n: ("Roles", l) for n, l in ROLES.items()}, **{n: ("Survivors", l) for n, l in SURVIVORS.items()},
          **{n: ("Soldiers", l) for n, l in SOLDIERS.items()}, **{n: ("Daroves", l) for n, l in DAROVES.items()},
          **{n: ("Bosses", l) for n, l in BOSSES.items()}}


def _shot(model: Model, clip, t, eye_from, target, fov, size):
    tris, cols = model.triangles(clip, t)
    camera = Camera(np.asarray(target) + np.asarray(eye_from), target, fov=fov, width=size[0], height=size[1])
    return render(tris, cols, camera, floor=False, shadows=False, transparent=True, supersample=3)


def make_portrait(out: Path, name: str) -> None:
    with tempfile.TemporaryDirectory() as scratch:
        folder, look = PEOPLE[name]
        if folder == "Bosses":
            make_boss(Path(scratch), name, look)
        else:
            make_person(Path(scratch), name, look, folder)
        model = Model(next(Path(scratch).rglob("*.glb")))
        clip = "Idle"
        head = model.world(clip, 0.0)[10][:3, 3]  # The Head bone.
        scale = look.build.height / 1.75
        target = head + np.array([0, 0.06, 0]) * scale
        a = math.radians(20)
        eye = np.array([math.sin(a), 0.05, math.cos(a)]) * 1.6 * scale
        _shot(model, clip, 0.0, eye, target, 24, (256, 256)).save(output(out, f"Sprites/Portraits/{name}.png"))


def make_pet_portrait(out: Path, name: str) -> None:
    with tempfile.TemporaryDirectory() as scratch:
        make_animal(Path(scratch), name, ANIMALS[name])
        model = Model(next(Path(scratch).rglob("*.glb")))
        head = model.world("Idle", 0.0)[model.nodes.index(next(n for n in model.nodes if n["name"] == "Head"))][:3, 3]
        size = ANIMALS[name].size
        eye = np.array([0.6, 0.05, 0.9]) * 0.9 * size
        _shot(model, "Idle", 0.0, eye, head + np.array([0, -0.05, -0.05]) * size, 30, (256, 256)).save(
            output(out, f"Sprites/Portraits/{name}.png"))


def make_beast_portrait(out: Path, name: str) -> None:
    """The crow and the machine, framed on their heads; the dog as the pets are."""
    with tempfile.TemporaryDirectory() as scratch:
        {"Crow": make_crow, "Machine": make_machine}[name](Path(scratch))
        model = Model(next(Path(scratch).rglob("*.glb")))
        names = [n["name"] for n in model.nodes]
        bone = "Head" if "Head" in names else "Turret"
        centre = model.world("Idle", 0.0)[names.index(bone)][:3, 3]
        reach = 0.35 if name == "Crow" else 4.2
        eye = np.array([0.5, 0.15, 0.85]) * reach
        _shot(model, "Idle", 0.0, eye, centre + (np.array([0, 0, 0]) if name == "Crow" else np.array([0, -0.3, 0])), 30,
              (256, 256)).save(output(out, f"Sprites/Portraits/{name}.png"))


def make_item_icon(out: Path, name: str, kind: str) -> None:
    with tempfile.TemporaryDirectory() as scratch:
        if kind == "gun":
            make_gun(Path(scratch), name, GUNS[name])
        else:
            make_prop(Path(scratch), name)
        model = Model(next(Path(scratch).rglob("*.glb")))
        tris, _ = model.triangles()
        low, high = tris.reshape(-1, 3).min(axis=0), tris.reshape(-1, 3).max(axis=0)
        centre, extent = (low + high) / 2, float(np.linalg.norm(high - low))
        # Guns lie across the picture, muzzle to the right; things are seen from above and in front.
        eye = np.array([-1.0, 0.25, 0.08]) if kind == "gun" else np.array([0.55, 0.55, 0.9])
        eye = eye / np.linalg.norm(eye) * extent * (1.25 if kind == "gun" else 2.2)
        size = (256, 128) if kind == "gun" else (128, 128)
        fov = 26 if kind == "gun" else 30
        _shot(model, None, 0.0, eye, centre, fov, size).save(output(out, f"Sprites/Items/{name}.png"))


def jobs():
    for name in PEOPLE:
        yield Job(f"portrait {name}", make_portrait, (name,))
    for name in ("Pup", "Cat", "Fox", "Dog"):
        yield Job(f"portrait {name}", make_pet_portrait, (name,))
    for name in ("Crow", "Machine"):
        yield Job(f"portrait {name}", make_beast_portrait, (name,))
    for name in GUNS:
        yield Job(f"item icon {name}", make_item_icon, (name, "gun"))
    for name in (*PICKUPS, "Chest_Wood", "Chest_Metal", "Chest_Gold"):
        yield Job(f"item icon {name}", make_item_icon, (name, "prop"))
