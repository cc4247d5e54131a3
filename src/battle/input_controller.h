#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Turns the player's touches into a move, a camera turn and the joystick's place.
// TODO: the touch handling; here are the values the camera reads.
class InputController : public Component {
public:
    Vec2 cameraRotation{0};  ///< This frame's turn from the turning finger, in input units.
    bool isMoving = false;
    bool hasMoveTouch = false;
    Vec2 thumbCenter{0};      ///< The joystick's centre, input pixels (y up).
    float thumbRadius = 100;  ///< Pixels.
    Vec2 moveTouch{0};        ///< The moving finger, input pixels (y up).

    Vec2 CameraRotation() const { return cameraRotation; }
    bool IsMoving() const { return isMoving; }
};

}  // namespace mortwake
