#pragma once

#include <vector>

#include "enemies/base_enemy.h"

namespace mortwake {

class IGameUI;
class IMessageHandler;

/// What the bosses and the giant saws share: a clean start for every life (entered directly, whatever the last
/// life ended in), parts shown only while alive, the boss bar on the fighting page in place of the bar over the head,
/// their own reading of a hit, and the body left standing for a while after death.
class BossEnemy : public BaseEnemy {
public:
    static constexpr float kShownDamageLimit = 99999;  ///< The largest damage number shown.

    std::vector<Ref<SceneObject>> deadHide;  ///< Shown at set-up, hidden at death.
    float recycleTime = 5;                   ///< Seconds from death to deactivation, for kinds that deactivate.
    Ref<IGameUI> gameUI;                     ///< The fighting page, taken at set-up.

    /// Whether this kind shows its health on the fighting page rather than over its head.
    virtual bool UsesBossBar() const { return true; }
    void RotateHpSlider() override;
    void SetHp() override;
    void ResetHp() override;
    void HideHp() override;

protected:
    void OnWake() override;

    /// The set-up every boss shares, short of its first state and its bar: the kinds' shared set-up (BeginLife), then
    /// body parts hittable, `deadHide` shown, the fighting page and the target.
    void BeginBossLife(EnemyType type, int actionID, const EnemySpawnInfo& info);
    /// Enters the first state directly: a pooled body's last life ended in DEAD, which SetState never leaves.
    void EnterFirstState(EnemyState* first);
    /// The chase's path upkeep: speed eased towards `gait`, a path query when it is due or the corner is reached,
    /// and, when `walk`, a turn and a step towards the next corner.
    void StepPath(float dt, float gait, bool walk);
    /// The hit after the defence.
    float DefendedDamage(const DamageInfo& info) const;
    /// Blood (or, with `headEffect`, the head-shot burst) where the hit landed, and its damage number.
    void ShowHit(const DamageInfo& info, float dmg, bool headEffect = false, bool critical = false);
    void SetBodyColliders(bool enabled);
    void ShowDeadHide(bool show);
    /// Deactivates the body `recycleTime` seconds from now, handing it back to its pool.
    void DeactivateLater();
    void JoinBus(IMessageHandler& handler);
    void LeaveBus(IMessageHandler& handler);
    bool InBus() const { return inBus_; }
    void SetTrigger(const char* name);
    void ResetTrigger(const char* name);
    void SetAnimatorInt(const char* name, int value);
    /// Whether layer 0 of the animator plays the state of that name.
    bool AnimatorStateIs(const char* name) const;
    /// The normalised time of layer 0's state.
    float AnimatorTime() const;

private:
    Routine DeactivateAfter(float seconds);

    float templateWalkSpeed_ = 1, templateRunSpeed_ = 2;
    bool inBus_ = false;
};

}  // namespace mortwake
