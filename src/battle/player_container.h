#pragma once

#include <memory>

#include "battle/i_enemy_hit_able.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// A route node's mark: keep moving, or a boss fights the helicopter from near or far at this node.
enum class DistanceType { Moving = 0, Near = 1, Far = 2 };

/// A vehicle the player rides along a fixed route, attacked like the player.
// TODO: the route, the rider and the hits; here is what the bosses read of it.
class PlayerContainer : public Component, public IEnemyHitAble {
public:
    Ref<SceneObject> playerRoot;  ///< The platform the rider stands on.
    float maxHp = 100;
    float hp = 100;

    /// The rider's object, or none.
    SceneObject* PlayerTrans() const { return playerRoot.TryGet(); }

    float GetDisturbRadius() const override { return 0; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float damage, PlayerHurtType, const Vec3&, HurtEffect) override { hp -= damage; }
    bool IsDead() const override { return hp <= 0; }
    void OnGetDot(std::shared_ptr<PlayerDot>) override {}
    float GetMaxHP() const override { return maxHp; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }
};

}  // namespace mortwake
