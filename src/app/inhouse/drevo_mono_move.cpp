/*
 * Moves the owner by speed times frame time, so the distance covered does not depend on the frame
 * rate.
 */
#include "app/inhouse/drevo_mono_move.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(DrevoMonoMove, Component, FIELDS(moveSpeed, moveSpace));

void DrevoMonoMove::OnFrame() {
    Vec3 step = moveSpeed * Time::Delta();
    // Turns the step from the object's axes into the world's.
    if (moveSpace) step = Owner().Rotation() * step;
    Owner().SetPosition(Owner().Position() + step);
}

}  // namespace mortwake
