#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A mounted cannon the player can ride: the camera sits on its anchor and turns it.
// TODO: operators, firing, heat and limits; here is what the camera uses.
class PlayerCannon : public Component {
public:
    Ref<SceneObject> cameraAnchor;
    float yaw = 0, pitch = 0;  ///< Degrees the camera has turned it by.

    /// Turns the cannon by this frame's input.
    void SetRotation(float rx, float ry);
    // TODO: the cannon's firing; here the fire button's hold is kept.
    void DoShoot(bool shoot) { shooting = shoot; }
    bool shooting = false;
};

}  // namespace mortwake
