#pragma once

#include "enemies/boss_enemy.h"

namespace mortwake {

class SawSprintTrigger;

/// The saw-wielding kinds' charge: a wind-up that turns to the target, a run straight ahead along the body's
/// forward axis until the charge time is out, and a break pose once a hit on the player or a wall stops it.
class SawEnemyBase : public BossEnemy {
public:
    static constexpr const char* OnBreakSprint = "OnBreakSprint";
    static constexpr float kDissolveDelay = 3.5f;  ///< Seconds from death until a body that burns away does.

    float sprintDuration = 2;   ///< Seconds of straight-line charge.
    float breakSprintTime = 3;  ///< Seconds of break pose after a charge is stopped.
    float sprintSpeed = 10;     ///< Metres a second.
    Ref<SceneObject> sprintEffect;
    Ref<SceneObject> sprintWarning;
    Ref<SawSprintTrigger> sprintTrigger;
    bool inSprintMove = false;
    bool inSprintBreak = false;
    float sprintTimeCount = 0;       ///< Seconds of charge left.
    float breakSprintTimeCount = 0;  ///< Seconds of break pose left.

    virtual void OnSkillEnd() = 0;
    virtual void OnSkillBreak();

protected:
    void OnWake() override;
    /// One frame of the charge: the wind-up turn (when `turn`), the run at `speed`, the break countdown.
    void ChargeStep(float dt, bool turn, float speed);
    /// The charge starts moving: its effect on, its warning off.
    void StartChargeMove();
    /// Clears the charge of a new life.
    void ResetCharge();
    static void Show(const Ref<SceneObject>& object, bool shown);
    /// The death of a kind whose body burns away: it stops walking, takes no more hits, drops its bar and dissolves
    /// after kDissolveDelay. `hideCharge` puts out the charge's effect and warning too.
    void DieAndDissolve(bool isRecycle, bool hideCharge);

private:
    Routine DissolveLater();
};

}  // namespace mortwake
