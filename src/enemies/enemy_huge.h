#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

class HugeEnemySpecialCollider;

/// The huge boss, whose weak points break one by one.
// TODO: the boss's phases, attacks and bars; here is what its weak points tell it.
class EnemyHuge : public BaseEnemy {
public:
    /// A weak point was hit and broke.
    virtual void OnKeyPointBreaked(HugeEnemySpecialCollider& point);
    int BrokenPoints() const { return brokenPoints_; }

private:
    int brokenPoints_ = 0;
};

}  // namespace mortwake
