"""The people: the three player roles, the survivors, the soldier and the infected ("daroves")."""

from dataclasses import replace
from pathlib import Path

import numpy as np

from kit.body import Look, _Builder, build_body
from kit.character import sockets, write_character, write_rigged
from kit.job import Job, output
from kit.mesh import merge
from kit.moves import Moves
from kit.palette import HAIR, INFECTED_SKIN, SKIN
from kit.skeleton import Build

ROLES = {
    # Point: the all-rounder. Cap, plate vest over a hoodie, an amber tag.
    "Assault": Look(build=Build(1.78, shoulders=1.05, bulk=1.05), skin=SKIN[1], hair="short", hair_color=HAIR[1],
                    top="hoodie", top_color="#55664a", top_trim="#3a4533", legs="cargo", legs_color="#4a4e55",
                    feet="boots", feet_color="#3b3028", head_gear="cap", head_gear_color="#2f3a46", gloves="#2a2a2a",
                    gear=("vest", "belt", "pads"), gear_color="#3a3f33", accent="#f2a33a"),
    # Light and quick: a long rust jacket, scarf, goggles, ponytail.
    "Scout": Look(build=Build(1.7, shoulders=0.92, hips=1.04, bulk=0.9), skin=SKIN[0], hair="ponytail",
                  hair_color=HAIR[6], top="jacket", top_color="#8a4330", top_trim="#3a2a22", legs="jeans",
                  legs_color="#34465e", feet="sneakers", feet_color="#5b5f66", face_gear="scarf",
                  face_gear_color="#d8a23a", gear=("goggles", "belt"), gear_color="#4a3b2a", accent="#f2a33a"),
    # Heavy: broad, padded coat, red beanie, big pack.
    "Support": Look(build=Build(1.86, shoulders=1.15, bulk=1.2, belly=0.03, neck=0.9), skin=SKIN[3], hair="buzz",
                    hair_color=HAIR[0], beard=True, top="padded", top_color="#3f5966", top_trim="#2a3338",
                    legs="cargo", legs_color="#3d3a33", feet="boots", feet_color="#2e2822", head_gear="beanie",
                    head_gear_color="#b8482e", gloves="#55422e", gear=("backpack", "pads"), gear_color="#5a5540",
                    accent="#f2a33a"),
}

SURVIVORS = {
    "Mechanic": Look(build=Build(1.76, bulk=1.05, belly=0.04), skin=SKIN[2], hair="short", hair_color=HAIR[5],
                     top="uniform", top_color="#3e5a78", top_trim="#2a3c50", legs="jeans", legs_color="#3e5a78",
                     feet="boots", head_gear="cap", head_gear_color="#a83a2a", beard=True),
    "Nurse": Look(build=Build(1.66, shoulders=0.9, hips=1.05, bulk=0.88), skin=SKIN[1], hair="long",
                  hair_color=HAIR[0], top="tshirt", top_color="#6fa8a0", legs="jeans", legs_color="#6fa8a0",
                  feet="sneakers", feet_color="#e6e2da", face_gear="mask", face_gear_color="#cfe3e8"),
    "Elder": Look(build=Build(1.7, bulk=0.92, hunch=0.4, belly=0.02), skin=SKIN[0], hair="short", hair_color=HAIR[4],
                  top="coat", top_color="#6b5a44", top_trim="#3b3026", legs="jeans", legs_color="#4b4b48",
                  feet="boots", feet_color="#3a2a20", head_gear="beanie", head_gear_color="#6e7a5a"),
    "Courier": Look(build=Build(1.74, shoulders=0.96, bulk=0.95), skin=SKIN[4], hair="mohawk", hair_color=HAIR[0],
                    top="jacket", top_color="#d9b23a", top_trim="#2d2d2d", legs="shorts", legs_color="#2d3a4a",
                    feet="sneakers", feet_color="#d8d4cc", gear=("backpack",), gear_color="#2c6a8a"),
}

SOLDIERS = {
    "Soldier": Look(build=Build(1.8, shoulders=1.08, bulk=1.08), skin=SKIN[2], head_gear="helmet",
                    head_gear_color="#4a5238", face_gear="balaclava", face_gear_color="#23272a", top="uniform",
                    top_color="#56603f", top_trim="#3b4230", legs="cargo", legs_color="#4c5439", feet="boots",
                    feet_color="#2a2722", gloves="#2a2a2a", gear=("vest", "belt", "pads", "radio"),
                    gear_color="#3b4230", accent="#9c2b22"),
    # Heavy trooper: plates, a riot helmet, wide; carries the machine gun.
    "Trooper": Look(build=Build(1.88, shoulders=1.18, bulk=1.25), skin=SKIN[3], head_gear="riot",
                    head_gear_color="#3b4230", face_gear="gasmask", face_gear_color="#2a2c2a", top="uniform",
                    top_color="#4a5236", top_trim="#2f3424", legs="cargo", legs_color="#41492f", feet="boots",
                    feet_color="#22201c", gloves="#2a2a2a", gear=("plates", "pads", "belt"), accent="#9c2b22"),
    # Marksman: hood, scarf over the face, a long coat; stays far back.
    "Marksman": Look(build=Build(1.76, shoulders=0.95, bulk=0.92), skin=SKIN[1], head_gear="hood",
                     head_gear_color="#5a5a3e", face_gear="scarf", face_gear_color="#3e3f2e", top="coat",
                     top_color="#5a5a3e", top_trim="#3a3a28", legs="cargo", legs_color="#4c5439", feet="boots",
                     feet_color="#2a2722", gloves="#3a3226", gear=("belt", "goggles"), accent="#9c2b22"),
    # Officer: cap, long dark coat, no armour, a red band.
    "Officer": Look(build=Build(1.82, shoulders=1.02), skin=SKIN[0], hair="short", hair_color=HAIR[4],
                    head_gear="cap", head_gear_color="#2f3424", top="coat", top_color="#2f3424", top_trim="#9c2b22",
                    legs="jeans", legs_color="#2a2e22", feet="boots", feet_color="#151515", gloves="#151515",
                    gear=("belt",), accent="#9c2b22"),
    # Riot trooper: dark blue padding, a riot helmet and gas mask, plates and pads; walks into the fight bare-handed.
    "Riot": Look(build=Build(1.88, shoulders=1.2, bulk=1.28), skin=SKIN[3], head_gear="riot",
                 head_gear_color="#1e2a3a", face_gear="gasmask", face_gear_color="#15181c", top="padded",
                 top_color="#23324a", top_trim="#141c2a", legs="cargo", legs_color="#1e2838", feet="boots",
                 feet_color="#111316", gloves="#111316", gear=("plates", "pads", "belt"), gear_color="#2c3a50",
                 accent="#d8c23a"),
    # Brawler: bandana and bare arms, a belt of tools; fights with what it carries.
    "Brawler": Look(build=Build(1.8, shoulders=1.12, bulk=1.1), skin=SKIN[1], hair="buzz", hair_color=HAIR[0],
                    head_gear="bandana", head_gear_color="#9c2b22", top="tank", top_color="#4a4036",
                    legs="cargo", legs_color="#5a4a36", feet="boots", feet_color="#2a2218", gloves="#2a2218",
                    gear=("belt", "pads"), gear_color="#3a3026", accent="#9c2b22"),
    # Guard: helmet and a grey padded jacket; holds a riot shield before it.
    "Guard": Look(build=Build(1.84, shoulders=1.1, bulk=1.15), skin=SKIN[2], head_gear="helmet",
                  head_gear_color="#3a3e44", face_gear="balaclava", face_gear_color="#1e2024", top="padded",
                  top_color="#5a5e64", top_trim="#2e3236", legs="cargo", legs_color="#3e4248", feet="boots",
                  feet_color="#1a1a1a", gloves="#1a1a1a", gear=("vest", "pads"), gear_color="#2e3236",
                  accent="#d8c23a"),
}

DAROVES = {
    # The common shambler: torn clothes, grey skin, pale shining eyes.
    "Walker": Look(build=Build(1.72, bulk=0.95, hunch=0.5), skin=INFECTED_SKIN[0], glow="#f6e7a4", hair="long",
                   hair_color="#4d4438", top="tshirt", top_color="#7d7562", legs="jeans", legs_color="#485363",
                   feet="sneakers", feet_color="#5a5550", gear=("rags",), wounds="#6e1d18"),
    # Charred black, glowing cracks, flames on the shoulders.
    "Burner": Look(build=Build(1.76, bulk=1.0, hunch=0.3), skin="#2c2521", glow="#ffb03a", hair="bald",
                   top="tank", top_color="#3a2e28", legs="jeans", legs_color="#2e2a26", feet="boots",
                   feet_color="#1e1a18", gear=("embers", "flames", "rags"), wounds="#ff7a1e",
                   glowing_wounds=True),
    # A riot officer who turned: helmet, plates, bulk.
    "Armoured": Look(build=Build(1.84, shoulders=1.15, bulk=1.2, hunch=0.3), skin=INFECTED_SKIN[3], glow="#e05040",
                     head_gear="riot", head_gear_color="#2c3238", top="uniform", top_color="#2c333a",
                     top_trim="#1e2328", legs="cargo", legs_color="#2a2f35", feet="boots", feet_color="#1e1e1e",
                     gloves="#1e1e1e", gear=("plates", "pads")),
    # Swollen with gas and boils; bursts when it dies.
    "Bloater": Look(build=Build(1.7, bulk=1.25, belly=0.2, head=0.9, hunch=0.2), skin="#a39f76", glow="#dff06a",
                    hair="bald", top="tank", top_color="#8c8466", legs="shorts", legs_color="#4b4a3c",
                    feet="sneakers", feet_color="#4a463c", gear=("pustules", "rags"), wounds="#7a8a2a"),
    # A cleanup worker in a torn hazard suit that glows.
    "Radiant": Look(build=Build(1.78, bulk=1.05, hunch=0.4), skin=INFECTED_SKIN[2], glow="#8dff6a", top="hazmat",
                    top_color="#c9a93a", top_trim="#6a5a2a", head_gear="hazmat", head_gear_color="#c9a93a",
                    feet="boots", feet_color="#2a2a2a", gloves="#2a2a2a", gear=("rags",), wounds="#8dff6a",
                    glowing_wounds=True),
    # A woman in a torn jacket, long hair matted: the street's first wave.
    "Shopper": Look(build=Build(1.64, shoulders=0.88, hips=1.06, bulk=0.86, hunch=0.45), skin=INFECTED_SKIN[1],
                    glow="#f6e7a4", hair="long", hair_color=HAIR[2], top="jacket", top_color="#8a4a52",
                    top_trim="#4a2a2e", legs="jeans", legs_color="#3e4656", feet="sneakers", feet_color="#6a625a",
                    gear=("rags",), wounds="#6e1d18"),
    # A nurse who turned, mask hanging.
    "Orderly": Look(build=Build(1.68, shoulders=0.9, hips=1.04, bulk=0.9, hunch=0.5), skin=INFECTED_SKIN[0],
                    glow="#e8f0ff", hair="short", hair_color=HAIR[1], top="tshirt", top_color="#5f8e88",
                    legs="jeans", legs_color="#5f8e88", feet="sneakers", feet_color="#b8b2a8",
                    face_gear="mask", face_gear_color="#9fb3b6", gear=("rags",), wounds="#6e1d18"),
    # The flame-thrower: goggles, gas mask, an apron and a tank on its back, flames at the shoulders.
    "Torch": Look(build=Build(1.9, shoulders=1.16, bulk=1.25, hunch=0.2), skin="#3a2c26", glow="#ffb03a",
                  head_gear="goggles", head_gear_color="#2a2a2a", face_gear="gasmask", face_gear_color="#1e1c1a",
                  top="padded", top_color="#5a3a24", top_trim="#2e2018", legs="cargo", legs_color="#3a2e24",
                  feet="boots", feet_color="#1a1614", gloves="#1a1614", gear=("tank", "apron", "embers"),
                  gear_color="#8a2a1e", wounds="#ff7a1e", glowing_wounds=True),
    # Slick with mucus, pustules down its back; what it touches slows.
    "Creeper": Look(build=Build(1.66, shoulders=0.92, bulk=1.05, hunch=0.8), skin="#6f8a86", glow="#7af0e0",
                    hair="bald", top="tank", top_color="#3e5a58", legs="shorts", legs_color="#2e3e3c",
                    feet="sneakers", feet_color="#3a4a48", gear=("pustules", "rags"), wounds="#3ac0b0",
                    glowing_wounds=True),
    # Thin, swollen head and throat: it spits.
    "Spitter": Look(build=Build(1.7, shoulders=0.85, bulk=0.8, head=1.15, hunch=0.35), skin="#8a9a5a",
                    glow="#e8ff5a", hair="bald", top="tshirt", top_color="#5a5a3e", legs="jeans",
                    legs_color="#3a3e2e", feet="sneakers", feet_color="#4a4a3a", gear=("pustules",),
                    wounds="#c8e040", glowing_wounds=True),
    # Bloated and green: its spit leaves a burning pool.
    "Spewer": Look(build=Build(1.74, bulk=1.15, belly=0.15, head=1.05, hunch=0.3), skin="#5e7a3e", glow="#8aff4a",
                   hair="bald", top="tank", top_color="#3e4a2a", legs="cargo", legs_color="#2e3422", feet="boots",
                   feet_color="#22261a", gear=("pustules", "rags", "bloat"), wounds="#6ad04a", glowing_wounds=True),
}


def make_person(out: Path, name: str, look: Look, kind: str) -> None:
    body = build_body(look)
    moves = Moves(body.skeleton)
    clips = moves.darove_set(fast=name in ("Walker", "Burner")) if kind == "Daroves" else moves.human_set()
    write_character(output(out, f"Models/Characters/{kind}/{name}.glb"), body, clips,
                    extras={"triangles": body.triangles(), "height": look.build.height})


def jobs():
    for kind, table in (("Roles", ROLES), ("Survivors", SURVIVORS), ("Soldiers", SOLDIERS), ("Daroves", DAROVES)):
        for name, look in table.items():
            yield Job(f"character {name}", make_person, (name, look, kind))
    yield from outfit_jobs()


# Outfit changes for the roles. Each file holds the role's skeleton and only the slots the change alters (a new hat
# may also hide the hair), skinned to the same bones, so the game can put them on the role in place of its own.
OUTFITS = {
    "Top": {"Jacket": dict(top="jacket", top_color="#2f4a5e", top_trim="#1e2a36"),
            "Padded": dict(top="padded", top_color="#6a3a2e", top_trim="#3a2018"),
            "Tee": dict(top="tshirt", top_color="#c8b48a"),
            "Coat": dict(top="coat", top_color="#4a4238", top_trim="#2a241e")},
    "HeadGear": {"Helmet": dict(head_gear="helmet", head_gear_color="#4a5238"),
                 "Beanie": dict(head_gear="beanie", head_gear_color="#2e6a8a"),
                 "Cap": dict(head_gear="cap", head_gear_color="#a83a2a"),
                 "Hood": dict(head_gear="hood", head_gear_color="#3a3f46"),
                 "Bare": dict(head_gear="")},
    "Legs": {"Cargo": dict(legs="cargo", legs_color="#5a5440"), "Jeans": dict(legs="jeans", legs_color="#2e3e56"),
             "Shorts": dict(legs="shorts", legs_color="#3a3a3a")},
    "Feet": {"Boots": dict(feet="boots", feet_color="#3b3028"), "Sneakers": dict(feet="sneakers", feet_color="#d8d4cc")},
}


def make_outfit(out: Path, role: str, slot: str, variant: str) -> None:
    base_look = ROLES[role]
    base = build_body(base_look)
    changed = build_body(replace(base_look, **OUTFITS[slot][variant]))
    meshes = {name: mesh for name, mesh in changed.slots.items()
              if name not in base.slots or not np.array_equal(mesh.positions, base.slots[name].positions)
              or not np.array_equal(mesh.colors, base.slots[name].colors)}
    if slot not in meshes:  # The change leaves the slot empty (bare head): an empty slot says "remove".
        meshes.setdefault(slot, None)
    write_rigged(output(out, f"Models/Characters/Outfits/{role}/{slot}_{variant}.glb"), changed.skeleton,
                 {name: mesh for name, mesh in meshes.items() if mesh is not None}, [], [],
                 extras={"slots": sorted(meshes), "role": role})


# Packs for a role's back: only the gear worn on the back, skinned to the chest, in a mesh named Pack, with the role's sockets, so the game
# can put one on a role beside its own clothes.
PACKS = {"Pack": ("backpack",), "Radio": ("radio",)}


def make_pack(out: Path, role: str, variant: str) -> None:
    look = replace(ROLES[role], gear=PACKS[variant])
    body = build_body(look)
    pack = merge(*_Builder(look, body.skeleton).make_torso_gear())
    write_rigged(output(out, f"Models/Characters/Outfits/{role}/Back_{variant}.glb"), body.skeleton, {"Pack": pack},
                 sockets(body), [], extras={"slots": ["Pack"], "role": role})


def outfit_jobs():
    for role in ROLES:
        for slot, variants in OUTFITS.items():
            for variant in variants:
                yield Job(f"outfit {role} {slot} {variant}", make_outfit, (role, slot, variant))
        for variant in PACKS:
            yield Job(f"pack {role} {variant}", make_pack, (role, variant))
