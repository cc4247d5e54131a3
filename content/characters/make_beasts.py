"""The bosses, the animals and the pets."""

from pathlib import Path

import numpy as np

from kit import beasts
from kit.body import Look, build_body
from kit.character import write_character, write_rigged
from kit.job import Job, output
from kit.moves import Moves
from kit.skeleton import Build

BOSSES = {
    # A hulk with a chainsaw in one hand.
    "SawBrute": Look(build=Build(2.4, shoulders=1.45, bulk=1.55, belly=0.08, head=0.85, neck=0.7, hunch=0.5),
                     skin="#8d9a86", glow="#ff6a3a", hair="bald", top="tank", top_color="#4a4238", legs="cargo",
                     legs_color="#3a3630", feet="boots", feet_color="#222222", face_gear="gasmask",
                     face_gear_color="#2a2a2a", gloves="#3a2e24", gear=("saw", "apron", "belt"), wounds="#6e1d18"),
    # Swollen and three metres tall, bone through the back.
    "Mutant": Look(build=Build(3.0, shoulders=1.6, arms=1.25, bulk=1.7, belly=0.05, head=0.75, neck=0.6, hunch=0.9),
                   skin="#9a8f84", glow="#d8ff5a", hair="bald", top="tank", top_color="#5a4e44", legs="shorts",
                   legs_color="#3e3a34", feet="boots", feet_color="#2a2622", gear=("spikes", "pustules", "rags"),
                   wounds="#8a2a22"),
    # The twins: a butcher and his sister, red and blue.
    "TwinRed": Look(build=Build(2.0, shoulders=1.2, bulk=1.25, hunch=0.3), skin="#a3a08a", glow="#ff3a2a",
                    hair="mohawk", hair_color="#8c2f1e", top="uniform", top_color="#7a2a24", top_trim="#3a1a16",
                    legs="cargo", legs_color="#3a2a26", feet="boots", face_gear="mask", face_gear_color="#d8d0c0",
                    gear=("cleaver", "apron"), wounds="#5a1410"),
    # The elite saw: a darove-sized butcher with the saw, a welding mask and a leather apron.
    "EliteSaw": Look(build=Build(1.9, shoulders=1.15, bulk=1.2, hunch=0.4), skin="#8f9a88", glow="#ffb03a",
                     hair="bald", top="tank", top_color="#5a4a3a", legs="cargo", legs_color="#3a3630", feet="boots",
                     feet_color="#222222", face_gear="gasmask", face_gear_color="#3a3a34", gloves="#3a2e24",
                     gear=("saw", "apron"), wounds="#6e1d18"),
    "TwinBlue": Look(build=Build(1.95, shoulders=1.1, hips=1.1, bulk=1.15, hunch=0.3), skin="#a3a08a",
                     glow="#4ab8ff", hair="long", hair_color="#1e2a3a", top="coat", top_color="#2a4a6a",
                     top_trim="#16283a", legs="jeans", legs_color="#22303e", feet="boots", face_gear="mask",
                     face_gear_color="#d8d0c0", gear=("cleaver",), wounds="#5a1410"),
}

ANIMALS = {
    "Dog": beasts.Beast(size=1.0, coat="#4a4440", belly="#6a5e54", eyes="#ff5a3a", mangy=True),
    "Pup": beasts.Beast(size=0.75, length=0.9, coat="#c8944a", belly="#ecd6a8", eyes="#2a1e16", ears="floppy",
                        collar="#f2a33a", snout=0.85),
    "Cat": beasts.Beast(size=0.5, length=1.05, coat="#5a5e66", belly="#d8d4cc", eyes="#c8d84a", tail=1.5, snout=0.55,
                        collar="#d8413a"),
    "Fox": beasts.Beast(size=0.6, length=1.1, coat="#c8602a", belly="#f0e4d0", eyes="#2a1e16", tail=1.4, snout=1.1,
                        collar="#5aa7e0"),
}
PETS = ("Pup", "Cat", "Fox")


def make_boss(out: Path, name: str, look: Look) -> None:
    body = build_body(look)
    write_character(output(out, f"Models/Characters/Bosses/{name}.glb"), body, Moves(body.skeleton).boss_set(),
                    extras={"triangles": body.triangles(), "height": look.build.height})


def make_animal(out: Path, name: str, beast: beasts.Beast) -> None:
    skeleton = beasts.quadruped(beast)
    mesh = beasts.quadruped_mesh(beast, skeleton)
    folder = "Pets" if name in PETS else "Animals"
    write_rigged(output(out, f"Models/Characters/{folder}/{name}.glb"), skeleton, {"Body": mesh}, [],
                 beasts.quadruped_clips(beast, skeleton), extras={"triangles": len(mesh)})


def make_crow(out: Path) -> None:
    skeleton = beasts.crow_rig()
    mesh = beasts.crow_mesh(skeleton)
    write_rigged(output(out, "Models/Characters/Animals/Crow.glb"), skeleton, {"Body": mesh}, [],
                 beasts.crow_clips(skeleton), extras={"triangles": len(mesh)})


def make_machine(out: Path) -> None:
    skeleton = beasts.machine_rig()
    mesh = beasts.machine_mesh(skeleton)
    muzzles = [("Muzzle", gun, np.array([0.0, 0.05, 1.1]), np.eye(3)) for gun in ("LeftGun", "RightGun")]
    write_rigged(output(out, "Models/Characters/Bosses/Machine.glb"), skeleton, {"Body": mesh}, muzzles,
                 beasts.machine_clips(skeleton), extras={"triangles": len(mesh)})


def jobs():
    for name, look in BOSSES.items():
        yield Job(f"boss {name}", make_boss, (name, look))
    for name, beast in ANIMALS.items():
        yield Job(f"animal {name}", make_animal, (name, beast))
    yield Job("animal Crow", make_crow)
    yield Job("boss Machine", make_machine)
