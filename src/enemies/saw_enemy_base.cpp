#include "enemies/saw_enemy_base.h"

#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_ragdoll.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(SawEnemyBase, BossEnemy,
         FIELDS(sprintDuration, breakSprintTime, sprintSpeed, sprintEffect, sprintWarning, sprintTrigger),
         METHODS(OnSkillEnd, OnSkillBreak));

void SawEnemyBase::OnWake() {
    BossEnemy::OnWake();
    if (SawSprintTrigger* charge = sprintTrigger.TryGet()) charge->Init(*this);
}

void SawEnemyBase::Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

void SawEnemyBase::ResetCharge() {
    inSprintMove = false;
    inSprintBreak = false;
    sprintTimeCount = 0;
    breakSprintTimeCount = 0;
    Show(sprintEffect, false);
    Show(sprintWarning, false);
}

void SawEnemyBase::StartChargeMove() {
    Show(sprintEffect, true);
    Show(sprintWarning, false);
    inSprintMove = true;
}

void SawEnemyBase::ChargeStep(float dt, bool turn, float speed) {
    if (!inSprintMove && !inSprintBreak && turn) RotateToTarget(dt);
    if (inSprintMove) {
        sprintTimeCount -= dt;
        Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * dt);
        if (sprintTimeCount < 0) {
            inSprintMove = false;
            OnSkillEnd();
            SetTrigger("OnSkillEnd");
        }
    }
    if (inSprintBreak && breakSprintTimeCount >= 0) {
        breakSprintTimeCount -= dt;
        if (breakSprintTimeCount < 0) SetTrigger("OnBreak");
    }
}

void SawEnemyBase::OnSkillBreak() {
    inSprintMove = false;
    inSprintBreak = true;
    breakSprintTimeCount = breakSprintTime;
    SetTrigger(OnBreakSprint);
    Show(sprintEffect, false);
    DisableAttackBox();
}

void SawEnemyBase::DieAndDissolve(bool isRecycle, bool hideCharge) {
    if (state == DEAD_STATE) return;
    SetState(DEAD_STATE);
    ReportDeath(isRecycle);
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    if (hideCharge) {
        Show(sprintEffect, false);
        Show(sprintWarning, false);
    }
    ShowDeadHide(false);
    SetBodyColliders(false);
    HideHp();
    if (Owner().ActiveInHierarchy()) StartRoutine(DissolveLater());
}

Routine SawEnemyBase::DissolveLater() {
    co_await Seconds(kDissolveDelay);
    ShowDeadHide(false);
    if (EnemyRagdoll* body = ragdoll.TryGet()) body->StartDissolve();
}

}  // namespace mortwake
