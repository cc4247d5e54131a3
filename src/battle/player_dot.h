#pragma once

#include "engine/core/action.h"

namespace mortwake {

/// The kinds of damage over time.
enum class DotType { NONE = 0, BURNING = 1, SLOW = 2, STUN = 3, IMPROSPN = 4 };

/// One damage-over-time effect, owned by the list of whoever holds it: the player, a container, a scene character
/// or an enemy.
struct PlayerDot {
    float dmg = 0;       ///< Damage per tick.
    float duration = 0;  ///< Seconds of life left.
    float interval = 0;  ///< Seconds between ticks; for SLOW also the movement factor.
    DotType dotType = DotType::NONE;
    bool isEnemy = false;  ///< It sits on an enemy, made by the player's side.
    float counter = 0;     ///< Seconds to the next tick; 0, so the first tick comes with the first step.
    Action<PlayerDot&> onIntervalOver;
    Action<PlayerDot&> onDurationOver;

    PlayerDot() = default;
    PlayerDot(float damage, float interval, float duration, DotType type, bool isEnemy);

    void BindDotAction(Action<PlayerDot&> intervalOver, Action<PlayerDot&> durationOver);
    void RefreshDot(float newDuration) { duration = newDuration; }
    /// Advances by `dt` seconds: a tick when the counter runs out, then the end while the lifetime is over (every
    /// step until the holder removes it). Effects outside the enemies hold still while the battle's player is
    /// immune to them.
    void DoCaculate(float dt);
};

}  // namespace mortwake
