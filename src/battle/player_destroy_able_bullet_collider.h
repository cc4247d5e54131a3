#pragma once

#include "battle/i_player_hit_able.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class PlayerDestroyAbleBullet;

/// The shootable part of a projectile, on the enemy layer: shots hit it as a nameless ordinary target.
class PlayerDestroyAbleBulletCollider : public Component, public IPlayerHitAble {
public:
    Ref<PlayerDestroyAbleBullet> bullet;

    bool Valid() const override { return true; }
    void OnHit(const DamageInfo& info) override;
    int GetBone() const override { return 0; }
    std::string GetName() const override { return {}; }
    EnemyType GetEnemyType() const override { return EnemyType::NONE; }
    SceneObject* GetMissionObject() const override { return nullptr; }
    bool CanKill(float damage, IPlayerHitAble& part) const override;
    float GetMaxHp() const override;
    float GetDefenPercent() const override { return 0; }
    void SetAimedByPlayer(bool) override {}
    SceneObject* CombinedObject() override { return &Owner(); }
};

}  // namespace mortwake
