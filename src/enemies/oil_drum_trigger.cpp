/*
 * Sets off a drum when its contact volume meets a wall or the player.
 */
#include "enemies/oil_drum_trigger.h"

#include "enemies/oil_drum.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(OilDrumTrigger, Component, FIELDS(drum));

void OilDrumTrigger::OnTriggerEnter(Collider& other) {
    constexpr int kPlayerLayer = 8;
    constexpr int kWallLayer = 28;
    const int layer = other.Owner().Layer();
    OilDrum* rolling = drum.TryGet();
    // A carried drum is not active yet, so brushing a wall in the boss's hand does nothing.
    // Repeated contacts are absorbed by DoBomb.
    if ((layer == kWallLayer || layer == kPlayerLayer) && rolling && rolling->IsActive()) rolling->DoBomb();
}

}  // namespace mortwake
