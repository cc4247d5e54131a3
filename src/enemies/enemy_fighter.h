#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A fighter who holds a shield before it: the shield takes the hits until it breaks.
// TODO: the fighter's own states and attacks; here is what its shield tells it.
class EnemyFighter : public BaseEnemy {
public:
    /// The shield's hit points ran out.
    virtual void OnShieldBroken();
    bool ShieldBroken() const { return shieldBroken_; }

private:
    bool shieldBroken_ = false;
};

}  // namespace mortwake
