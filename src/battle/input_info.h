#pragma once

#include "engine/core/math.h"

namespace mortwake {

/// This frame's input as the player, its states and its animation driver read it.
struct InputInfo {
    /// In the character's frame: x sideways (right positive), y always 0, z forward; length 1 walks, z above 1 runs.
    Vec3 moveDirection{0};

    bool IsMoving() const { return moveDirection.x != 0 || moveDirection.z != 0; }
    bool IsRunning() const { return moveDirection.z > 1; }
};

}  // namespace mortwake
