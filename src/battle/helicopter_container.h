#pragma once

#include "battle/i_action_lisener.h"
#include "battle/player_container.h"

namespace mortwake {

class Animator;

/// The helicopter the player rides: it flies a looping route by parameter, turns with the route's nodes, halts at
/// nodes marked for a boss's attack (unless told to ignore them) and shakes when a boss hits it; the end of the
/// shake sets it moving again. Its health falls by the damage of each hit.
class HelicopterContainer : public PlayerContainer, public IActionLisener {
public:
    static constexpr float kTurnEase = 3;    ///< Per second: how fast it turns towards the route's rotation.
    static constexpr float kStartDelay = 1;  ///< Seconds OnStart waits.

    Ref<Animator> shakeAnimator;  ///< Triggers "OnShake1" and "OnShake2".
    DistanceType distanceType = DistanceType::Moving;
    float passedTime = 0;           ///< Route parameter travelled, before wrapping.
    int curNode = 0, nextNode = 1;  ///< The node indices around the helicopter.
    Ref<SceneObject> bossAttackPos01, bossAttackPos02;
    Ref<SceneObject> wuYaAttackPos;  ///< Where attacking crows aim; the cannon when one rides along.

    void Init(SplinePath* route) override;
    void DoStart(bool start) override;
    bool AcrossNode(float param) override;

    /// A boss's attack reached the helicopter: it moves again after the shake.
    void OnHurtStart1();
    void OnHurtStart2();
    void OnActionEnd(StateKey key) override;
    /// Sets it moving kStartDelay seconds later; for an animation event. (The component's own OnStart hook runs
    /// before the first frame, so this one has a name of its own.)
    void StartLater();
    void Shake() {}

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnFrame() override;
    float HitCost(float damage) const override { return damage; }

private:
    void HurtShake(const char* trigger);
    void BindShakeListeners();
    Routine StartAfterDelay();
};

}  // namespace mortwake
