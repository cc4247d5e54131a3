#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove whose blows slow its target.
class EnemySlow : public BaseEnemy {
public:
    float dotDuration = 1.5f;  ///< Seconds the slowing lasts.
    float dotInterval = 0.5f;  ///< Seconds between ticks; for the player also the speed factor while slowed.

    void OnHit(const DamageInfo& hit) override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }
    std::shared_ptr<PlayerDot> GetDot() override;
};

}  // namespace mortwake
