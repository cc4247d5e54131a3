"""The humanoid clips: locomotion, the rifle hold, flinches, deaths, and the infected's shamble and blow.

Every clip is made for a given skeleton, so feet and hands land where that body's proportions put them.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

import numpy as np

from .character import GRIP_OFFSET, HAND_ON_GUN, LEFT_HAND_ON_GUN
from .clip import (Clip, Gait, add, blend, ease_back, ease_in, ease_in_out, ease_out, gait_pose, keyed, legs_of,
                   linear, upper_of)
from .mesh import rotation
from .skeleton import BONE, Skeleton

# The poses' positions (feet, grips) were laid out for a head bone this high, in metres; a body scales them by its
# own head height.
POSED_HEAD_HEIGHT = 1.545

WALK = Gait(speed=1.5, period=1.08, stance=0.6, lift=0.1, drop=0.035, bob=0.018)
RUN = Gait(speed=4.2, period=0.7, stance=0.36, lift=0.24, drop=0.07, bob=-0.03, lean=12, arm_swing=42, elbow=55,
           sway=0.01, twist=10)
SHAMBLE = Gait(speed=0.55, period=1.8, stance=0.68, lift=0.06, drop=0.07, bob=0.025, lean=0, arm_swing=5, elbow=8,
               drag=0.3, sway=0.045, twist=12)
LURCH = Gait(speed=2.6, period=0.9, stance=0.45, lift=0.14, drop=0.09, bob=-0.03, lean=0, arm_swing=14, elbow=20,
             drag=0.6, sway=0.03, twist=14)

# Where the support hand holds each kind of gun, in the gun's space (its grip at the origin, its muzzle along +z).
HOLDS = {"Rifle": np.array([0.0, 0.035, 0.3]), "Pistol": np.array([0.03, -0.035, 0.0]),
         "Heavy": np.array([0.0, 0.03, 0.36])}


@dataclass(frozen=True)
class Hold:
    """How a kind of gun is carried: grips in model space at 1.75 m, angles in degrees."""

    name: str
    aim: tuple  # grip position when aiming
    aim_angles: tuple  # pitch, yaw, roll of the gun when aiming
    aim_body: tuple  # (bone, angles) pairs of the upper body when aiming
    low: tuple  # grip position at the ready
    low_angles: tuple
    kick: float  # metres back the gun comes when it fires
    climb: float  # degrees the muzzle rises when it fires
    feet: tuple = ((0.12, 0.12), (-0.14, -0.12), 0.04, -20)  # left, right, drop, yaw


RIFLE = Hold("Rifle", (-0.085, 1.36, 0.24), (0, 0, 0),
             (("Hips", (0, -22, 0)), ("Spine", (4, 8, 0)), ("Chest", (4, 6, 0)), ("Neck", (4, 4, 0)), ("Head", (8, 4, -8)),
              ("LeftShoulder", (0, 6, 0)), ("RightShoulder", (0, -4, 0))),
             (-0.12, 1.1, 0.2), (28, 8, 0), 0.04, 6)
PISTOL = Hold("Pistol", (-0.03, 1.38, 0.46), (0, 0, 0),
              (("Hips", (0, -6, 0)), ("Spine", (3, 3, 0)), ("Chest", (3, 2, 0)), ("Head", (4, 2, 0))),
              (-0.06, 1.05, 0.3), (45, 5, 0), 0.03, 14, ((0.11, 0.06), (-0.11, -0.06), 0.03, -5))
HEAVY = Hold("Heavy", (-0.17, 1.1, 0.22), (-3, 4, 0),
             (("Hips", (0, -26, 0)), ("Spine", (-5, 10, 0)), ("Chest", (-4, 8, 0)), ("Head", (6, 16, 0)),
              ("RightShoulder", (0, -6, 0))),
             (-0.17, 1.0, 0.18), (18, 10, 0), 0.05, 3, ((0.14, 0.16), (-0.16, -0.14), 0.06, -25))
HOLD_KINDS = (RIFLE, PISTOL, HEAVY)


class Moves:
    """Builds the clips for one skeleton."""

    def __init__(self, skeleton: Skeleton):
        self.k = skeleton
        self.rest = skeleton.rest_positions()
        self.s = self.rest[BONE["Head"]][1] / POSED_HEAD_HEIGHT
        self.ankle = self.rest[BONE["LeftFoot"]][1]

    # Building blocks ------------------------------------------------------------------------------------------------

    def stand(self, left=(0.1, 0.02), right=(-0.1, -0.01), drop=0.01, yaw=0.0) -> dict:
        """Both feet planted at (x, z), with the hips `drop` metres down."""
        s = self.s
        pose = {"root": (0, -drop * s, 0)}
        for side, (x, z) in (("Left", left), ("Right", right)):
            pose["ik:" + side + "Foot"] = (np.array([x * s, self.ankle, z * s]), rotation(y=yaw)[:3, :3], (0, 0, 1.0))
        return pose

    def arms_down(self, spread=7.0, bend=12.0) -> dict:
        return {"LeftUpperArm": (2, 0, spread), "RightUpperArm": (2, 0, -spread), "LeftLowerArm": (-bend, 0, 0),
                "RightLowerArm": (-bend, 0, 0), "LeftHand": (0, 0, 4), "RightHand": (0, 0, -4)}

    def hold(self, kind: str, grip, pitch=0.0, yaw=0.0, roll=0.0, support=None, support_hand=None) -> dict:
        """Both hands on a gun whose grip is at `grip` (model space, metres at 1.75 m) turned by these degrees."""
        s = self.s
        gun = rotation(x=pitch, y=yaw, z=roll)[:3, :3]
        grip = np.asarray(grip, float) * s
        right_rot = gun @ HAND_ON_GUN
        right = grip - right_rot @ (GRIP_OFFSET * s)
        pose = {"ik:RightHand": (right, right_rot, (-0.8, -0.6, -0.3))}
        if support is None:
            support = grip + gun @ (HOLDS[kind] * s)
            left_rot = gun @ LEFT_HAND_ON_GUN
        else:
            support = np.asarray(support, float) * s
            left_rot = support_hand if support_hand is not None else gun @ LEFT_HAND_ON_GUN
        left = support - left_rot @ (GRIP_OFFSET * s * np.array([1, 1, 1]))
        pose["ik:LeftHand"] = (left, left_rot, (0.6, -0.8, -0.3))
        return pose

    def aim(self, h: Hold = RIFLE) -> dict:
        return add(dict(h.aim_body), self.hold(h.name, h.aim, *h.aim_angles))

    def low_ready(self, h: Hold = RIFLE) -> dict:
        return add({"Hips": (0, -16, 0), "Spine": (2, 6, 0), "Chest": (2, 4, 0), "Head": (-2, 6, 0)},
                   self.hold(h.name, h.low, *h.low_angles))

    def hold_feet(self, h: Hold) -> dict:
        left, right, drop, yaw = h.feet
        return self.stand(left=left, right=right, drop=drop, yaw=yaw)

    def follow_root(self, pose: dict) -> dict:
        """Moves hand targets with the hips, so a gun held while walking bobs with the body."""
        root = np.asarray(pose.get("root", (0, 0, 0)), float)
        for key in ("ik:LeftHand", "ik:RightHand"):
            if key in pose:
                target, rot, pole = pose[key]
                pose[key] = (np.asarray(target) + root, rot, pole)
        return pose

    def hunch(self) -> dict:
        return {"Spine": (16, 0, 0), "Chest": (14, 0, 4), "Neck": (6, 0, 0), "Head": (-22, 8, 12), "Jaw": (16, 0, 0),
                "LeftShoulder": (0, 0, -6), "RightShoulder": (0, 0, 8), "LeftUpperArm": (-12, 0, 14),
                "RightUpperArm": (-62, 10, -4), "LeftLowerArm": (-18, 0, 0), "RightLowerArm": (-22, 0, 0),
                "LeftHand": (0, 0, 10), "RightHand": (20, 0, 0)}

    def gait(self, gait: Gait):
        return lambda t: gait_pose(self.k, gait, t)

    # Clips ----------------------------------------------------------------------------------------------------------

    def idle(self) -> Clip:
        base = add(self.stand(), self.arms_down())

        def sample(t):
            b = math.sin(2 * math.pi * t / 3.0)
            pose = dict(base)
            pose["root"] = (0.012 * b * self.s, (-0.01 - 0.004 * (1 + math.sin(4 * math.pi * t / 3.0))) * self.s, 0)
            return add(pose, {"Chest": (-1.5 * b, 0, 0), "Spine": (1 * b, 0, 1.5 * b), "Head": (1.5 * b, 4 * b, 0),
                              "LeftUpperArm": (1.5 * b, 0, 0), "RightUpperArm": (-1.5 * b, 0, 0)})

        return Clip("Idle", 3.0, sample, loop=True)

    def walk(self) -> Clip:
        return Clip("Walk", WALK.period, self.gait(WALK), loop=True, speed=WALK.speed,
                    events=[(0.0, "StepLeft"), (WALK.period / 2, "StepRight")])

    def run(self) -> Clip:
        return Clip("Run", RUN.period, self.gait(RUN), loop=True, speed=RUN.speed,
                    events=[(0.0, "StepLeft"), (RUN.period / 2, "StepRight")])

    def hold_idle(self, h: Hold) -> Clip:
        base = add(self.stand(left=(0.12, 0.1), right=(-0.12, -0.1), drop=0.02, yaw=-15), self.low_ready(h))

        def sample(t):
            b = math.sin(2 * math.pi * t / 2.5)
            return add(base, {"Chest": (-1.2 * b, 0, 0), "Head": (1 * b, 3 * b, 0), "root": (0, -0.004 * b, 0)})

        return Clip(f"{h.name}_Idle", 2.5, sample, loop=True)

    def hold_aim(self, h: Hold) -> Clip:
        base = add(self.hold_feet(h), self.aim(h))

        def sample(t):
            b = math.sin(2 * math.pi * t / 2.0)
            return add(base, {"Chest": (-0.6 * b, 0, 0), "root": (0, -0.003 * b, 0)})

        return Clip(f"{h.name}_Aim", 2.0, sample, loop=True)

    def hold_fire(self, h: Hold) -> Clip:
        legs = self.hold_feet(h)
        rest = add(legs, self.aim(h))
        grip = np.asarray(h.aim) + (0, 0.01, -h.kick)
        pitch, yaw, roll = h.aim_angles
        kick = add(legs, dict(h.aim_body), {"Chest": (-3, 0, 0), "Head": (-2, 0, 0)},
                   self.hold(h.name, grip, pitch - h.climb, yaw, roll))
        length = 0.2 if h.name != "Heavy" else 0.12  # The machine gun's cycle is short: it loops while firing.
        keys = [(0.0, rest, linear), (0.035, kick, ease_out), (length * 0.8, rest, ease_in_out), (length, rest, linear)]
        return Clip(f"{h.name}_Fire", length, keyed(keys), events=[(0.0, "Shot")])

    def hold_reload(self, h: Hold) -> Clip:
        legs = self.stand(left=(0.12, 0.1), right=(-0.12, -0.1), drop=0.03, yaw=-15)
        body = {"Hips": (0, -16, 0), "Spine": (4, 6, 0), "Chest": (4, 4, 0), "Head": (14, 10, 0)}
        if h.name == "Pistol":
            grip, pitch, yaw, roll = (-0.05, 1.2, 0.34), 10.0, 10.0, -40.0
            well_at, drop = np.array([0.0, -0.1, -0.03]), np.array([0.0, -0.15, 0.0])
        else:
            grip, pitch, yaw, roll = (-0.1, 1.2, 0.24), 8.0, 16.0, -30.0
            well_at, drop = np.array([0.0, -0.06, 0.12]), np.array([0.0, -0.22, 0.02])
        gun = rotation(x=pitch, y=yaw, z=roll)[:3, :3]
        well = np.array(grip) + gun @ well_at
        below = well + drop
        pouch = np.array([0.16, 1.0, 0.12])
        palm_up = gun @ rotation(x=-70)[:3, :3]

        def with_hand(at):
            return add(legs, body, self.hold(h.name, grip, pitch, yaw, roll, support=at, support_hand=palm_up))

        ready = add(legs, self.low_ready(h))
        tilted = add(legs, body, self.hold(h.name, grip, pitch, yaw, roll))
        keys = [(0.0, ready, linear), (0.25, tilted, ease_in_out), (0.45, with_hand(well), ease_in_out),
                (0.65, with_hand(below), ease_out), (0.9, with_hand(pouch), ease_in_out),
                (1.2, with_hand(below), ease_in_out), (1.4, with_hand(well), ease_out),
                (1.5, with_hand(well + gun @ np.array([0, 0.03, 0])), ease_out), (1.75, tilted, ease_in_out),
                (2.2, ready, ease_in_out)]
        return Clip(f"{h.name}_Reload", 2.2, keyed(keys), events=[(0.5, "MagOut"), (1.45, "MagIn"), (1.8, "Ready")])

    def hold_change(self, h: Hold) -> Clip:
        """The gun lowered out of sight to the hip and brought up again: the swap happens at the bottom."""
        legs = self.stand(left=(0.12, 0.1), right=(-0.12, -0.1), drop=0.03, yaw=-15)
        ready = add(legs, self.low_ready(h))
        low = add(legs, {"Spine": (10, 10, 0), "Chest": (6, 6, 0), "Head": (12, 0, 0)},
                  self.hold(h.name, (-0.22, 0.95, 0.1), pitch=60, yaw=30, roll=-20))
        keys = [(0.0, ready, linear), (0.35, low, ease_in_out), (0.5, low, linear), (0.9, ready, ease_in_out)]
        return Clip(f"{h.name}_Change", 0.9, keyed(keys), events=[(0.45, "Swap")])

    def hold_walk(self, h: Hold) -> Clip:
        walk = self.gait(WALK)
        aim = self.aim(h)

        def sample(t):
            legs = legs_of(walk(t))
            hips = legs.get("Hips", (0, 0, 0))
            legs["Hips"] = (hips[0], hips[1] * 0.5 + dict(h.aim_body)["Hips"][1] * 0.7, hips[2])
            return self.follow_root(add(legs, upper_of(aim), {"Spine": (0, 5, 0)}))

        return Clip(f"{h.name}_Walk", WALK.period, sample, loop=True, speed=WALK.speed,
                    events=[(0.0, "StepLeft"), (WALK.period / 2, "StepRight")])

    def hold_run(self, h: Hold) -> Clip:
        run = self.gait(RUN)
        carry = add({"Spine": (8, 4, 0), "Chest": (4, 4, 0), "Head": (-8, 0, 0)},
                    self.hold(h.name, (-0.14, 1.12, 0.2), pitch=20, yaw=25, roll=-10) if h.name != "Pistol"
                    else self.hold(h.name, (-0.1, 1.15, 0.3), pitch=50, yaw=5))

        def sample(t):
            return self.follow_root(add(legs_of(run(t)), carry))

        return Clip(f"{h.name}_Run", RUN.period, sample, loop=True, speed=RUN.speed,
                    events=[(0.0, "StepLeft"), (RUN.period / 2, "StepRight")])

    def roll(self) -> Clip:
        """A forward roll over the shoulder, in place: the game moves the body at `speed` meanwhile."""
        s = self.s
        tuck = {"Spine": (35, 0, 0), "Chest": (25, 0, 0), "Head": (30, 0, 0), "LeftUpperLeg": (-110, 0, 4),
                "RightUpperLeg": (-100, 0, -4), "LeftLowerLeg": (130, 0, 0), "RightLowerLeg": (120, 0, 0),
                "LeftUpperArm": (-70, 0, 20), "RightUpperArm": (-60, 0, -20), "LeftLowerArm": (-60, 0, 0),
                "RightLowerArm": (-70, 0, 0)}
        stand = self.arms_down()
        keys = [(0.0, stand, linear), (0.12, add(tuck, {"root": (0, -0.35 * s, 0), "Hips": (40, 0, 0)}), ease_out),
                (0.25, add(tuck, {"root": (0, -0.6 * s, 0), "Hips": (130, 0, 10)}), linear),
                (0.4, add(tuck, {"root": (0, -0.62 * s, 0), "Hips": (240, 0, 10)}), linear),
                (0.55, add(tuck, {"root": (0, -0.45 * s, 0), "Hips": (330, 0, 0)}), linear),
                (0.68, add({k: tuple(np.asarray(v) * 0.4) for k, v in tuck.items()}, {"root": (0, -0.15 * s, 0), "Hips": (360, 0, 0)}), ease_out),
                (0.8, add(stand, {"Hips": (360, 0, 0)}), ease_in_out)]
        return Clip("Roll", 0.8, keyed(keys), speed=4.5, events=[(0.2, "Land")])

    def jump(self) -> Clip:
        s = self.s
        crouch = {"root": (0, -0.22 * s, 0), "Spine": (20, 0, 0), "LeftUpperLeg": (-50, 0, 3), "RightUpperLeg": (-50, 0, -3),
                  "LeftLowerLeg": (90, 0, 0), "RightLowerLeg": (90, 0, 0), "LeftFoot": (-35, 0, 0), "RightFoot": (-35, 0, 0),
                  "LeftUpperArm": (30, 0, 10), "RightUpperArm": (30, 0, -10)}
        push = {"root": (0, 0.25 * s, 0), "Spine": (-4, 0, 0), "LeftFoot": (40, 0, 0), "RightFoot": (40, 0, 0),
                "LeftUpperArm": (-150, 0, 20), "RightUpperArm": (-150, 0, -20)}
        air = {"root": (0, 0.45 * s, 0), "Spine": (8, 0, 0), "LeftUpperLeg": (-70, 0, 3), "RightUpperLeg": (-30, 0, -3),
               "LeftLowerLeg": (80, 0, 0), "RightLowerLeg": (60, 0, 0), "LeftUpperArm": (-100, 0, 40),
               "RightUpperArm": (-90, 0, -40), "LeftLowerArm": (-30, 0, 0), "RightLowerArm": (-30, 0, 0)}
        land = dict(crouch, root=(0, -0.25 * s, 0))
        stand = self.arms_down()
        keys = [(0.0, stand, linear), (0.18, crouch, ease_out), (0.3, push, ease_in), (0.5, air, ease_out),
                (0.72, dict(push, root=(0, 0.05 * s, 0)), ease_in), (0.8, land, ease_out), (1.05, stand, ease_in_out)]
        return Clip("Jump", 1.05, keyed(keys), events=[(0.3, "TakeOff"), (0.78, "Land")])

    def climb(self) -> Clip:
        """Over a ledge a metre high; this clip moves its root (up 1 m, forward 0.7 m), unlike the others."""
        s = self.s
        reach = {"Spine": (10, 0, 0), "LeftUpperArm": (-165, 0, 10), "RightUpperArm": (-165, 0, -10)}
        hang_hands = {"ik:LeftHand": (np.array([0.22, 1.05, 0.45]) * s, None, (0.5, -0.3, -1.0)),
                      "ik:RightHand": (np.array([-0.22, 1.05, 0.45]) * s, None, (-0.5, -0.3, -1.0))}
        pull = add({"root": (0, 0.55 * s, 0.15 * s), "Spine": (45, 0, 0), "Chest": (20, 0, 0), "LeftUpperLeg": (-90, 0, 0),
                    "RightUpperLeg": (-40, 0, 0), "LeftLowerLeg": (110, 0, 0), "RightLowerLeg": (70, 0, 0)}, hang_hands)
        over = add({"root": (0, 0.85 * s, 0.55 * s), "Spine": (50, 0, 0), "Chest": (15, 0, 0), "LeftUpperLeg": (-100, 0, 0),
                    "RightUpperLeg": (-80, 0, 0), "LeftLowerLeg": (120, 0, 0), "RightLowerLeg": (110, 0, 0)},
                   {k: (np.asarray(v[0]) + (0, 0, 0.1 * s), v[1], v[2]) for k, v in hang_hands.items()})
        up = add(self.arms_down(), {"root": (0, 1.0 * s, 0.7 * s)})
        keys = [(0.0, self.arms_down(), linear), (0.25, add(reach, {"root": (0, 0.05 * s, 0.1 * s)}), ease_out),
                (0.35, add(hang_hands, {"root": (0, 0.1 * s, 0.12 * s), "Spine": (10, 0, 0)}), linear),
                (0.7, pull, ease_in_out), (1.0, over, ease_in_out), (1.3, up, ease_in_out)]
        return Clip("Climb", 1.3, keyed(keys), events=[(0.35, "Grab"), (1.25, "Land")])

    def melee(self) -> Clip:
        """A blow with a wind-up: the gun butt swung from the right shoulder."""
        legs = self.stand(left=(0.12, 0.14), right=(-0.13, -0.14), drop=0.05, yaw=-10)
        ready = add(legs, self.low_ready())
        windup = add(legs, {"Hips": (0, -35, 0), "Spine": (-6, -20, 0), "Chest": (-4, -15, 0), "Head": (0, 30, 0)},
                     self.hold("Rifle", (-0.3, 1.35, -0.05), pitch=-60, yaw=-40, roll=40))
        strike = add(self.stand(left=(0.12, 0.3), right=(-0.13, -0.12), drop=0.1, yaw=-10),
                     {"Hips": (0, 25, 0), "Spine": (18, 20, 0), "Chest": (10, 15, 0), "Head": (-10, -20, 0),
                      "root": (0, -0.06, 0.12)}, self.hold("Rifle", (0.05, 1.25, 0.45), pitch=-80, yaw=30, roll=60))
        keys = [(0.0, ready, linear), (0.32, windup, ease_out), (0.44, strike, ease_in), (0.52, strike, ease_back),
                (0.9, ready, ease_in_out)]
        return Clip("Melee", 0.9, keyed(keys), events=[(0.44, "Hit")])

    def showroom(self) -> list:
        """Poses for the armoury and the hero screen: each a loop with a breath."""
        hero = add(self.stand(left=(0.14, 0.04), right=(-0.12, -0.04), drop=0.02, yaw=10),
                   {"Hips": (0, 10, -3), "Spine": (-2, -4, 2), "Chest": (-3, -6, 0), "Head": (-4, -12, 4),
                    "LeftUpperArm": (-10, 0, 30), "LeftLowerArm": (-95, 0, 0), "LeftHand": (0, 0, 30)},
                   self.hold("Rifle", (-0.18, 1.5, -0.02), pitch=-80, yaw=-10, roll=0, support=(-0.2, 1.62, 0.2),
                             support_hand=rotation(x=-90)[:3, :3]))
        del hero["ik:LeftHand"]
        ready = add(self.hold_feet(RIFLE), self.low_ready())
        kneel = add({"root": (0, -0.42 * self.s, 0), "LeftUpperLeg": (-90, 0, 4), "LeftLowerLeg": (90, 0, 0),
                     "RightUpperLeg": (10, 0, -4), "RightLowerLeg": (100, 0, 0), "RightFoot": (-40, 0, 0)},
                    self.aim_body_only(), self.hold("Rifle", (-0.085, 1.36 - 0.42, 0.24)))
        poses = []
        for name, pose in (("Pose_Hero", hero), ("Pose_Ready", ready), ("Pose_Kneel", kneel)):
            def sample(t, pose=pose):
                b = math.sin(2 * math.pi * t / 3.0)
                return add(pose, {"Chest": (-1.2 * b, 0, 0), "Head": (0.8 * b, 0, 0)})
            poses.append(Clip(name, 3.0, sample, loop=True))
        return poses

    def aim_body_only(self) -> dict:
        return dict(RIFLE.aim_body)

    def hurt(self, name="Hurt", hunched=False) -> Clip:
        base = add(self.stand(drop=0.03 if hunched else 0.01), self.hunch() if hunched else self.arms_down())
        hit = add(base, {"Spine": (-8, 0, 4), "Chest": (-14, 10, 0), "Head": (-20, -12, 6),
                         "LeftUpperArm": (-20, 0, 20), "RightUpperArm": (-24, 0, -20), "root": (0, -0.03, -0.04)})
        keys = [(0.0, base, linear), (0.07, hit, ease_out), (0.45, base, ease_in_out)]
        return Clip(name, 0.45, keyed(keys))

    def death(self, name="Death", hunched=False) -> Clip:
        s = self.s
        hip_y = self.rest[0][1]
        base = add(self.stand(drop=0.03 if hunched else 0.01), self.hunch() if hunched else self.arms_down())
        buckle = {"root": (0, -0.18 * s, -0.05), "Hips": (-12, 10, 0), "Spine": (-10, 0, 0), "Chest": (-8, 0, 0),
                  "Head": (-20, 10, 0), "LeftUpperLeg": (-40, 0, 4), "RightUpperLeg": (-18, 0, -6),
                  "LeftLowerLeg": (60, 0, 0), "RightLowerLeg": (40, 0, 0), "LeftFoot": (-20, 0, 0), "RightFoot": (-20, 0, 0),
                  "LeftUpperArm": (-40, 0, 30), "RightUpperArm": (-30, 0, -35), "LeftLowerArm": (-30, 0, 0),
                  "RightLowerArm": (-20, 0, 0)}
        falling = {"root": (0, -0.55 * s, -0.45 * s), "Hips": (-55, 14, 0), "Spine": (-10, 0, 0), "Chest": (-8, 0, 0),
                   "Head": (-20, 20, 0), "LeftUpperLeg": (-50, 0, 8), "RightUpperLeg": (-30, 0, -8),
                   "LeftLowerLeg": (50, 0, 0), "RightLowerLeg": (30, 0, 0), "LeftUpperArm": (-70, 0, 60),
                   "RightUpperArm": (-60, 0, -60), "LeftLowerArm": (-20, 0, 0), "RightLowerArm": (-30, 0, 0)}
        down = {"root": (0, -(hip_y - 0.11 * s), -0.85 * s), "Hips": (-90, 18, 0), "Spine": (2, 0, 0), "Chest": (2, 0, 0),
                "Head": (-8, 35, 0), "Jaw": (14, 0, 0), "LeftUpperLeg": (-8, 0, 12), "RightUpperLeg": (-22, 0, -10),
                "LeftLowerLeg": (6, 0, 0), "RightLowerLeg": (30, 0, 0), "LeftFoot": (30, 0, 0), "RightFoot": (20, 0, 0),
                "LeftUpperArm": (-20, 0, 75), "RightUpperArm": (-10, 0, -85), "LeftLowerArm": (-30, 0, 0),
                "RightLowerArm": (-10, 0, 0), "LeftHand": (0, 0, 0), "RightHand": (0, 0, 0)}
        settle = dict(down, root=(0, -(hip_y - 0.13 * s), -0.83 * s))
        keys = [(0.0, base, linear), (0.22, buckle, ease_out), (0.55, falling, ease_in), (0.78, down, ease_in),
                (0.9, settle, ease_out), (1.1, down, ease_in_out), (1.3, down, linear)]
        return Clip(name, 1.3, keyed(keys), events=[(0.78, "HitGround")])

    def death_forward(self, name="Death_Forward", hunched=False) -> Clip:
        """Knees give, then a fall on the face: the other way from Death."""
        s = self.s
        hip_y = self.rest[0][1]
        base = add(self.stand(drop=0.03 if hunched else 0.01), self.hunch() if hunched else self.arms_down())
        knees = {"root": (0, -0.38 * s, 0.1 * s), "Hips": (15, -10, 0), "Spine": (20, 0, 0), "Chest": (10, 0, 0),
                 "Head": (20, 0, 0), "LeftUpperLeg": (-70, 0, 6), "RightUpperLeg": (-60, 0, -6), "LeftLowerLeg": (110, 0, 0),
                 "RightLowerLeg": (100, 0, 0), "LeftUpperArm": (-20, 0, 15), "RightUpperArm": (-25, 0, -15)}
        tipping = {"root": (0, -0.55 * s, 0.45 * s), "Hips": (60, -10, 0), "Spine": (10, 0, 0), "Head": (-20, 0, 0),
                   "LeftUpperLeg": (-40, 0, 6), "RightUpperLeg": (-30, 0, -6), "LeftLowerLeg": (80, 0, 0),
                   "RightLowerLeg": (60, 0, 0), "LeftUpperArm": (-100, 0, 25), "RightUpperArm": (-110, 0, -25),
                   "LeftLowerArm": (-30, 0, 0), "RightLowerArm": (-20, 0, 0)}
        down = {"root": (0, -(hip_y - 0.13 * s), 0.75 * s), "Hips": (90, -14, 0), "Spine": (-2, 0, 0), "Chest": (-2, 0, 0),
                "Head": (-30, -40, 0), "LeftUpperLeg": (6, 0, 10), "RightUpperLeg": (-14, 0, -8), "LeftLowerLeg": (14, 0, 0),
                "RightLowerLeg": (40, 0, 0), "LeftFoot": (40, 0, 0), "RightFoot": (30, 0, 0), "LeftUpperArm": (-150, 0, 40),
                "RightUpperArm": (-60, 0, -70), "LeftLowerArm": (-20, 0, 0), "RightLowerArm": (-60, 0, 0)}
        keys = [(0.0, base, linear), (0.3, knees, ease_out), (0.62, tipping, ease_in), (0.85, down, ease_in),
                (0.95, dict(down, root=(0, -(hip_y - 0.15 * s), 0.76 * s)), ease_out), (1.2, down, ease_in_out)]
        return Clip(name, 1.2, keyed(keys), events=[(0.85, "HitGround")])

    # The infected ---------------------------------------------------------------------------------------------------

    def rebirth(self) -> Clip:
        """Up from lying on the back, as Death ends: the fall played backwards, slower."""
        fall = self.death()
        return Clip("Rebirth", 1.6, lambda t: fall.sample(fall.duration * (1 - t / 1.6)), events=[(1.5, "Ready")])

    def throw(self) -> Clip:
        """An overhand throw with the left hand while the right keeps the gun low."""
        legs = self.stand(left=(0.12, 0.18), right=(-0.13, -0.12), drop=0.04, yaw=-10)
        ready = add(legs, self.arms_down())
        back = add(legs, {"Hips": (0, -20, 0), "Spine": (-8, -15, 0), "Chest": (-6, -10, 0), "Head": (0, 20, 0),
                          "LeftUpperArm": (-150, 0, 40), "LeftLowerArm": (-70, 0, 0)})
        release = add(self.stand(left=(0.12, 0.3), right=(-0.13, -0.12), drop=0.08, yaw=-10),
                      {"Hips": (0, 15, 0), "Spine": (15, 12, 0), "Chest": (10, 10, 0), "Head": (-6, -10, 0),
                       "LeftUpperArm": (-80, 0, 10), "LeftLowerArm": (-10, 0, 0)})
        keys = [(0.0, ready, linear), (0.35, back, ease_out), (0.5, release, ease_in), (0.9, ready, ease_in_out)]
        return Clip("Throw", 0.9, keyed(keys), events=[(0.5, "Release")])

    def darove_idle(self) -> Clip:
        base = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())

        def sample(t):
            b = math.sin(2 * math.pi * t / 2.4)
            c = math.sin(2 * math.pi * t / 1.2 + 1)
            return add(base, {"Chest": (2 * b, 0, 4 * b), "Head": (4 * c, 10 * b, 6 * b), "Jaw": (6 * max(0, c), 0, 0),
                              "root": (0.02 * b * self.s, 0, 0), "RightUpperArm": (4 * c, 0, 0)})

        return Clip("Idle", 2.4, sample, loop=True)

    def shamble(self, gait=SHAMBLE, name="Shamble") -> Clip:
        walk = self.gait(gait)
        hunch = self.hunch()

        def sample(t):
            phase = t / gait.period * 2 * math.pi
            legs = legs_of(walk(t))
            sway = {"Chest": (3 * math.sin(2 * phase), 0, 8 * math.sin(phase)), "Head": (6 * math.sin(2 * phase + 1), 0, -10 * math.sin(phase)),
                    "LeftUpperArm": (8 * math.sin(phase), 0, 0), "RightUpperArm": (-6 * math.sin(phase), 0, 0),
                    "Jaw": (6 * (1 + math.sin(3 * phase)), 0, 0)}
            return add(legs, hunch, sway)

        return Clip(name, gait.period, sample, loop=True, speed=gait.speed,
                    events=[(0.0, "StepLeft"), (gait.period / 2, "StepRight")])

    def darove_attack(self) -> Clip:
        legs = self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05)
        base = add(legs, self.hunch())
        windup = add(legs, {"root": (0, -0.06 * self.s, -0.06), "Spine": (-6, 14, 0), "Chest": (-8, 10, 0),
                            "Head": (-14, 0, 0), "Jaw": (30, 0, 0), "LeftUpperArm": (-150, 0, 30),
                            "RightUpperArm": (-165, 0, -25), "LeftLowerArm": (-50, 0, 0), "RightLowerArm": (-40, 0, 0)})
        strike_legs = self.stand(left=(0.13, 0.26), right=(-0.11, -0.1), drop=0.12)
        strike = add(strike_legs, {"root": (0, -0.12 * self.s, 0.16), "Spine": (30, -12, 0), "Chest": (22, -10, 0),
                                   "Head": (-30, 0, 0), "Jaw": (24, 0, 0), "LeftUpperArm": (-40, 0, 10),
                                   "RightUpperArm": (-30, 0, -10), "LeftLowerArm": (-10, 0, 0),
                                   "RightLowerArm": (-10, 0, 0)})
        keys = [(0.0, base, linear), (0.42, windup, ease_out), (0.56, strike, ease_in), (0.62, strike, ease_back),
                (0.8, blend(strike, base, 0.4), ease_out), (1.1, base, ease_in_out)]
        return Clip("Attack", 1.1, keyed(keys), events=[(0.56, "Hit")])

    def darove_appear(self) -> Clip:
        """Up from a crouch on the ground, shaking the head: how a darove comes into a street."""
        s = self.s
        legs = self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05)
        base = add(legs, self.hunch())
        crouch = {"root": (0, -0.5 * s, 0), "Spine": (40, 0, 0), "Chest": (20, 0, 0), "Head": (-30, 0, 0),
                  "LeftUpperLeg": (-100, 0, 6), "RightUpperLeg": (-95, 0, -6), "LeftLowerLeg": (130, 0, 0),
                  "RightLowerLeg": (125, 0, 0), "LeftFoot": (-30, 0, 0), "RightFoot": (-30, 0, 0),
                  "LeftUpperArm": (-40, 0, 20), "RightUpperArm": (-45, 0, -20), "LeftLowerArm": (-40, 0, 0),
                  "RightLowerArm": (-40, 0, 0)}
        rising = add(blend(crouch, base, 0.55), {"Head": (-10, 25, 10)})
        keys = [(0.0, crouch, linear), (0.35, crouch, linear), (0.9, rising, ease_in_out),
                (1.2, add(base, {"Head": (-18, -20, -8)}), ease_out), (1.5, base, ease_in_out)]
        return Clip("Appear", 1.5, keyed(keys))

    def darove_climb(self) -> Clip:
        """Hands up, a pull and the legs over, in place: the game lifts the body along the ledge."""
        reach = add(self.stand(drop=0.02), {"Spine": (10, 0, 0), "Head": (-20, 0, 0), "LeftUpperArm": (-165, 0, 10),
                                            "RightUpperArm": (-160, 0, -12), "LeftLowerArm": (-20, 0, 0),
                                            "RightLowerArm": (-20, 0, 0)})
        pull = {"root": (0, 0.05 * self.s, 0), "Spine": (35, 0, 0), "Chest": (15, 0, 0), "LeftUpperLeg": (-90, 0, 0),
                "RightUpperLeg": (-40, 0, 0), "LeftLowerLeg": (110, 0, 0), "RightLowerLeg": (70, 0, 0),
                "LeftUpperArm": (-120, 0, 20), "RightUpperArm": (-115, 0, -20), "LeftLowerArm": (-70, 0, 0),
                "RightLowerArm": (-70, 0, 0)}
        over = {"Spine": (45, 0, 0), "Chest": (15, 0, 0), "LeftUpperLeg": (-100, 0, 0), "RightUpperLeg": (-80, 0, 0),
                "LeftLowerLeg": (120, 0, 0), "RightLowerLeg": (110, 0, 0), "LeftUpperArm": (-40, 0, 20),
                "RightUpperArm": (-40, 0, -20), "LeftLowerArm": (-30, 0, 0), "RightLowerArm": (-30, 0, 0)}
        stand = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())
        keys = [(0.0, stand, linear), (0.25, reach, ease_out), (0.6, pull, ease_in_out), (0.95, over, ease_in_out),
                (1.3, stand, ease_in_out)]
        return Clip("Climb", 1.3, keyed(keys), events=[(0.25, "Grab"), (1.25, "Land")])

    # The bosses ----------------------------------------------------------------------------------------------------

    def boss_swing(self) -> Clip:
        """A wide sweep across the body with the right arm: the saw's and the giant's side blow."""
        legs = self.stand(left=(0.16, 0.12), right=(-0.14, -0.1), drop=0.08)
        base = add(legs, self.hunch())
        back = add(legs, {"Hips": (0, -35, 0), "Spine": (-5, -30, 0), "Chest": (-5, -20, 0), "Head": (-10, 30, 0),
                          "RightUpperArm": (-95, -10, -70), "RightLowerArm": (-30, 0, 0),
                          "LeftUpperArm": (-40, 0, 30), "LeftLowerArm": (-40, 0, 0)})
        across = add(self.stand(left=(0.16, 0.3), right=(-0.14, -0.12), drop=0.12),
                     {"Hips": (0, 35, 0), "Spine": (15, 30, 0), "Chest": (10, 25, 0), "Head": (-15, -30, 0),
                      "RightUpperArm": (-90, 0, 60), "RightLowerArm": (-10, 0, 0), "LeftUpperArm": (-20, 0, 20)})
        keys = [(0.0, base, linear), (0.45, back, ease_out), (0.62, across, ease_in), (0.75, across, linear),
                (1.3, base, ease_in_out)]
        return Clip("Swing", 1.3, keyed(keys), events=[(0.6, "Hit")])

    def boss_roar(self) -> Clip:
        """Chest up, arms wide, head thrown back: anger."""
        legs = self.stand(left=(0.18, 0.1), right=(-0.18, -0.06), drop=0.1)
        base = add(legs, self.hunch())
        roar = add(legs, {"Spine": (-15, 0, 0), "Chest": (-20, 0, 0), "Head": (-30, 0, 0), "Jaw": (35, 0, 0),
                          "LeftUpperArm": (-60, 0, 80), "RightUpperArm": (-60, 0, -80), "LeftLowerArm": (-60, 0, 0),
                          "RightLowerArm": (-60, 0, 0)})
        shake = add(roar, {"Head": (0, 12, 6), "Chest": (0, 6, 0)})
        keys = [(0.0, base, linear), (0.4, roar, ease_out), (0.8, shake, ease_in_out), (1.2, roar, ease_in_out),
                (1.8, base, ease_in_out)]
        return Clip("Roar", 1.8, keyed(keys))

    def boss_windup(self) -> Clip:
        """Low, leaning in, the weapon back: a charge about to start."""
        legs = self.stand(left=(0.16, 0.2), right=(-0.14, -0.22), drop=0.16)
        base = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())
        low = add(legs, {"Spine": (30, 0, 0), "Chest": (15, 0, 0), "Head": (-35, 0, 0),
                         "RightUpperArm": (-20, 0, -30), "RightLowerArm": (-60, 0, 0), "LeftUpperArm": (-30, 0, 25),
                         "LeftLowerArm": (-50, 0, 0)})
        keys = [(0.0, base, linear), (0.5, low, ease_out), (1.0, add(low, {"Head": (0, 8, 0)}), ease_in_out)]
        return Clip("Windup", 1.0, keyed(keys))

    def boss_stagger(self) -> Clip:
        """Thrown back and dazed, swaying on its feet; it loops while the stun or the break lasts."""
        legs = self.stand(left=(0.18, 0.14), right=(-0.16, -0.16), drop=0.12)
        def sample(t):
            b = math.sin(2 * math.pi * t / 1.6)
            return add(legs, {"Spine": (-12 + 4 * b, 0, 8 * b), "Chest": (-8, 0, 5 * b), "Head": (-20, 15 * b, 12 * b),
                              "Jaw": (15, 0, 0), "LeftUpperArm": (-20, 0, 35), "RightUpperArm": (-15, 0, -40),
                              "LeftLowerArm": (-20, 0, 0), "RightLowerArm": (-25, 0, 0)})
        return Clip("Dazed", 1.6, sample, loop=True)

    def boss_throw(self) -> Clip:
        """Both hands lift a load over the head and hurl it forward."""
        legs = self.stand(left=(0.16, 0.2), right=(-0.14, -0.14), drop=0.08)
        base = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())
        lift = add(legs, {"Spine": (-15, 0, 0), "Chest": (-15, 0, 0), "Head": (-15, 0, 0),
                          "LeftUpperArm": (-170, 0, 15), "RightUpperArm": (-170, 0, -15), "LeftLowerArm": (-60, 0, 0),
                          "RightLowerArm": (-60, 0, 0)})
        hurl = add(self.stand(left=(0.16, 0.32), right=(-0.14, -0.14), drop=0.12),
                   {"Spine": (30, 0, 0), "Chest": (15, 0, 0), "Head": (-20, 0, 0), "LeftUpperArm": (-70, 0, 10),
                    "RightUpperArm": (-70, 0, -10), "LeftLowerArm": (-5, 0, 0), "RightLowerArm": (-5, 0, 0)})
        keys = [(0.0, base, linear), (0.55, lift, ease_out), (0.8, hurl, ease_in), (1.4, base, ease_in_out)]
        return Clip("Heave", 1.4, keyed(keys), events=[(0.78, "Release")])

    def boss_slam(self) -> Clip:
        """Both fists up, then down on the ground before it."""
        base = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())
        up = add(self.stand(left=(0.16, 0.1), right=(-0.16, -0.1), drop=0.04),
                 {"Spine": (-20, 0, 0), "Chest": (-15, 0, 0), "Head": (-20, 0, 0), "Jaw": (30, 0, 0),
                  "LeftUpperArm": (-175, 0, 10), "RightUpperArm": (-175, 0, -10), "LeftLowerArm": (-30, 0, 0),
                  "RightLowerArm": (-30, 0, 0)})
        down = add(self.stand(left=(0.18, 0.22), right=(-0.18, -0.16), drop=0.3),
                   {"Spine": (55, 0, 0), "Chest": (20, 0, 0), "Head": (-40, 0, 0), "LeftUpperArm": (-80, 0, 15),
                    "RightUpperArm": (-80, 0, -15), "LeftLowerArm": (-10, 0, 0), "RightLowerArm": (-10, 0, 0)})
        keys = [(0.0, base, linear), (0.6, up, ease_out), (0.85, down, ease_in), (1.15, down, linear),
                (1.8, base, ease_in_out)]
        return Clip("Slam", 1.8, keyed(keys), events=[(0.85, "HitGround")])

    def boss_kneel(self) -> list:
        """Down on one knee with the chest open (the core shows), held, and up again."""
        s = self.s
        base = add(self.stand(left=(0.13, 0.06), right=(-0.11, -0.05), drop=0.05), self.hunch())
        knee = {"root": (0, -0.42 * s, 0), "Spine": (-10, 0, 0), "Chest": (-15, 0, 0), "Head": (-10, 0, 0),
                "LeftUpperLeg": (-90, 0, 6), "LeftLowerLeg": (90, 0, 0), "LeftFoot": (0, 0, 0),
                "RightUpperLeg": (0, 0, -6), "RightLowerLeg": (100, 0, 0), "RightFoot": (-10, 0, 0),
                "LeftUpperArm": (-20, 0, 40), "RightUpperArm": (-20, 0, -40), "LeftLowerArm": (-30, 0, 0),
                "RightLowerArm": (-30, 0, 0)}
        down = Clip("Kneel", 1.0, keyed([(0.0, base, linear), (0.6, knee, ease_in), (1.0, knee, linear)]),
                    events=[(0.6, "HitGround")])

        def held(t):
            b = math.sin(2 * math.pi * t / 2.0)
            return add(knee, {"Chest": (-3 * b, 0, 0), "Head": (4 * b, 6 * b, 0)})

        hold = Clip("Kneel_Idle", 2.0, held, loop=True)
        rise = Clip("Rise", 1.2, keyed([(0.0, knee, linear), (0.8, blend(knee, base, 0.7), ease_in_out),
                                        (1.2, base, ease_out)]))
        return [down, hold, rise]

    def boss_set(self) -> list:
        return [*self.darove_set(fast=True), self.boss_swing(), self.boss_roar(), self.boss_windup(),
                self.boss_stagger(), self.boss_throw(), self.boss_slam(), *self.boss_kneel()]

    # Sets -----------------------------------------------------------------------------------------------------------

    def human_set(self) -> list:
        held = [make(h) for h in HOLD_KINDS for make in (self.hold_idle, self.hold_aim, self.hold_fire,
                                                          self.hold_reload, self.hold_change, self.hold_walk,
                                                          self.hold_run)]
        return [self.idle(), self.walk(), self.run(), *held, self.roll(), self.jump(), self.climb(), self.melee(),
                self.throw(), self.hurt(), self.death(), self.rebirth(), self.death_forward(), *self.showroom()]

    def darove_set(self, fast=False) -> list:
        moving = [self.shamble(), self.shamble(LURCH, "Run")] if fast else [self.shamble()]
        return [self.darove_idle(), *moving, self.darove_attack(), self.hurt(hunched=True),
                self.death(hunched=True), self.death_forward(hunched=True), self.darove_appear(), self.darove_climb(),
                self.jump()]
