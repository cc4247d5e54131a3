"""Skeletons: bone names, rest offsets, forward kinematics, and the two-bone solver that plants feet and hands.

Every bone rests unrotated, so a bone's rest pose is its offset from its parent alone and its bind matrix is a
translation. Rotations are quaternions (x, y, z, w), as in glTF.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import numpy as np

# The humanoid bones; a bone's place in this list is its id and its node index in every character file.
HUMANOID = [("Hips", None), ("LeftUpperLeg", "Hips"), ("RightUpperLeg", "Hips"), ("LeftLowerLeg", "LeftUpperLeg"),
            ("RightLowerLeg", "RightUpperLeg"), ("LeftFoot", "LeftLowerLeg"), ("RightFoot", "RightLowerLeg"),
            ("Spine", "Hips"), ("Chest", "Spine"), ("Neck", "Chest"), ("Head", "Neck"), ("LeftShoulder", "Chest"),
            ("RightShoulder", "Chest"), ("LeftUpperArm", "LeftShoulder"), ("RightUpperArm", "RightShoulder"),
            ("LeftLowerArm", "LeftUpperArm"), ("RightLowerArm", "RightUpperArm"), ("LeftHand", "LeftLowerArm"),
            ("RightHand", "RightLowerArm"), ("LeftToes", "LeftFoot"), ("RightToes", "RightFoot"),
            ("LeftEye", "Head"), ("RightEye", "Head"), ("Jaw", "Head")]
HEAD_SIZE = 1.12  # Heads a little large, so that faces read on a phone.
BONE = {name: index for index, (name, _) in enumerate(HUMANOID)}


# Quaternions --------------------------------------------------------------------------------------------------------


def quat_axis(axis, degrees: float) -> np.ndarray:
    axis = np.asarray(axis, float)
    axis = axis / np.linalg.norm(axis)
    half = math.radians(degrees) / 2
    return np.array([*(axis * math.sin(half)), math.cos(half)])


def quat_mul(a, b) -> np.ndarray:
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return np.array([aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                     aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz])


def quat_euler(x=0.0, y=0.0, z=0.0) -> np.ndarray:
    """Degrees about x, then y, then z, like mesh.rotation()."""
    return quat_mul(quat_axis((0, 0, 1), z), quat_mul(quat_axis((0, 1, 0), y), quat_axis((1, 0, 0), x)))


def quat_inverse(q) -> np.ndarray:
    return np.array([-q[0], -q[1], -q[2], q[3]])


def quat_matrix(q) -> np.ndarray:
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def matrix_quat(m) -> np.ndarray:
    trace = m[0, 0] + m[1, 1] + m[2, 2]
    if trace > 0:
        s = math.sqrt(trace + 1.0) * 2
        q = [(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s, 0.25 * s]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = math.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        q = [0.25 * s, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s, (m[2, 1] - m[1, 2]) / s]
    elif m[1, 1] > m[2, 2]:
        s = math.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        q = [(m[0, 1] + m[1, 0]) / s, 0.25 * s, (m[1, 2] + m[2, 1]) / s, (m[0, 2] - m[2, 0]) / s]
    else:
        s = math.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        q = [(m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, 0.25 * s, (m[1, 0] - m[0, 1]) / s]
    q = np.array(q)
    return q / np.linalg.norm(q)


def slerp(a, b, t: float) -> np.ndarray:
    a, b = np.asarray(a, float), np.asarray(b, float)
    dot = float(np.dot(a, b))
    if dot < 0:
        b, dot = -b, -dot
    if dot > 0.9995:
        q = a + (b - a) * t
        return q / np.linalg.norm(q)
    theta = math.acos(dot)
    return (math.sin((1 - t) * theta) * a + math.sin(t * theta) * b) / math.sin(theta)


def frame(direction, pole) -> np.ndarray:
    """An orthonormal basis whose y is `direction` and whose z leans towards `pole`."""
    y = np.asarray(direction, float)
    y = y / np.linalg.norm(y)
    z = np.asarray(pole, float) - y * np.dot(pole, y)
    if np.linalg.norm(z) < 1e-9:
        z = np.cross(y, [1.0, 0, 0]) if abs(y[0]) < 0.9 else np.cross(y, [0, 0, 1.0])
    z = z / np.linalg.norm(z)
    return np.column_stack([np.cross(y, z), y, z])


# Skeletons ----------------------------------------------------------------------------------------------------------


@dataclass
class Skeleton:
    """Bone names, parent indices (-1 for the root) and offsets from the parent at rest, in metres."""

    names: list[str]
    parents: list[int]
    offsets: np.ndarray

    @property
    def count(self) -> int:
        return len(self.names)

    def index(self, name: str) -> int:
        return self.names.index(name)

    def rest_positions(self) -> np.ndarray:
        positions = np.zeros((self.count, 3))
        for i, parent in enumerate(self.parents):
            positions[i] = self.offsets[i] + (positions[parent] if parent >= 0 else 0)
        return positions

    def world(self, rotations: np.ndarray, root_offset=(0, 0, 0)) -> tuple[np.ndarray, np.ndarray]:
        """World rotation matrices (N, 3, 3) and positions (N, 3) for local rotations (N, 4)."""
        rot = np.zeros((self.count, 3, 3))
        pos = np.zeros((self.count, 3))
        for i, parent in enumerate(self.parents):
            local = quat_matrix(rotations[i])
            if parent < 0:
                rot[i], pos[i] = local, self.offsets[i] + np.asarray(root_offset, float)
            else:
                rot[i] = rot[parent] @ local
                pos[i] = pos[parent] + rot[parent] @ self.offsets[i]
        return rot, pos

    def solve_two_bone(self, rotations, root_offset, end: int, target, pole, rest_pole, end_rotation=None):
        """Turns the two bones above `end` so that `end` reaches `target`, the middle joint towards `pole`.

        `rest_pole` is where the middle joint points at rest; `end_rotation` (a world matrix) also sets the end
        bone's orientation. Changes `rotations` in place.
        """
        lower = self.parents[end]
        upper = self.parents[lower]
        rot, pos = self.world(rotations, root_offset)
        l1, l2 = np.linalg.norm(self.offsets[lower]), np.linalg.norm(self.offsets[end])
        start = pos[upper]
        reach = np.asarray(target, float) - start
        distance = float(np.clip(np.linalg.norm(reach), abs(l1 - l2) + 1e-4, (l1 + l2) * 0.9999))
        along = reach / max(np.linalg.norm(reach), 1e-9)
        cos_a = (l1 * l1 + distance * distance - l2 * l2) / (2 * l1 * distance)
        side = np.asarray(pole, float) - along * np.dot(pole, along)
        side = side / max(np.linalg.norm(side), 1e-9)
        middle = start + l1 * (cos_a * along + math.sqrt(max(0.0, 1 - cos_a * cos_a)) * side)
        finish = start + along * distance

        def aim(child: int, direction) -> np.ndarray:
            return frame(direction, side) @ frame(self.offsets[child], rest_pole).T

        upper_world = aim(lower, middle - start)
        lower_world = aim(end, finish - middle)
        parent_world = rot[self.parents[upper]]
        rotations[upper] = matrix_quat(parent_world.T @ upper_world)
        rotations[lower] = matrix_quat(upper_world.T @ lower_world)
        if end_rotation is not None:
            rotations[end] = matrix_quat(lower_world.T @ np.asarray(end_rotation))

    def set_world_rotation(self, rotations, root_offset, bone: int, world_rotation) -> None:
        rot, _ = self.world(rotations, root_offset)
        rotations[bone] = matrix_quat(rot[self.parents[bone]].T @ np.asarray(world_rotation))


@dataclass(frozen=True)
class Build:
    """A humanoid's proportions. Sizes are metres, the rest are factors around 1."""

    height: float = 1.75
    shoulders: float = 1.0  # Width of the shoulders.
    hips: float = 1.0
    legs: float = 1.0  # Length of the legs against the body.
    arms: float = 1.0
    head: float = 1.0  # Against a stylised head, already a little large.
    neck: float = 1.0
    bulk: float = 1.0  # Thickness of torso and limbs.
    belly: float = 0.0  # How far the belly stands out, metres at 1.75.
    hunch: float = 0.0  # Forward stoop of the upper back, 0..1.


def humanoid(build: Build) -> Skeleton:
    """The humanoid skeleton for a build, standing on y=0, arms hanging, facing +z."""
    s = build.height / 1.75
    legs = build.legs * 0.94  # Stylised: a longer body on shorter legs.
    hip_y = 0.95 * s * legs
    knee_y, ankle_y = 0.52 * s * legs, 0.085 * s
    hip_x = 0.088 * s * build.hips
    shoulder_x = 0.055 * s * build.shoulders
    arm_x = 0.175 * s * build.shoulders
    upper_arm, lower_arm = 0.28 * s * build.arms, 0.25 * s * build.arms
    torso = 1.75 * s - hip_y - 0.27 * s * build.head - 0.07 * s * build.neck  # Room from hips to neck.
    spine = torso * 0.22
    chest = torso * 0.42
    neck_y = torso - spine - chest
    face = s * build.head * HEAD_SIZE
    table = {
        "Hips": (0, hip_y, 0),
        "LeftUpperLeg": (hip_x, -0.05 * s, 0), "RightUpperLeg": (-hip_x, -0.05 * s, 0),
        "LeftLowerLeg": (0.004 * s, knee_y - hip_y + 0.05 * s, 0.012 * s),
        "RightLowerLeg": (-0.004 * s, knee_y - hip_y + 0.05 * s, 0.012 * s),
        "LeftFoot": (0, ankle_y - knee_y, -0.02 * s), "RightFoot": (0, ankle_y - knee_y, -0.02 * s),
        "Spine": (0, spine, 0), "Chest": (0, chest, 0), "Neck": (0, neck_y, -0.01 * s),
        "Head": (0, 0.07 * s * build.neck, 0.015 * s),
        "LeftShoulder": (shoulder_x, chest * 0.78, -0.01 * s), "RightShoulder": (-shoulder_x, chest * 0.78, -0.01 * s),
        "LeftUpperArm": (arm_x - shoulder_x, -0.02 * s, -0.005 * s),
        "RightUpperArm": (-(arm_x - shoulder_x), -0.02 * s, -0.005 * s),
        "LeftLowerArm": (0.018 * s, -upper_arm, -0.01 * s), "RightLowerArm": (-0.018 * s, -upper_arm, -0.01 * s),
        "LeftHand": (0.01 * s, -lower_arm, 0.01 * s), "RightHand": (-0.01 * s, -lower_arm, 0.01 * s),
        "LeftToes": (0, -ankle_y + 0.025 * s, 0.13 * s), "RightToes": (0, -ankle_y + 0.025 * s, 0.13 * s),
        "LeftEye": (0.036 * face, 0.10 * face, 0.085 * face),
        "RightEye": (-0.036 * face, 0.10 * face, 0.085 * face),
        "Jaw": (0, 0.035 * face, 0.02 * face),
    }
    names = [name for name, _ in HUMANOID]
    parents = [-1 if parent is None else BONE[parent] for _, parent in HUMANOID]
    return Skeleton(names, parents, np.array([table[name] for name in names], float))


def identity_rotations(count: int) -> np.ndarray:
    rotations = np.zeros((count, 4))
    rotations[:, 3] = 1
    return rotations
