"""Outfit pictures for the role pages, drawn from the roles' models and their outfit parts by the software renderer.

Each outfit part of `Resources/Prefabs/Player/` gets one 128 px picture, `Sprites/Outfits/<Part>`: a head part shows
the role's head wearing it, clothes the role's top in the material's tint, a back part the pack alone.
"""

import json
import re
import tempfile
from pathlib import Path

import numpy as np

from characters.make_characters import ROLES, make_outfit, make_pack, make_person
from kit.job import Job, output
from kit.raster import Camera, Model, render

PARTS = Path(__file__).resolve().parents[2] / "Resources" / "Prefabs" / "Player"
# Whose outfits the part files' prefixes name.
ROLE_OF = {"Rook": "Assault", "Vesna": "Scout", "Bram": "Support"}
PART = re.compile(r"^(Rook|Vesna|Bram)_(Head|Cloth|Bag)_\d+$")
SIZE = 128
HEAD, CHEST = 10, 8  # Bone ids.
FACE_SLOTS = ("Head", "Hair", "Face")


def _read(path: Path) -> dict:
    """A template or material, its // comments left out."""
    return json.loads("\n".join(line for line in path.read_text().splitlines() if not line.lstrip().startswith("//")))


def _only(model: Model, keep) -> tuple:
    hidden = [n["name"] for n in model.nodes if "mesh" in n and n["name"] not in keep]
    return model.triangles(None, 0.0, hidden=hidden)


def _shot(tris, cols, target, eye_from, fov) -> "Image":
    camera = Camera(np.asarray(target) + np.asarray(eye_from), target, fov=fov, width=SIZE, height=SIZE)
    return render(tris, cols, camera, floor=False, shadows=False, transparent=True, supersample=3)


def _tint(cols, colour: str):
    rgb = np.array([int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)])
    tinted = cols.copy()
    tinted[:, :3] = tinted[:, :3] * rgb
    return tinted


def make_outfit_icon(out: Path, part: str) -> None:
    prefix, slot, _ = part.split("_")
    role = ROLE_OF[prefix]
    with tempfile.TemporaryDirectory() as scratch_name:
        scratch = Path(scratch_name)
        make_person(scratch, role, ROLES[role], "Roles")
        body = Model(scratch / f"Models/Characters/Roles/{role}.glb")
        bones = body.world(None, 0.0)
        head, chest = bones[HEAD][:3, 3], bones[CHEST][:3, 3]
        if slot == "Cloth":
            tint = _read(PARTS / f"{part}.mat")["properties"]["_Color"]
            top, top_cols = _only(body, ("Top",))
            hands, hand_cols = _only(body, ("Hands",))
            tris = np.concatenate([top, hands])
            cols = np.concatenate([_tint(top_cols, tint), hand_cols])
            picture = _shot(tris, cols, chest + np.array([0, -0.05, 0]), np.array([0.35, 0.1, 1.0]) * 1.5, 34)
        else:
            base = _read(PARTS / f"{part}.json").get("extends", "")
            model = Path(base).name
            if slot == "Bag":
                variant = model.split("_", 1)[1]
                make_pack(scratch, role, variant)
                pack = Model(scratch / f"Models/Characters/Outfits/{role}/{model}.glb")
                tris, cols = pack.triangles()
                low, high = tris.reshape(-1, 3).min(axis=0), tris.reshape(-1, 3).max(axis=0)
                centre, extent = (low + high) / 2, float(np.linalg.norm(high - low))
                picture = _shot(tris, cols, centre, np.array([0.6, 0.35, 1.0]) * extent * 1.6, 30)
            else:
                keep = FACE_SLOTS if model.startswith("HeadGear_") else (*FACE_SLOTS, "HeadGear")
                tris, cols = _only(body, keep)
                if model.startswith("HeadGear_"):
                    make_outfit(scratch, role, "HeadGear", model.split("_", 1)[1])
                    gear = Model(scratch / f"Models/Characters/Outfits/{role}/{model}.glb")
                    gear_tris, gear_cols = gear.triangles()
                    tris, cols = np.concatenate([tris, gear_tris]), np.concatenate([cols, gear_cols])
                picture = _shot(tris, cols, head + np.array([0, 0.09, 0]), np.array([0.45, 0.12, 1.0]) * 0.85, 34)
        picture.save(output(out, f"Sprites/Outfits/{part}.png"))


def jobs():
    for path in sorted(PARTS.iterdir()):
        if PART.match(path.stem):
            yield Job(f"outfit icon {path.stem}", make_outfit_icon, (path.stem,), inputs=(path,))
