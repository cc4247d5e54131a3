#pragma once
// Inverse kinematics on positions and rotations of one space: a two-bone limb, and turning to look at a point.

#include "engine/core/math.h"

namespace mortwake::ik {

/// Rotations to put in front of the upper and lower bone's rotations (in the same space as the positions).
struct TwoBoneTurn {
    Quat upper{1, 0, 0, 0};
    Quat lower{1, 0, 0, 0};
};

/// Turns a limb (shoulder `upper`, elbow `lower`, wrist `tip`) so that the tip reaches `target`, or points at it
/// when it is out of reach, with the elbow bending on the side of `hint`. Lengths of the bones are kept.
TwoBoneTurn SolveTwoBone(const Vec3& upper, const Vec3& lower, const Vec3& tip, const Vec3& target, const Vec3& hint);

/// The rotation that turns `forward`, seen from `origin`, towards `target` by `weight`, at most `maxDegrees` in all.
Quat TurnTowards(const Vec3& origin, const Vec3& forward, const Vec3& target, float weight, float maxDegrees);

}  // namespace mortwake::ik
