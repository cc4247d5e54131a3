#pragma once

#include <string>

#include "enemies/enemy_bullet.h"

namespace mortwake {

/// A projectile that leaves a damage area on the ground where it lands.
class EnemyBulletAOE : public EnemyBullet {
public:
    static constexpr float kFloorSearch = 2;  ///< Metres searched for the walkable surface under the landing.

    std::string dotArea;  ///< Template of the area (an EnemyDotArea).
    float duration = 0;   ///< Seconds the area lasts.
    float interval = 0;   ///< Seconds between its ticks.

    void SetParam(float areaDuration, float areaInterval) override;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mortwake
