#pragma once

namespace mortwake {

/// What the touch input lets the player do.
enum class ControlMode { NONE = -1, TWO_SIDE = 0, ONLY_ROT = 1 };

}  // namespace mortwake
