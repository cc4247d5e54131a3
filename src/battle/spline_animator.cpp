/*
 * Moves its owner along a spline each frame by stepping straight ahead, then snapping that point
 * back onto the curve and turning the owner along it.
 */
#include "battle/spline_animator.h"

#include <cmath>

#include "engine/anim/spline_path.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE_ENUM(SplineAnimator::WrapMode, Once, Loop);
DESCRIBE(SplineAnimator, Component, FIELDS(spline, realSpeed, wrapMode, speed, offSet, passedTime, target));

void SplineAnimator::OnFrame() {
    SplinePath* route = spline.TryGet();
    if (!route) return;
    const Spline& path = route->Path();
    if (path.Nodes().empty()) return;
    const Vec3 aim = Owner().Position() + Owner().Forward() * (Time::Delta() * realSpeed);
    float param = path.ClosestParameter(aim);
    // Wraps the parameter into [0, 1): 1.25 becomes 0.25 and -0.1 becomes 0.9.
    param -= std::floor(param);
    Owner().SetPosition(path.PositionAt(param));
    const Vec3 along = path.TangentAt(param);
    // A zero tangent has no direction, so the last rotation stays.
    if (glm::length(along) > 0) Owner().SetRotation(math::LookRotation(along));
}

}  // namespace mortwake
