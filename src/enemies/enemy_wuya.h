#pragma once

#include <memory>

#include "enemies/base_enemy.h"

namespace mortwake {

class AudioClip;
class EnemyBullet;
class HelicopterContainer;

/// The crow: it flies at the player's helicopter as a projectile, shows a warning when near, speeds up at the
/// last and is brought down by the hits its projectile takes. It has no states and steps itself.
class EnemyWuya : public BaseEnemy {
public:
    Ref<EnemyBullet> curBullet;  ///< Its own projectile, which carries its flight.
    float distance = 30;         ///< Metres from the player at which the warning shows.
    Ref<SceneObject> obj_Tip;
    float distance_Speed = 10;  ///< Metres from the player at which it speeds up.
    float flySpeed = 1;         ///< The projectile's rate at the last.
    float normalSpeed = 0.3f;   ///< Its rate before.
    std::shared_ptr<AudioClip> creatClip;
    Ref<SceneObject> obj_Boom;            ///< The burst shown at a hit.
    Ref<HelicopterContainer> helicopter;  ///< The player's helicopter, looked up once.

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void SetState(EnemyState*) override {}
    void DoMove(float, bool) override {}
    void DoHurt(float) override {}
    void OnHit(const DamageInfo& hit) override;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Where the crows aim on the player's helicopter, or nullptr while the player rides none.
    SceneObject* AttackPoint();
    bool launched_ = false;
};

}  // namespace mortwake
