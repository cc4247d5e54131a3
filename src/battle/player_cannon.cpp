#include "battle/player_cannon.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerCannon, Component, FIELDS(cameraAnchor));

void PlayerCannon::SetRotation(float rx, float ry) {
    // TODO: the cannon's own turn speeds and limits.
    yaw += rx;
    pitch -= ry;
    Owner().SetLocalEulerAngles({pitch, yaw, 0});
}

}  // namespace mortwake
