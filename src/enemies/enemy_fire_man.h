#pragma once

#include <vector>

#include "enemies/base_enemy.h"

namespace mortwake {

class Collider;
class FireManAttackTrigger;
class ParticleSystem;
class RigidBody;

/// The elite flame-thrower: after its wind-up it holds a flame on its target for as long as the target stays in
/// reach, setting it burning; it staggers once when its health falls through half, and small hits only make it
/// twitch.
class EnemyFireMan : public BaseEnemy {
public:
    static constexpr const char* HitBlend = "HitBlend";
    static constexpr const char* OnEndHurt = "OnEndHurt";
    static constexpr float kBlendRate = 2;     ///< Share of the twitch's blend made per second.
    static constexpr float kTankTilt = 16.5f;  ///< Degrees about z the loose part rests at while fixed.

    Ref<ParticleSystem> fireParticle;  ///< The flame.
    std::vector<Ref<ParticleSystem>> extraParticle;
    float hitDuration = 0.3f;       ///< Seconds a twitch lasts.
    float hurtLastDuration = 3;     ///< Seconds of the stagger.
    Ref<RigidBody> extraRigidbody;  ///< The loose part (the fuel tank) that falls off at death.
    Ref<Collider> extraCollider;
    float dotInterval = 1;
    float dotDuration = 3;

    float blendValue = 0;
    bool isHiting = false;
    float counter = 0;  ///< Seconds of the stagger so far.
    Ref<FireManAttackTrigger> attackTrigger;

    void Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) override;
    void DoLogic(float dt) override;
    void EnterWait() override;
    void ExitWait() override;
    void DoWakeUp() override;
    void DoAttack(float dt) override;
    void OnAttack() override {}
    void ExitAttack() override;
    bool CanAttack() override;
    void DoHurt(float dt) override;
    void OnHit(const DamageInfo& hit) override;
    void OnActionEnd(StateKey key) override;
    void OnDead(bool isRecycle) override;
    std::shared_ptr<PlayerDot> GetDot() override;

    void SetExtraPhysic(bool enable);
    void EnableAttack(bool enable);
    /// Animation events.
    void PlayParticle(int index);
    void DoSmallHit(bool hit) { isHiting = hit; }
    void RefreshBlendValue();
    bool FlameLit() const { return flameLit_; }

protected:
    void OnWake() override;

private:
    bool flameLit_ = false;
};

}  // namespace mortwake
