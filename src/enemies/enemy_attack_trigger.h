#pragma once

#include <functional>

#include "battle/i_enemy_hit_able.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

namespace mortwake {

class BaseEnemy;
class Collider;

/// An enemy's attack box on a limb or weapon: while the attack animation opens it, the first target it touches
/// takes the enemy's blow, and the box closes until the next opening.
class EnemyAttackTrigger : public Component, public TriggerListener {
public:
    Ref<Collider> collider;  ///< Found on the object when the template leaves it out.
    bool hasDot = false;     ///< The blow also hands over the enemy's damage over time.
    PlayerHurtType hurtType = PlayerHurtType::Normal;

    virtual void Init(BaseEnemy& owner);
    /// A collider entered the open box.
    virtual void DoTrigger(Collider& other);
    void SetAttackHitCallBack(std::function<void()> callback) { onHitCallback_ = std::move(callback); }
    BaseEnemy* Enemy() const;
    void SetOpen(bool open);
    bool IsOpen() const;

    /// The target behind a collider: on its object or an ancestor.
    static IEnemyHitAble* TargetOf(Collider& other);

protected:
    void OnWake() override;
    void OnTriggerEnter(Collider& other) override;
    void CallHitCallback();

    Ref<BaseEnemy> enemy_;

private:
    std::function<void()> onHitCallback_;
};

/// A blow that also fells other enemies it touches, and hurts the player by the enemy's special attack.
class EnemySpecialAttackTrigger : public EnemyAttackTrigger {
public:
    float hitForce = 50;

    void DoTrigger(Collider& other) override;

protected:
    /// Kills (or breaks the part of) another enemy; false when `other` is no other enemy's part.
    bool HitOtherEnemy(Collider& other);
    void HitPlayer(Collider& other);
};

/// A saw boss's charge: it fells enemies, hurts the player and ends against a wall.
class SawSprintTrigger : public EnemySpecialAttackTrigger {
public:
    void DoTrigger(Collider& other) override;
};

}  // namespace mortwake
