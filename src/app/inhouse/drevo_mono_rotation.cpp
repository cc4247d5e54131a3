/*
 * Builds a small turn from the frame time and combines it with the owner's current rotation.
 */
#include "app/inhouse/drevo_mono_rotation.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(DrevoMonoRotation, Component, FIELDS(rotSpace, isAngle, rotSpeed, rotAxis, rotAngle));

void DrevoMonoRotation::OnFrame() {
    const float dt = Time::Delta();
    Quat turn = isAngle ? math::AngleAxis(rotAngle * dt, rotAxis) : math::FromEuler(rotSpeed * dt);
    Quat now = Owner().Rotation();
    // The order picks the axes: a turn on the right acts about the object's own, on the left about
    // the world's.
    Owner().SetRotation(rotSpace ? now * turn : turn * now);
}

}  // namespace mortwake
