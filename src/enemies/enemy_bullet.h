#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// An enemy's projectile. One that can be attacked is shot down by a number of the player's hits.
// TODO: the flight, the target point and the explosion come with the enemies that throw projectiles; here is what
// the mounted cannon's shot uses.
class EnemyBullet : public Component {
public:
    bool canBeAttack = false;  ///< The player can shoot it down.
    int AttackNum = 1;         ///< Hits it takes to shoot down.
    int curAttackNum = 0;      ///< Hits it still takes.

    /// One player hit: the last one that it takes ends it.
    void HurtThis();

private:
    void Explode();
};

}  // namespace mortwake
