/*
 * Starts a routine on enabling that waits out the lifetime and then destroys the owning object, or
 * none if lifetime is not positive.
 */
#include "enemies/timed_effect.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(TimedEffect, Component, FIELDS(lifetime));

void TimedEffect::OnEnable() {
    if (lifetime > 0) StartRoutine(RemoveLater(lifetime));
}

Routine TimedEffect::RemoveLater(float seconds) {
    co_await Seconds(seconds);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
