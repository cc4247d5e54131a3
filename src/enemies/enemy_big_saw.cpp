/*
 * Runs a boss that waits, then walks while two timers choose between a plain attack and a skill
 * that knocks the player down and drops objects from two points. Both timers count in DoMove
 * alone, so they stand still during attacks, skills and stuns. Animation events report back
 * through OnActionEnd, OnSkillBreak and OnSkillEnd, which steer the charge and return the boss to
 * walking. Damage to the chest adds up in OnHit until it forces a stun, which StunStep later ends.
 */
#include "enemies/enemy_big_saw.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "enemies/enemy_attack_trigger.h"
#include "enemies/enemy_ragdoll.h"
#include "enemies/enemy_state.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(EnemyBigSaw, SawEnemyBase,
         FIELDS(actionTime, curActionTime, skillCdTime, curSkillTime, timeWakeUp, ShakeArgs, curHurtPercent, StunTime,
                curStunTime),
         METHODS(OnSkillEnd, OnSkillBreak));

void EnemyBigSaw::OnWake() {
    SawEnemyBase::OnWake();
    // DoWait counts timeWakeUp itself down, so its starting value has to be kept for the next
    // life; the other timers count in separate cur fields.
    templateWakeUp_ = timeWakeUp;
}

void EnemyBigSaw::ResetTimers() {
    // A body back from its pool waits, sweeps and slams as a new one does.
    timeWakeUp = templateWakeUp_;
    curActionTime = actionTime;
    curSkillTime = skillCdTime;
    curHurtCount = 0;
    curStunTime = StunTime;
}

void EnemyBigSaw::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginBossLife(type, actionID, info);
    curSpeed = walkSpeed;
    ResetCharge();
    ResetTimers();
    ResetHp();
    EnterFirstState(first);
    if (GameScene* scene = GameScene::Self()) {
        tranDropLeft = scene->leftPoints;
        tranDropRight = scene->rightPoints;
    }
}

void EnemyBigSaw::DoLogic(float dt) {
    BaseEnemy::DoLogic(dt);
    StunStep(dt);
}

void EnemyBigSaw::StunStep(float dt) {
    // Time runs only while the animator really plays the stun, so the blend into it costs none of
    // StunTime.
    if (!AnimatorStateIs("Stun")) return;
    if (curStunTime > 0) {
        curStunTime -= dt;
    } else {
        curStunTime = 0;
        SetTrigger("OnBreak");
    }
}

void EnemyBigSaw::DoWait(float dt) {
    // Zero still counts as waiting. From 0.03 with frames of 0.02 s the timer goes to 0.01, then
    // -0.01, and the third frame wakes the boss.
    if (timeWakeUp >= 0) {
        timeWakeUp -= dt;
    } else {
        timeWakeUp = 0;
        DoWakeUp();
    }
}

void EnemyBigSaw::DoMove(float dt, bool) {
    StepPath(dt, walkSpeed, false);
    // Tested before the attack timer, so the skill wins when both are due; the attack timer keeps
    // its value and fires once the boss walks again.
    if (curSkillTime <= 0) {
        curSkillTime = skillCdTime;
        SetState(SKILL_STATE);
        if (CameraShaker* shaker = CameraShaker::Instance()) shaker->OnShake(ShakeArgs);
        // No damage and no range check: the player is knocked down wherever they stand.
        if (Player* hero = player.TryGet())
            hero->OnHit(0, PlayerHurtType::HitDown, Owner().Position(), HurtEffect::NONE);
        StartDrop();
        return;
    }
    curSkillTime -= dt;
    if (curActionTime <= 0) {
        curActionTime = actionTime;
        SetState(ATTACK_STATE);
    } else {
        curActionTime -= dt;
    }
}

// Compares world x only. A target exactly kSweepSide away still counts as the middle, 0; further
// up the axis gives 1, further down 2.
int EnemyBigSaw::SweepSide() const {
    // Without a target (the player gone in sniper mode) the sweep goes straight ahead.
    IEnemyHitAble* aim = target.TryGet();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return 0;
    const float x = Owner().Position().x;
    if (at->Position().x > x + kSweepSide) return 1;
    if (at->Position().x < x - kSweepSide) return 2;
    return 0;
}

void EnemyBigSaw::OnAttack() {
    isAttacking = true;
    attackDuration = attackInterval;
    const int action = Random::Shared().Range(0, 2);
    // The integers are set ahead of the trigger, so the animator has its choice ready when the
    // trigger fires.
    if (action == 0) SetAnimatorInt("OnAttackInt", SweepSide());
    SetAnimatorInt("ActionID", action);
    SetTrigger("OnAttack");
}

void EnemyBigSaw::StartDrop() {
    if (!Owner().ActiveInHierarchy()) return;
    StartRoutine(DropItems(false));
    StartRoutine(DropItems(true));
}

// The first skill builds the copies for a side, and later ones reuse them. The two sides run at
// the same time without clashing because each has its own list and point.
Routine EnemyBigSaw::DropItems(bool left) {
    co_await Seconds(kDropDelay);
    std::vector<Ref<SceneObject>>& list = left ? listLeftSkillDrop : listRightSkillDrop;
    const Ref<SceneObject>& point = left ? tranDropLeft : tranDropRight;
    // The third attack trigger serves as the model for the copies; with fewer than three nothing
    // is built.
    EnemyAttackTrigger* falling = attackTriggers.size() > 2 ? attackTriggers.at(2).TryGet() : nullptr;
    if (static_cast<int>(list.size()) < kDropsPerSide) {
        for (int i = 0; i < kDropsPerSide; ++i) {
            if (!falling || !point) co_return;
            SceneObject* copy = Instantiate(falling->Owner(), point.TryGet());
            if (!copy) co_return;
            copy->SetLocalPosition(Vec3(0));
            copy->SetActive(true);
            if (auto* box = copy->GetComponent<EnemyAttackTrigger>()) {
                box->Init(*this);
                // Has to follow Init, which leaves the box closed.
                box->SetOpen(true);
            }
            list.push_back(copy);
            co_await Seconds(kDropInterval);
        }
        co_return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        SceneObject* copy = list.at(i).TryGet();
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        // A blow closes the base kind of box, so it is opened again; the velocity is zeroed so the
        // last fall's speed does not carry over.
        if (auto* box = copy->GetComponent<EnemyAttackTrigger>()) box->SetOpen(true);
        if (auto* body = copy->GetComponent<RigidBody>()) body->SetVelocity(Vec3(0));
        copy->SetActive(true);
        co_await Seconds(kDropInterval);
    }
}

void EnemyBigSaw::DoSkill(float dt) {
    ChargeStep(dt, false, 0);
}

void EnemyBigSaw::OnSkillEnd() {
    inSprintMove = false;
    inSprintBreak = false;
    // Clears triggers that were set but not consumed, which could otherwise cut the next skill or
    // stun short.
    ResetTrigger("OnBreak");
    ResetTrigger("OnSkillEnd");
    DisableAttackBox();
    SetState(MOVE_STATE);
}

// Stops the run and closes the attack box but stays in the skill state; OnSkillEnd makes the
// change to walking.
void EnemyBigSaw::OnSkillBreak() {
    inSprintMove = false;
    inSprintBreak = true;
    DisableAttackBox();
}

void EnemyBigSaw::SetAction(StateKey key, int) {
    // Walking starts from a standstill, and StepPath eases the speed up from there.
    if (key == StateKey::MOVE) curSpeed = 0;
    SetAnimatorInt("StateID", static_cast<int>(key));
}

void EnemyBigSaw::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::SKILL: OnSkillEnd(); break;
        // Not an ending: this event marks the moment the charge starts to move.
        case StateKey::SPECIAL: inSprintMove = true; break;
        case StateKey::ATTACK: isAttacking = false; break;
        default: SetState(MOVE_STATE); break;
    }
}

void EnemyBigSaw::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    if (hit.hurtBone == static_cast<int>(HumanBone::Chest)) {
        curHurtCount += dmg;
        // With maxHp 1000 and curHurtPercent 0.2, chest hits of 80 make 80, 160, 240: the third
        // stuns, and the 40 beyond the threshold is dropped.
        if (curHurtCount >= curHurtPercent * maxHp) {
            curHurtCount = 0;
            curStunTime = StunTime;
            SetState(STUN_STATE);
        }
    }
    preHp = hp;
    hp -= dmg;
    SetHp();
    lastDamage = hit;
    hasLastDamage = true;
    ShowHit(hit, dmg, hit.hurtBone == static_cast<int>(HumanBone::Head) && hp <= 0);
    // Checked last, so a hit that both stuns and kills ends in death.
    if (hp <= 0) OnDead(false);
}

void EnemyBigSaw::DoHurt(float dt) {
    CaculateHurtID(dt);
}

void EnemyBigSaw::OnDead(bool isRecycle) {
    DieAndDissolve(isRecycle, false);
}

}  // namespace mortwake
