#pragma once

#include "battle/i_enemy_hit_able.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The fixed place an invading spawn point's enemies go for: it never dies, never wakes anyone and takes no harm,
/// so they stay busy there until something else draws them away.
class EnemyInvadeTarget : public Component, public IEnemyHitAble {
public:
    float GetDisturbRadius() const override { return -1; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float, PlayerHurtType, const Vec3&, HurtEffect) override {}
    bool IsDead() const override { return false; }
    void OnGetDot(std::shared_ptr<PlayerDot>) override {}
    float GetMaxHP() const override { return 0; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }
};

}  // namespace mortwake
