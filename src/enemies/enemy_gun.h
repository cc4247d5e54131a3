#pragma once

#include "enemies/base_enemy.h"

namespace mortwake {

class ParticleSystem;

/// The gun-carrying darove: after a while of chasing it stops and sprays random shots into a cone ahead.
class EnemyGun : public BaseEnemy {
public:
    static constexpr uint32_t kShotMask = (1u << 8) | (1u << 28) | (1u << 29);  ///< PLAYER, WALL and FLOOR.

    Ref<SceneObject> fireAnchor;  ///< Origin of the spray and its axes.
    float coneAngle = 45;         ///< Degrees, the cone's full width.
    float shootDis = 5;           ///< Metres.
    Ref<ParticleSystem> gunfire;
    std::shared_ptr<AudioClip> shootClip;
    float shootDamage = 1.5f;  ///< Factor on the darove's damage.
    float interval = 0;        ///< Seconds of chasing between two sprays; 0 never sprays.
    float counter = 0;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void DoHurt(float dt) override { CaculateHurtID(dt); }
    void OnActionEnd(StateKey key) override;
    void CheckSkill(float dt);
    /// One shot of the spray clip.
    void DoRandomShoot();
    /// `baseDir` turned by a random angle up to `halfConeAngle` off its axis, at a random turn about it.
    Vec3 GetShootDir(const Vec3& baseDir, float halfConeAngle) const;

protected:
    void OnWake() override;
};

}  // namespace mortwake
