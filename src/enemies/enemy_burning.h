#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

/// A darove whose blows set its target burning; it never flinches.
class EnemyBurning : public BaseEnemy {
public:
    float damagePercent = 0.1f;  ///< Share of its damage each tick of the burn deals.
    float dotInterval = 1;       ///< Seconds between ticks.
    float dotDuration = 3;       ///< Seconds the burn lasts.

    void OnHit(const DamageInfo& hit) override;
    std::shared_ptr<PlayerDot> GetDot() override;
};

}  // namespace mortwake
