#pragma once

#include "engine/core/action.h"

namespace mortwake {

/// The kinds of damage over time.
enum class DotType { NONE = 0, BURNING = 1, SLOW = 2, STUN = 3, IMPROSPN = 4 };

/// One damage-over-time effect, owned by the list of whoever holds it.
// TODO: the ticking (DoCaculate) comes with the player's and the enemies' damage.
struct PlayerDot {
    float dmg = 0;       ///< Damage per tick.
    float duration = 0;  ///< Seconds of life left.
    float interval = 0;  ///< Seconds between ticks; for SLOW also the movement factor.
    DotType dotType = DotType::NONE;
    bool isEnemy = false;  ///< It sits on an enemy, made by the player's side.
    float counter = 0;     ///< Seconds to the next tick; 0, so the first tick comes with the first step.
    Action<PlayerDot&> onIntervalOver;
    Action<PlayerDot&> onDurationOver;
};

}  // namespace mortwake
