/*
 * Runs a boss that walks after its target, attacks in reach, and between attacks charges or throws
 * traps. A shared cooldown and one per skill decide when the chase may start a skill, and curSkill
 * tells the clip-end handlers which one is running. Clip ends move attacks and skills from phase
 * to phase through OnActionEnd. Damage adds up to flinches until health crosses the anger
 * threshold; from then on the boss runs, uses another attack and no longer flinches. Init puts all
 * of this back for the next life.
 */
#include "enemies/enemy_saw.h"

#include "battle/game_scene.h"
#include "data/data_manager.h"
#include "enemies/bezier_move.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "stage/prop_manager.h"
#include "stage/trap_prop.h"

namespace mortwake {

DESCRIBE(EnemySaw, SawEnemyBase,
         FIELDS(hurtHpPercent, trapCD, trapRange, trapCount, sprintCD, commonSkillCd, trapDuration, sprintAttack,
                angerAttack, angerHP, trapAnchor, whiteEye, redEye, angerEffect, moveSparkEffect, stepEffect, trail),
         METHODS(EnableAttackBox, DisableAttackBox, DoThrowTrap, ShowStepEffect, DoAnger, DoSprint, OnSkillEnd,
                 OnSkillBreak));

namespace {

EnemySkill angerState;
constexpr int kWalkableMask = 1;
constexpr float kAngerDamping = 0.2f;  ///< Seconds of the "Anger" blend's damping.
const Vec3 kStepDustOffset{0.5f, 0, 1};

}  // namespace

EnemyState* const EnemySaw::ANGER_STATE = &angerState;

void EnemySaw::OnWake() {
    SawEnemyBase::OnWake();
    if (attackTriggers.size() > 1) {
        // The second attack box reports its hit so that the follow-up blow can play. The callback
        // holds a Ref rather than a bare pointer, so a hit reported after the boss is gone does
        // nothing.
        if (EnemyAttackTrigger* second = attackTriggers.at(1).TryGet())
            second->SetAttackHitCallBack([self = Ref<EnemySaw>(this)] {
                if (self) self->AngerAttackReached();
            });
    }
    if (SawSprintTrigger* charge = sprintTrigger.TryGet()) {
        charge->SetAttackHitCallBack([self = Ref<EnemySaw>(this)] {
            if (self) self->OnSkillBreak();
        });
    }
}

void EnemySaw::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginBossLife(type, actionID, info);
    curSpeed = walkSpeed;
    // Every life starts calm, with both skills cooling down.
    anger = false;
    hurtHp = 0;
    curSkill = SAW_SKILL::NONE;
    trapSkillTag = false;
    trapPos.clear();
    commonSkillCdCounter = 0;
    // Slot 0 is the charge and slot 1 the traps. SkillReady uses the enum value as the index while
    // OnSkillEnd and OnSkillBreak write 0 and 1 directly, so the order must stay the same in all
    // of them.
    skillCD = {sprintCD, trapCD};
    ResetCharge();
    ShowAngerLook(false);
    if (Animator* body = animator.TryGet()) {
        body->SetFloat("Anger", 0);
        body->SetBool("OnSecAttack", false);
    }
    if (TrailRenderer* blade = trail.TryGet()) blade->emitting = false;
    ResetHp();
    EnterFirstState(first);
}

// NONE is ruled out first because it has no cooldown slot to look up.
bool EnemySaw::SkillReady(SAW_SKILL skill) const {
    // Ready at zero too: a fixed step may land exactly on it.
    return skill != SAW_SKILL::NONE && skillCD.at(static_cast<int>(skill)) <= 0;
}

void EnemySaw::DoLogic(float dt) {
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    if (anger) {
        // A damped value moves only part of the way per call, so it is set again on each step
        // while angry.
        if (Animator* body = animator.TryGet()) body->SetFloat("Anger", 1, kAngerDamping, dt);
    }
    for (float& counter : skillCD) {
        // A counter may end slightly below zero, as when 0.01 loses a step of 0.02, and then stays
        // there; readers therefore test for zero or less.
        if (counter > 0) counter -= dt;
    }
    if (commonSkillCdCounter > 0) commonSkillCdCounter -= dt;
}

// An attack in reach goes before any skill. Beyond reach the shared cooldown must have run out,
// and if both skills are ready the charge wins.
void EnemySaw::DoMove(float dt, bool) {
    if (!canMove) return;
    StepPath(dt, anger ? runSpeed : walkSpeed, true);
    if (CanAttack()) {
        SetState(ATTACK_STATE);
        return;
    }
    if (commonSkillCdCounter > 0) return;
    if (SkillReady(SAW_SKILL::SPRINT)) {
        DoSprint();
    } else if (SkillReady(SAW_SKILL::TRAP)) {
        DoTrap();
    }
}

// isAttacking blocks a second swing until OnActionEnd clears it. The angry boss uses action 2 and
// the calm one draws its action at random.
void EnemySaw::OnAttack() {
    if (isAttacking) return;
    isAttacking = true;
    attackDuration = attackInterval;
    SetAnimatorInt("ActionID", anger ? 2 : Random::Shared().Range(0, 2));
    SetTrigger("OnAttack");
}

void EnemySaw::EnableAttackBox(int index) {
    BaseEnemy::EnableAttackBox(index);
    // Box 0 is used without the blade's trail.
    if (TrailRenderer* blade = trail.TryGet(); blade && index != 0) blade->emitting = true;
}

void EnemySaw::DisableAttackBox() {
    BaseEnemy::DisableAttackBox();
    if (TrailRenderer* blade = trail.TryGet()) blade->emitting = false;
}

// Sets the flag that links the first blow to the second. While it is set, the end of the WAIT clip
// does not count as the end of the attack; the end of the ATTACK clip clears it.
void EnemySaw::AngerAttackReached() {
    if (Animator* body = animator.TryGet()) body->SetBool("OnSecAttack", true);
}

// The charge --------------------------------------------------------------------------------------------------------

void EnemySaw::DoSprint() {
    SetAnimatorInt("ActionID", 0);
    SetState(SPRINT_STATE);
}

// Only arms the charge and shows its warning. The run itself starts from OnActionEnd, when the
// SPECIAL clip ends with curSkill at SPRINT, so curSkill has to be set here.
void EnemySaw::EnterSprint() {
    inSprintMove = false;
    inSprintBreak = false;
    breakSprintTimeCount = breakSprintTime;
    sprintTimeCount = sprintDuration;
    curSkill = SAW_SKILL::SPRINT;
    Show(sprintWarning, true);
}

void EnemySaw::DoSprintLogic(float dt) {
    if (!canMove) return;
    ChargeStep(dt, Target() != nullptr, sprintSpeed);
}

void EnemySaw::ExitSprint() {
    Show(sprintEffect, false);
    Show(sprintWarning, false);
    DisableAttackBox();
}

// Called when the charge's trigger hits something. The charge's cooldown restarts here, before the
// shared handling of the break.
void EnemySaw::OnSkillBreak() {
    skillCD.at(0) = sprintCD;
    SawEnemyBase::OnSkillBreak();
}

float EnemySaw::GetSpecialAttack() {
    damage *= sprintAttack;
    return damage;
}

// The traps ---------------------------------------------------------------------------------------------------------

void EnemySaw::DoTrap() {
    trapSkillTag = false;
    curSkill = SAW_SKILL::TRAP;
    SetAnimatorInt("ActionID", 1);
    SetState(SKILL_STATE);
}

// First turns to the target, then, once trapSkillTag is set, looks for one landing spot per step.
// A trapCount of 3 thus needs at least three steps, and more when a search fails.
void EnemySaw::DoSkill(float dt) {
    if (!trapSkillTag) {
        RotateToTarget(dt);
    } else if (static_cast<int>(trapPos.size()) < trapCount) {
        CollectTrapSpot();
    }
}

// Picks a random place around the target and moves it to the nearest walkable ground. Both
// distances are limited by trapRange, so with 4 a spot can lie up to 8 from the target. A failed
// search adds nothing and the next step tries again.
void EnemySaw::CollectTrapSpot() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return;
    const Vec3 candidate = at->Position() + Random::Shared().InsideUnitSphere() * trapRange;
    NavHit hit;
    if (Navigation::FindNearest(candidate, trapRange, kWalkableMask, hit)) trapPos.push_back(hit.position);
}

// Throws one trap for each spot found so far, which may be fewer than trapCount. The spots are
// cleared afterwards, so the next throw does not reuse them.
void EnemySaw::DoThrowTrap() {
    const Vec3 from = trapAnchor ? trapAnchor->Position() : Owner().Position();
    for (const Vec3& spot : trapPos) {
        SceneObject* trap = Instantiate(kTrapTemplate);
        if (!trap) break;
        ThreePointBezier curve;
        curve.p1 = from;
        // The middle point lies halfway across at the height of the throw, which bends the flight
        // down towards the end: from (0, 3, 0) to (4, 0, 6) it is (2, 3, 3).
        curve.p2 = Vec3((from.x + spot.x) / 2, from.y, (from.z + spot.z) / 2);
        curve.p3 = spot;
        if (auto* flight = trap->GetComponent<BezierMove>()) flight->Init(curve);
        if (auto* clamp = trap->GetComponent<TrapProp>()) clamp->Duration = trapDuration;
    }
    trapSkillTag = false;
    trapPos.clear();
}

void EnemySaw::ExitSkill() {
    Show(sprintEffect, false);
    Show(sprintWarning, false);
    DisableAttackBox();
}

// Starts the shared cooldown and that of the skill that ran, then returns to the chase. After a
// charge, its triggers are reset too, so that one left pending cannot disturb a later clip.
void EnemySaw::OnSkillEnd() {
    commonSkillCdCounter = commonSkillCd;
    if (curSkill == SAW_SKILL::TRAP) {
        skillCD.at(1) = trapCD;
    } else if (curSkill == SAW_SKILL::SPRINT) {
        inSprintMove = false;
        inSprintBreak = false;
        skillCD.at(0) = sprintCD;
        ResetTrigger("OnBreak");
        ResetTrigger("OnSkillEnd");
        ResetTrigger(OnBreakSprint);
        Show(sprintEffect, false);
    }
    DisableAttackBox();
    SetState(MOVE_STATE);
}

// Anger -------------------------------------------------------------------------------------------------------------

void EnemySaw::DoAnger() {
    curSkill = SAW_SKILL::NONE;
    anger = true;
    SetTrigger("OnAnger");
    damage *= angerAttack;
    SetState(ANGER_STATE);
    ShowAngerLook(true);
}

void EnemySaw::ShowAngerLook(bool angry) {
    Show(angerEffect, angry);
    if (!angry) Show(moveSparkEffect, false);
    // Eyes are swapped in pairs by index, and the lists may differ in length. With three white and
    // two red, anger leaves the third white eye as it is; calming down shows all the white ones.
    for (size_t i = 0; i < redEye.size(); ++i) {
        Show(redEye.at(i), angry);
        if (i < whiteEye.size()) Show(whiteEye.at(i), !angry);
    }
    if (!angry) {
        for (const Ref<SceneObject>& eye : whiteEye) Show(eye, true);
    }
}

void EnemySaw::SetAction(StateKey key, int) {
    // Sparks appear only while an angry boss is in its move state; any other state hides them.
    if (anger) Show(moveSparkEffect, key == StateKey::MOVE);
    if (key == StateKey::MOVE) curSpeed = 0;
    SetAnimatorInt("StateID", static_cast<int>(key));
}

// Hits and death ----------------------------------------------------------------------------------------------------

void EnemySaw::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    // Keeps the health from before this hit beside the new value, so that the crossing of a
    // threshold can be told from merely being below it.
    preHp = hp;
    hp -= dmg;
    hurtHp += dmg;
    SetHp();
    // Stored before the death check, because OnDead passes lastDamage on with the kill.
    lastDamage = hit;
    hasLastDamage = true;
    ShowHit(hit, dmg);
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    if (hit.curDot) OnGetDot(hit.curDot);
    // Anger is tested before the flinch and returns, so a hit that would cause both only causes
    // anger.
    if (IsHPCross(angerHP)) {
        DoAnger();
        return;
    }
    // Damage adds up over several hits. With maxHp 1000 and hurtHpPercent 0.1, hits of 60 and 50
    // make 110, which reaches 100 and causes a flinch; the count restarts at 0 and the extra 10 is
    // dropped.
    if (!anger && hurtHp >= maxHp * hurtHpPercent) {
        hurtHp = 0;
        SetState(HURT_STATE);
    }
}

void EnemySaw::DoHurt(float dt) {
    CaculateHurtID(dt);
}

void EnemySaw::OnActionEnd(StateKey key) {
    Animator* body = animator.TryGet();
    switch (key) {
        case StateKey::ATTACK:
            isAttacking = false;
            if (body) body->SetBool("OnSecAttack", false);
            break;
        case StateKey::WAIT:
            if (!body || !body->GetBool("OnSecAttack")) isAttacking = false;
            break;
        // The end of the SPRINT clip is ignored on purpose, since the default branch would cut the
        // charge short by returning to the chase.
        case StateKey::SPRINT: break;
        case StateKey::SPECIAL:
            if (curSkill == SAW_SKILL::SPRINT) {
                StartChargeMove();
            } else {
                trapSkillTag = true;
            }
            break;
        case StateKey::SKILL: OnSkillEnd(); break;
        default: SetState(MOVE_STATE); break;
    }
}

// The state is set first, so a further call or hit during the clean-up returns at once. A recycled
// boss goes through the same clean-up but counts as no kill and drops nothing.
void EnemySaw::OnDead(bool isRecycle) {
    if (state == DEAD_STATE) return;
    SetState(DEAD_STATE);
    ReportDeath(isRecycle);
    HideHp();
    Show(sprintWarning, false);
    Show(sprintEffect, false);
    Show(angerEffect, false);
    Show(moveSparkEffect, false);
    for (const Ref<SceneObject>& eye : whiteEye) Show(eye, false);
    for (const Ref<SceneObject>& eye : redEye) Show(eye, false);
    ShowDeadHide(false);
    if (TrailRenderer* blade = trail.TryGet()) blade->emitting = false;
    SetBodyColliders(false);
    if (!isRecycle) {
        ReportKill(lastDamage, EnemyCategory::BOSS);
        if (PropManager* drops = PropManager::Instance()) drops->ShowDropItems(Owner(), StagePropTargetType::Boss, 0);
    }
    DisableAttackBox();
}

void EnemySaw::OnDissolveComplete() {
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
}

void EnemySaw::ShowStepEffect() {
    if (stepEffect.empty()) return;
    if (SceneObject* dust = Instantiate(stepEffect)) {
        dust->SetPosition(Owner().Position() + kStepDustOffset);
        dust->SetRotation(Owner().Rotation());
    }
}

}  // namespace mortwake
