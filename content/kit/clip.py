"""The clip builder: poses, easing between them, gaits with planted feet, and baking into glTF channels.

A pose is a dict. Bone names map to local Euler angles in degrees (see mesh.rotation; for a bone that hangs down,
negative x swings it forwards; for the spine, positive x bends it forwards). "root" is an offset of the hips in
metres. "ik:<End>" entries place an end bone in model space: (target position, world rotation matrix or None,
pole direction), solved after the angles, so feet stay where a gait puts them and hands stay on a gun.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from .mesh import rotation
from .skeleton import BONE, Skeleton, identity_rotations, quat_euler

FPS = 30
Pose = dict


# Easing -------------------------------------------------------------------------------------------------------------


def linear(t: float) -> float:
    return t


def ease_in(t: float) -> float:
    return t * t * t


def ease_out(t: float) -> float:
    return 1 - (1 - t) ** 3


def ease_in_out(t: float) -> float:
    return 4 * t * t * t if t < 0.5 else 1 - (-2 * t + 2) ** 3 / 2


def ease_back(t: float) -> float:
    """Overshoots a little and settles: a blow that lands."""
    c = 1.70158
    return 1 + (c + 1) * (t - 1) ** 3 + c * (t - 1) ** 2


def smooth(t: float) -> float:
    return t * t * (3 - 2 * t)


# Poses --------------------------------------------------------------------------------------------------------------


def blend(a: Pose, b: Pose, t: float) -> Pose:
    """Each value moves from a to b; a key missing on one side counts as zero (or as the other's IK)."""
    result = {}
    for key in {**a, **b}:
        va, vb = a.get(key), b.get(key)
        if key.startswith("ik:"):
            if va is None or vb is None:
                result[key] = va if t < 0.5 else vb
                if result[key] is None:
                    del result[key]
                continue
            target = np.asarray(va[0]) + (np.asarray(vb[0]) - np.asarray(va[0])) * t
            rot = va[1] if va[1] is None or vb[1] is None else _blend_matrix(va[1], vb[1], t)
            pole = np.asarray(va[2]) + (np.asarray(vb[2]) - np.asarray(va[2])) * t
            result[key] = (target, rot, pole, *va[3:])
        else:
            va = np.zeros(3) if va is None else np.asarray(va, float)
            vb = np.zeros(3) if vb is None else np.asarray(vb, float)
            result[key] = tuple(va + (vb - va) * t)
    return result


def _blend_matrix(a, b, t):
    from .skeleton import matrix_quat, quat_matrix, slerp

    return quat_matrix(slerp(matrix_quat(np.asarray(a)), matrix_quat(np.asarray(b)), t))


def add(*poses: Pose) -> Pose:
    """Angles and offsets summed; the last IK entry wins."""
    result: Pose = {}
    for pose in poses:
        for key, value in pose.items():
            if key.startswith("ik:") or key not in result:
                result[key] = value
            else:
                result[key] = tuple(np.asarray(result[key], float) + np.asarray(value, float))
    return result


def keyed(keys: list, loop=False) -> Callable[[float], Pose]:
    """A pose over time from [(time, pose, easing into it), ...]; with `loop` the last key leads back to the first."""

    def sample(t: float) -> Pose:
        if t <= keys[0][0]:
            return keys[0][1]
        for (t0, p0, _), (t1, p1, ease) in zip(keys, keys[1:]):
            if t <= t1:
                return blend(p0, p1, ease((t - t0) / max(t1 - t0, 1e-9)))
        return keys[-1][1]

    return sample


def only(pose: Pose, prefixes: tuple[str, ...]) -> Pose:
    return {k: v for k, v in pose.items() if any(k.startswith(p) or k.startswith("ik:" + p) for p in prefixes)}


LEG_KEYS = ("root", "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
            "RightFoot", "LeftToes", "RightToes")


def legs_of(pose: Pose) -> Pose:
    return {k: v for k, v in pose.items() if k in LEG_KEYS or k.replace("ik:", "") in LEG_KEYS}


def upper_of(pose: Pose) -> Pose:
    return {k: v for k, v in pose.items() if k not in LEG_KEYS and k.replace("ik:", "") not in LEG_KEYS}


# Clips --------------------------------------------------------------------------------------------------------------


@dataclass
class Clip:
    """A named state: its length in seconds, whether it loops, the ground speed its feet match, and its events."""

    name: str
    duration: float
    sample: Callable[[float], Pose]
    loop: bool = False
    speed: float = 0.0  # m/s along +z at which planted feet stay still on the ground.
    events: list = field(default_factory=list)  # (time, name)


@dataclass
class Baked:
    times: np.ndarray
    rotations: np.ndarray  # (frames, bones, 4)
    root: np.ndarray  # (frames, 3) the root bone's translation


# Where the middle joint of a chain points at rest, by the chain's end bone; other chains name theirs in the pose.
REST_POLES = {"LeftHand": (0.5, -0.4, -1.0), "RightHand": (-0.5, -0.4, -1.0), "LeftFoot": (0, 0, 1.0),
              "RightFoot": (0, 0, 1.0)}


def solve(skeleton: Skeleton, pose: Pose) -> tuple[np.ndarray, np.ndarray]:
    """Local rotations and the root translation for a pose: angles first, then each "ik:" entry in order."""
    rotations = identity_rotations(skeleton.count)
    index = {name: i for i, name in enumerate(skeleton.names)}
    for key, value in pose.items():
        if key in index:
            rotations[index[key]] = quat_euler(*value)
    root = skeleton.offsets[0] + np.asarray(pose.get("root", (0, 0, 0)), float)
    offset = root - skeleton.offsets[0]
    for key, entry in pose.items():
        if not key.startswith("ik:"):
            continue
        target, world_rotation, pole = entry[:3]
        rest_pole = entry[3] if len(entry) > 3 else REST_POLES[key[3:]]
        skeleton.solve_two_bone(rotations, offset, index[key[3:]], target, pole, rest_pole, world_rotation)
    return rotations, root


def bake(skeleton: Skeleton, clip: Clip) -> Baked:
    frames = max(2, int(round(clip.duration * FPS)) + 1)
    times = np.linspace(0, clip.duration, frames)
    rotations = np.zeros((frames, skeleton.count, 4))
    roots = np.zeros((frames, 3))
    for i, t in enumerate(times):
        # A loop's last frame is its first, so that it joins without a step.
        rotations[i], roots[i] = solve(skeleton, clip.sample(0.0 if clip.loop and i == frames - 1 else t))
    for i in range(1, frames):  # Keep each bone's quaternions on one hemisphere, so LINEAR takes the short way.
        flip = np.sum(rotations[i] * rotations[i - 1], axis=1) < 0
        rotations[i][flip] *= -1
    return Baked(times, rotations, roots)


def channels(baked: Baked) -> list:
    result = [(0, "translation", baked.times, baked.root)]
    for bone in range(baked.rotations.shape[1]):
        values = baked.rotations[:, bone]
        if np.allclose(values, values[0], atol=1e-6):
            result.append((bone, "rotation", baked.times[[0, -1]], values[[0, -1]]))
        else:
            result.append((bone, "rotation", baked.times, values))
    return result


def extras(clip: Clip) -> dict:
    info = {"loop": clip.loop, "speed": round(clip.speed, 4)}
    if clip.events:
        info["events"] = [{"time": round(t, 4), "name": name} for t, name in clip.events]
    return info


# Gaits --------------------------------------------------------------------------------------------------------------


@dataclass(frozen=True)
class Gait:
    """A cyclic walk: feet move back at exactly `speed` while down, so the character may be moved at that speed."""

    speed: float  # m/s
    period: float  # seconds for a full cycle (two steps)
    stance: float  # fraction of the cycle a foot is down
    lift: float  # metres
    drop: float  # how far the hips sit below standing, metres
    bob: float  # hips rise and fall, metres
    spread: float = 0.09  # feet apart from the middle line, metres
    lean: float = 4.0  # degrees forward
    arm_swing: float = 18.0  # degrees
    elbow: float = 18.0  # degrees of bend
    drag: float = 1.0  # lift factor of the right foot (a limp below 1)
    sway: float = 0.015  # metres of hips side to side
    twist: float = 6.0  # degrees of hips yaw


def gait_pose(skeleton: Skeleton, gait: Gait, t: float) -> Pose:
    rest = skeleton.rest_positions()
    ankle_y = rest[BONE["LeftFoot"]][1]
    phase = (t / gait.period) % 1.0
    stride = gait.speed * gait.period * gait.stance  # Ground a foot covers while it is down.
    pose: Pose = {}
    for side, offset, sign, lift_scale in (("Left", 0.0, 1, 1.0), ("Right", 0.5, -1, gait.drag)):
        p = (phase + offset) % 1.0
        if p < gait.stance:
            s = p / gait.stance
            z = stride * (0.5 - s)
            y = ankle_y
            pitch = 0.0
        else:
            s = (p - gait.stance) / (1 - gait.stance)
            z = stride * (smooth(s) - 0.5)
            y = ankle_y + gait.lift * lift_scale * math.sin(math.pi * s) ** 1.5
            pitch = 28 * math.sin(math.pi * min(1.0, s * 1.6)) * (1 - s) - 10 * math.sin(math.pi * s) * s
        target = np.array([sign * gait.spread, y, z + 0.02])
        pose["ik:" + side + "Foot"] = (target, rotation(x=pitch)[:3, :3], (0, 0, 1.0))
        pose[side + "Toes"] = (-pitch * 0.6 if p >= gait.stance else 0.0, 0, 0)
    wave = math.cos(4 * math.pi * (phase - gait.stance / 2))  # Highest when a foot is under the body.
    pose["root"] = (gait.sway * math.sin(2 * math.pi * phase), -gait.drop + gait.bob * wave, 0.0)
    swing = math.cos(2 * math.pi * phase)  # 1 when the left foot is furthest forward.
    pose["Hips"] = (0, -gait.twist * swing, -2.0 * math.sin(2 * math.pi * phase) * gait.sway / 0.015)
    pose["Spine"] = (gait.lean * 0.5, gait.twist * swing * 0.6, 0)
    pose["Chest"] = (gait.lean * 0.5, gait.twist * swing * 0.6, 0)
    pose["Head"] = (-gait.lean * 0.6, 0, 0)
    pose["LeftUpperArm"] = (gait.arm_swing * swing, 0, 6)
    pose["RightUpperArm"] = (-gait.arm_swing * swing, 0, -6)
    pose["LeftLowerArm"] = (-gait.elbow - max(0.0, -swing) * gait.elbow, 0, 0)
    pose["RightLowerArm"] = (-gait.elbow - max(0.0, swing) * gait.elbow, 0, 0)
    return pose
