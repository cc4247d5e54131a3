"""Writes a humanoid to glTF: the 24 bones as nodes 0 to 23, one skinned mesh node for each outfit slot, the hand
sockets, and the clips."""

from __future__ import annotations

from pathlib import Path

import numpy as np

from . import clip as clips
from .body import Body
from .gltf import Gltf
from .mesh import rotation
from .skeleton import BONE, matrix_quat

# Where a held thing sits in the hand, in hand space at 1.75 m: the middle of the closed palm.
GRIP_OFFSET = np.array([0.0, -0.07, 0.0])
GRIP_ROTATION = rotation(x=90)[:3, :3]  # The inverse of HAND_ON_GUN: a gun held forward has its +z along the arm.
HAND_ON_GUN = rotation(x=-90)[:3, :3]
LEFT_HAND_ON_GUN = rotation(z=-40)[:3, :3] @ rotation(x=-90)[:3, :3]


def sockets(body: Body) -> list:
    scale = np.linalg.norm(body.skeleton.offsets[BONE["RightLowerArm"]]) / 0.28
    return [("Grip", "RightHand", GRIP_OFFSET * scale, GRIP_ROTATION),
            ("Grip", "LeftHand", GRIP_OFFSET * scale, GRIP_ROTATION),
            ("Back", "Chest", np.array([0, 0.12, -0.2]) * scale, np.eye(3)),
            ("Top", "Head", np.array([0, 0.3, 0]) * scale, np.eye(3))]


def write_character(path: Path, body: Body, clip_list: list, extras: dict | None = None) -> None:
    write_rigged(path, body.skeleton, body.slots, sockets(body), clip_list, extras)


def write_rigged(path: Path, skeleton, meshes: dict, socket_list: list, clip_list: list, extras: dict | None = None):
    """Any rig: its bones as the first nodes, one skinned mesh node for each entry of `meshes`, the sockets
    (name, bone name, offset, rotation matrix), and the clips."""
    g = Gltf()
    for i, name in enumerate(skeleton.names):
        parent = skeleton.parents[i]
        g.node(name, parent=None if parent < 0 else parent, translation=skeleton.offsets[i])
    rest = skeleton.rest_positions()
    inverse_binds = []
    for i in range(skeleton.count):
        m = np.eye(4)
        m[:3, 3] = -rest[i]
        inverse_binds.append(m)
    skin = g.skin(list(range(skeleton.count)), np.array(inverse_binds), skeleton=0)
    for slot, mesh in meshes.items():
        g.node(slot, mesh=g.mesh(slot, mesh, skinned=True), skin=skin, extras={"slot": slot})
    for name, bone, offset, rot in socket_list:
        g.node(name, parent=skeleton.index(bone), translation=offset, rotation=matrix_quat(rot))
    for clip in clip_list:
        baked = clips.bake(skeleton, clip)
        g.animation(clip.name, clips.channels(baked), clips.extras(clip))
    if extras:
        g.doc["extras"] = extras
    g.write(path)
