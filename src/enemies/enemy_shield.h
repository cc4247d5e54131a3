#pragma once

#include "enemies/enemy_collider.h"

namespace mortwake {

class EnemyFighter;
class RigidBody;

/// A fighter's shield: it takes hits on hit points of its own, never the fighter's, until it breaks, and then falls.
class EnemyShield : public EnemyCollider {
public:
    static constexpr int kDeadBodyLayer = 30;
    static constexpr float kLieSeconds = 3;  ///< How long a dropped shield lies before it goes.

    float hpPercent = 1;  ///< Share of the fighter's maximum hit points the shield has.
    Ref<RigidBody> rigidbody;
    float hp = 0;

    void Init(BaseEnemy& owner) override;
    void OnHit(const DamageInfo& info) override;
    void SetAimedByPlayer(bool aimed) override;
    EnemyFighter* Fighter() const { return fighter_.TryGet(); }
    /// Lets the shield fall and go at once.
    void DoDestroy();
    /// Lets the shield fall as a dead body that goes kLieSeconds later.
    void DoDelayDestroy();

private:
    void Fall();
    Routine DestroyLater();

    Ref<EnemyFighter> fighter_;
};

}  // namespace mortwake
