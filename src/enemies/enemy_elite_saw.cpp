/*
 * Drives a saw enemy through walking, striking and charging, using the charge steps of its base
 * class. DoMove counts down to the next charge, DoSprint opens it in SKILL_STATE and DoSkill
 * advances it each step. OnSkillEnd and OnSkillBreak both restart the countdown, while OnActionEnd
 * turns finished animations into the next step.
 */
#include "enemies/enemy_elite_saw.h"

#include "battle/player_dot.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_ragdoll.h"
#include "enemies/enemy_state.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyEliteSaw, SawEnemyBase, FIELDS(sprintCD), METHODS(DoSprint, OnSkillEnd, OnSkillBreak));

void EnemyEliteSaw::OnWake() {
    SawEnemyBase::OnWake();
    if (SawSprintTrigger* charge = sprintTrigger.TryGet()) {
        // The callback holds a Ref and not a bare pointer, so it does nothing once the enemy is
        // gone.
        charge->SetAttackHitCallBack([self = Ref<EnemyEliteSaw>(this)] {
            if (self) self->OnSkillBreak();
        });
    }
}

// The first state is entered last, when speed, countdown, charge and health are already reset. The
// countdown starts full, so a new enemy does not charge at once.
void EnemyEliteSaw::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginBossLife(type, actionID, info);
    curSpeed = walkSpeed;
    sprintCdCounter = sprintCD;
    ResetCharge();
    ResetHp();
    EnterFirstState(first);
}

void EnemyEliteSaw::DoMove(float dt, bool) {
    StepPath(dt, walkSpeed, true);
    // Only walking counts: with sprintCD 10, three seconds spent striking put the charge off to
    // the thirteenth second.
    sprintCdCounter -= dt;
    // When a charge and a strike are both due, the charge wins.
    if (sprintCdCounter < 0) {
        DoSprint();
    } else if (CanAttack()) {
        SetState(ATTACK_STATE);
    }
}

void EnemyEliteSaw::DoSprint() {
    inSprintMove = false;
    sprintTimeCount = sprintDuration;
    Show(sprintWarning, true);
    SetState(SKILL_STATE);
}

void EnemyEliteSaw::DoSkill(float dt) {
    ChargeStep(dt, Target() != nullptr, sprintSpeed);
}

void EnemyEliteSaw::OnSkillEnd() {
    inSprintMove = false;
    inSprintBreak = false;
    sprintCdCounter = sprintCD;
    Show(sprintWarning, false);
    // A trigger left unused would stay set and could cut the next charge short.
    ResetTrigger("OnBreak");
    ResetTrigger("OnSkillEnd");
    Show(sprintEffect, false);
    DisableAttackBox();
    SetState(MOVE_STATE);
}

void EnemyEliteSaw::OnSkillBreak() {
    sprintCdCounter = sprintCD;
    SawEnemyBase::OnSkillBreak();
}

void EnemyEliteSaw::SetAction(StateKey key, int) {
    if (key == StateKey::MOVE) curSpeed = 0;
    SetAnimatorInt("StateID", static_cast<int>(key));
}

void EnemyEliteSaw::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::SKILL: OnSkillEnd(); break;
        case StateKey::SPECIAL: StartChargeMove(); break;
        // The end of a strike only clears the flag; unlike the default case it does not change the
        // state.
        case StateKey::ATTACK: isAttacking = false; break;
        default: SetState(MOVE_STATE); break;
    }
}

void EnemyEliteSaw::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    // With 100 health and 30 damage after defence, preHp keeps 100 and hp becomes 70.
    preHp = hp;
    hp -= dmg;
    SetHp();
    lastDamage = hit;
    hasLastDamage = true;
    ShowHit(hit, dmg);
    if (hit.curDot) OnGetDot(hit.curDot);
    const bool burning = hit.curDot && hit.curDot->dotType == DotType::BURNING;
    // Burning hits and hits during a stun cost health without the state reacting. Death is checked
    // afterwards, so it has the last word on the state.
    if (state != STUN_STATE && !burning && state) state->OnHit(*this);
    if (hp <= 0) OnDead(false);
}

void EnemyEliteSaw::DoHurt(float dt) {
    CaculateHurtID(dt);
}

void EnemyEliteSaw::OnDead(bool isRecycle) {
    DieAndDissolve(isRecycle, true);
}

}  // namespace mortwake
