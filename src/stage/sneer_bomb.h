#pragma once

#include "battle/i_enemy_hit_able.h"
#include "stage/blast_prop.h"

namespace mortwake {

class AudioSource;
class BaseEnemy;

/// The decoy: a thrown noise-maker that draws the enemies within `Range` onto itself for `Duration` seconds,
/// sweeping every `Rate` seconds; it never bursts. As a target it wakes nobody, cannot be hurt and never dies.
class SNEER_BOMB : public BlastProp, public IEnemyHitAble {
public:
    Asset<AudioClip> WarningSound;  ///< Loops while the decoy is out.

    void Activate(const Vec3& direction) override;

    void FindEnemyInRange();
    /// Lets go of every enemy held on the decoy; the argument is not looked at.
    void SetEnemyTarget(IEnemyHitAble* target);

    float GetDisturbRadius() const override { return 0; }
    SceneObject* GetTransform() override { return &Owner(); }
    void OnHit(float, PlayerHurtType, const Vec3&, HurtEffect) override {}
    bool IsDead() const override { return false; }
    void OnGetDot(std::shared_ptr<PlayerDot>) override {}
    float GetMaxHP() const override { return 1; }
    void OnGetDotArea(bool) override {}
    SceneObject* GetAimPoint() override { return &Owner(); }
    Collider* GetCollider() const { return nullptr; }
    bool IsVisible() const;

protected:
    void OnWork() override;
    void OnSuicide() override;
    void OnDisable() override;
    float EndWait() const override { return kEndWait; }

private:
    static constexpr float kEndWait = 0.01f;

    bool HoldsOn(const BaseEnemy& enemy) const;
    void StopWarning();

    Ref<AudioSource> warning_;
};

}  // namespace mortwake
