#pragma once

#include <string>

#include "enemies/base_enemy.h"

namespace mortwake {

/// The spitter: with a clear line to its target it throws a projectile along a curve at it; it never flinches.
class EnemyShooter : public BaseEnemy {
public:
    static constexpr float kAimLift = 1.5f;  ///< Metres above the target's feet the throw aims.

    Ref<SceneObject> bulletSpawn;  ///< Where the projectile starts.
    std::string bullet;            ///< Template of the projectile (an EnemyBullet).

    bool CanAttack() override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }
    /// The attack clip's throw.
    virtual void DoSpawnBullet();

protected:
    /// Makes the projectile and launches it `lift` metres above the target; nullptr without a target.
    class EnemyBullet* Throw(float lift);
};

}  // namespace mortwake
