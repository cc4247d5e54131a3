#pragma once

#include "enemies/enemy_shooter.h"

namespace mortwake {

/// A spitter whose projectile leaves a damage area where it lands; hits never knock it back or make it flinch.
class EnemyAOEShooter : public EnemyShooter {
public:
    static constexpr float kAreaAimLift = 0.5f;

    float duration = 0;  ///< Seconds the area lasts.
    float interval = 0;  ///< Seconds between the area's ticks.

    void DoSpawnBullet() override;
    void OnHit(const DamageInfo& hit) override;
};

}  // namespace mortwake
