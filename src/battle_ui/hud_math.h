#pragma once
// Angles of the heads-up markers that point from the screen's centre towards something on the ground.

#include <cmath>

#include "engine/core/math.h"

namespace mortwake::hud {

/// The z rotation, in degrees [0, 360), that turns a picture pointing up towards `ground`, a direction on the ground
/// seen from the player (x across, y ahead): 360 minus the counter-clockwise angle from it to straight ahead.
inline float AngleTowards(Vec2 ground) {
    float signedAngle = glm::degrees(std::atan2(ground.x * 1 - ground.y * 0, ground.x * 0 + ground.y * 1));
    float angle = std::fmod(360 - signedAngle, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

}  // namespace mortwake::hud
