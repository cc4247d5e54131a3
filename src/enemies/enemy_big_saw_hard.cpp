/*
 * Runs a boss that picks among four cooldown attacks and whose health stops falling at set shares
 * until its weak points are destroyed. DoMove counts the cooldowns and chooses attackIndex,
 * OnAttack hands that to the animator, and the key-frame methods carry the attack on through
 * canCreat, curBullet and attackDamageOpen. OnHit drives the other half: it may flinch or stun the
 * boss, settles destroyed weak points, and only then tests the lock of the stage in lockIndex.
 * Init has to clear all of this shared state, because the same object can begin another life.
 */
#include "enemies/enemy_big_saw_hard.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "app/global_message.h"
#include "battle/game_scene.h"
#include "battle/helicopter_container.h"
#include "battle/player.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyBigSawHard, EnemyBigSaw,
         FIELDS(attack01Cd, attack01Damage, attack02Cd, attack02hpPercent, attack02Damage, attack03CdMin, attack03CdMax,
                attack03PercentHp, attack04CdMin, attack04CdMax, obj_Show, show_Audio, attack_Audios, transThrow,
                listAttackCol, ElelicHpPercent, eyeCollider, eyeHpPercent, lockHpArray),
         METHODS(EnableAttackBox, DisableAttackBox, CreatBullet, OpenBullet, OpenShow, OpenDamage, PlayAttackAudio,
                 DoRotate, SetListCol, CheckListCol, CheckLockTip, OnSkillEnd, OnSkillBreak));

namespace {

constexpr float kMoveClipReady = 0.3f;  ///< Normalised time of "Move" after which the attack step runs.

// Takes a null part or a part without a shape and does nothing then, so callers can pass a
// handle's TryGet() result unchecked.
void SetCollider(EnemyCollider* part, bool enabled) {
    if (Collider* shape = part ? part->collider.TryGet() : nullptr) shape->SetEnabled(enabled);
}

void Send(GameMessageType type) {
    if (GlobalMessage* bus = Bus()) bus->SendGlobalMessage(type);
}

}  // namespace

void EnemyBigSawHard::OnWake() {
    EnemyBigSaw::OnWake();
    for (const Ref<EnemyCollider>& point : listAttackCol) {
        if (point) point->Init(*this);
    }
    if (EnemyCollider* eye = eyeCollider.TryGet()) eye->Init(*this);
}

void EnemyBigSawHard::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    BeginBossLife(type, actionID, info);
    curSpeed = walkSpeed;
    ResetCharge();
    ResetTimers();
    ResetHp();
    EnterFirstState(first);
    Random& random = Random::Shared();
    // The draw made here serves twice: as the first wait, and again when DoMove restarts the
    // counter before drawing anew. If 34 is drawn, the first two waits are both 34 seconds.
    attack03Rand = random.Range(attack03CdMin, attack03CdMax);
    attack04Rand = random.Range(attack04CdMin, attack04CdMax);
    curAttack01Cd = attack01Cd;
    curAttack02Cd = attack02Cd;
    curAttack03Cd = attack03Rand;
    curAttack04Cd = attack04Rand;
    // A new life: nothing held, unlocked, not stunned, every weak point whole and closed.
    ReturnHeldCar();
    curAttack02HurtNum = 0;
    canCreat = false;
    attackDamageOpen = false;
    isLockHp = false;
    isStun = false;
    waitHurt = false;
    ColliderNum = 0;
    // Scales every weak point and the eye from maxHp, so the new life's maximum health must be in
    // place before this call.
    ResetWeakPoints();
    AllColliderNum = static_cast<int>(listAttackCol.size());
    lockIndex = 0;
    SetListCol(false);
}

void EnemyBigSawHard::ResetWeakPoints() {
    for (const Ref<EnemyCollider>& entry : listAttackCol) {
        EnemyCollider* point = entry.TryGet();
        if (!point) continue;
        point->curHp = point->maxCurHp = maxHp * ElelicHpPercent;
        point->haveCheck = false;
        point->OpenTip(false);
    }
    if (EnemyCollider* eye = eyeCollider.TryGet()) {
        eye->curHp = eye->maxCurHp = maxHp * eyeHpPercent;
        SetCollider(eye, true);
    }
}

// Weak points and the lock ------------------------------------------------------------------------------------------

void EnemyBigSawHard::SetListCol(bool isClose) {
    for (size_t i = 0; i < listAttackCol.size(); ++i) {
        EnemyCollider* point = listAttackCol.at(i).TryGet();
        if (!point) continue;
        // The limit grows with the stage: lockIndex 0 admits points 0 and 1, lockIndex 1 admits 0
        // to 3. Earlier pairs stay inside the limit, so it is the curHp and haveCheck tests that
        // keep destroyed points shut.
        const bool allowed = static_cast<int>(i) < lockIndex * kPointsPerStage + kPointsPerStage && point->curHp > 0 &&
                             !point->haveCheck;
        SetCollider(point, allowed && isClose);
    }
}

void EnemyBigSawHard::CheckListCol() {
    for (const Ref<EnemyCollider>& entry : listAttackCol) {
        EnemyCollider* point = entry.TryGet();
        if (!point || point->curHp > 0 || point->haveCheck) continue;
        // Marks the point as counted; without this the same empty point would be added again on
        // the next hit and complete a pair alone.
        point->haveCheck = true;
        ++ColliderNum;
    }
    // A single destroyed point waits in ColliderNum until a second one joins it, so no health is
    // taken off for half a pair.
    if (AllColliderNum < 1 || ColliderNum < kPointsPerStage) return;
    const int remaining = AllColliderNum - ColliderNum;
    AllColliderNum = remaining;
    // This bypasses isLockHp, and so is how locked health moves on. With maxHp 1000,
    // ElelicHpPercent 0.05 and two points destroyed, 1000 * 2 * 0.05 takes off 100.
    hp -= maxHp * static_cast<float>(ColliderNum) * ElelicHpPercent;
    ColliderNum = 0;
    // Derives the stage from the points left. Starting from six, the first pair leaves 4 and gives
    // stage 1, the second leaves 2 and gives stage 2, the third leaves 0 and gives stage 3.
    lockIndex = remaining >= 5 ? 0 : remaining >= 3 ? 1 : remaining >= 1 ? 2 : 3;
}

void EnemyBigSawHard::CheckLockTip() {
    for (size_t i = 0; i < listAttackCol.size(); ++i) {
        EnemyCollider* point = listAttackCol.at(i).TryGet();
        if (!point) continue;
        if (point->curHp > 0 && static_cast<int>(i) < lockIndex * kPointsPerStage + kPointsPerStage) {
            SetCollider(point, true);
            point->OpenTip(true);
        } else {
            SetCollider(point, false);
        }
    }
}

// Hits --------------------------------------------------------------------------------------------------------------

void EnemyBigSawHard::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    curHurtCount += dmg;
    if (!isStun) ReactToHurt();
    if (EnemyCollider* eye = eyeCollider.TryGet(); eye && eye->curHp <= 0 && !isStun) StunByEye();
    CheckListCol();
    // Counted before the lock is tested, so damage that locked health refuses still arms the
    // grabbed car in DoMove.
    curAttack02HurtNum += dmg;
    preHp = hp;
    const int stages = static_cast<int>(lockHpArray.size());
    // Tested before this hit's damage is taken, so the hit that crosses the mark lands in full and
    // the next one finds the lock. With maxHp 1000 and a share of 0.7, a hit of 50 at 710 leaves
    // 660, and the following hit locks there. Once lockIndex reaches the array's size, no further
    // lock applies.
    if (lockIndex < stages && hp <= maxHp * lockHpArray.at(lockIndex)) {
        isLockHp = true;
        Send(GameMessageType::BossLockHp);
        CheckLockTip();
    } else {
        isLockHp = false;
        Send(GameMessageType::BossUnLockHp);
    }
    if (!isLockHp) hp -= dmg;
    SetHp();
    lastDamage = hit;
    hasLastDamage = true;
    const bool head = hit.hurtBone == static_cast<int>(HumanBone::Head);
    const bool jaw = hit.hurtBone == static_cast<int>(HumanBone::Jaw);
    const bool chest = hit.hurtBone == static_cast<int>(HumanBone::Chest);
    if (GameScene* scene = GameScene::Self()) {
        if (head && hp <= 0) {
            scene->CreateHitHead(hit.hurtPos, Quat(1, 0, 0, 0));
        } else {
            scene->CreateHitBlood(hit.hurtPos, Quat(1, 0, 0, 0));
        }
    }
    // While locked only the weak points' own hits (reported on the jaw) show a number.
    if (!isLockHp || jaw) {
        const float shown = std::clamp(dmg, -kShownDamageLimit, kShownDamageLimit);
        DisplayHurtInfo(hit.hurtPos, static_cast<int>(shown), !isLockHp && (chest || hit.critical));
    }
    if (hp <= 0) OnDead(false);
}

void EnemyBigSawHard::ReactToHurt() {
    const bool moveClip = AnimatorStateIs("Move");
    if (!waitHurt) {
        // Damage adds up over several hits: with maxHp 1000 and curHurtPercent 0.05, the flinch
        // needs 50. An attack is not interrupted, but the sum is kept, so a hit soon after it can
        // bring the flinch at once.
        if (curHurtCount < curHurtPercent * maxHp || state == ATTACK_STATE) return;
        if (state == MOVE_STATE && !moveClip) {
            waitHurt = true;
            return;
        }
        curHurtCount = 0;
        SetState(HURT_STATE);
        return;
    }
    if (state == MOVE_STATE && !moveClip) {
        waitHurt = false;
        curHurtCount = 0;
        SetState(HURT_STATE);
    }
}

// Setting isStun shuts out further flinches and eye stuns in OnHit and new attacks in DoMove. It
// stays set until DoLogic has run curStunTime down.
void EnemyBigSawHard::StunByEye() {
    isStun = true;
    waitHurt = false;
    curStunTime = StunTime;
    // A car in the hand is let go of, never thrown stale after the stun.
    ReturnHeldCar();
    SetState(STUN_STATE);
    // OnBreak and OnStun are opposite requests to the animator, so each side clears the other's
    // trigger: here on entering the stun, in DoLogic on leaving it.
    ResetTrigger("OnBreak");
    SetTrigger("OnStun");
    EnemyCollider* eye = eyeCollider.TryGet();
    SetCollider(eye, false);
    // Refilled already now, because OnHit stuns whenever the eye is empty and isStun is false;
    // left empty, the first hit after the stun would start another.
    if (eye) eye->curHp = maxHp * eyeHpPercent;
}

void EnemyBigSawHard::DoLogic(float dt) {
    // Steps the base class directly, so EnemyBigSaw::DoLogic and its own timers do not run for
    // this boss.
    BaseEnemy::DoLogic(dt);
    // The stun time runs only while the "Stun" clip plays, so the time taken to reach that clip is
    // not deducted. With StunTime 10 and steps of 0.5, twenty steps bring it to 0 and the next one
    // releases the boss.
    if (!AnimatorStateIs("Stun")) return;
    if (curStunTime > 0) {
        curStunTime -= dt;
    } else if (isStun) {
        isStun = false;
        waitHurt = false;
        curStunTime = 0;
        SetCollider(eyeCollider.TryGet(), true);
        SetTrigger("OnBreak");
        ResetTrigger("OnStun");
    }
}

// Attacks -----------------------------------------------------------------------------------------------------------

void EnemyBigSawHard::DoMove(float dt, bool) {
    StepPath(dt, walkSpeed, false);
    if (isStun) return;
    // Clamped to exactly 0, which the == 0 tests below rely on: 0.01 left and a step of 0.016
    // gives 0, not -0.006. The counters fall only here, so they stand still whenever DoMove is not
    // run.
    for (float* counter : {&curAttack01Cd, &curAttack02Cd, &curAttack03Cd, &curAttack04Cd}) {
        if (*counter > 0) *counter = std::max(0.0f, *counter - dt);
    }
    // The order of the branches is the priority: blow, grabbed car, thrown car, sweep. One attack
    // starts per call, and another that is also ready keeps its 0 and waits for a later call.
    // attackIndex is set before the state changes, so it is in place when OnAttack reads it.
    if (curAttack03Cd == 0) {
        attackIndex = 2;
        curAttack03Cd = attack03Rand;
        SetState(ATTACK_STATE);
        attack03Rand = Random::Shared().Range(attack03CdMin, attack03CdMax);
    } else if (curAttack02Cd == 0 && curAttack02HurtNum >= attack02hpPercent * maxHp) {
        curAttack02HurtNum = 0;
        attackIndex = 1;
        canCreat = true;
        curAttack02Cd = attack02Cd;
        SetState(ATTACK_STATE);
    } else if (curAttack01Cd == 0) {
        attackIndex = 0;
        canCreat = true;
        curAttack01Cd = attack01Cd;
        SetState(ATTACK_STATE);
    } else if (curAttack04Cd == 0) {
        attackIndex = 3;
        curAttack04Cd = attack04Rand;
        SetState(ATTACK_STATE);
        attack04Rand = Random::Shared().Range(attack04CdMin, attack04CdMax);
    }
}

void EnemyBigSawHard::OnAttack() {
    isAttacking = true;
    attackDuration = attackInterval;
    SetAnimatorInt("ActionID", attackIndex);
    SetTrigger("OnAttack");
}

void EnemyBigSawHard::DoAttack(float dt) {
    // attackDuration, set in OnAttack, does not run during the attack clip itself, only once the
    // animator is back in "Move" and past the start of that clip.
    if (AnimatorStateIs("Move") && AnimatorTime() > kMoveClipReady) {
        attackDuration -= dt;
        if (enableAttackRotation) RotateToTarget(dt);
    }
    if (attackIndex != 2 || !attackDamageOpen) return;
    // Cleared before the blow is dealt, so one OpenDamage key frame strikes at most once however
    // many steps follow.
    attackDamageOpen = false;
    if (!helicopter) {
        Player* hero = player.TryGet();
        // The cast gives null when the player's container is not a helicopter; the blow is then
        // spent without effect. With a helicopter maxHp of 500 and attack03PercentHp 0.2, it deals
        // 100.
        helicopter = hero ? dynamic_cast<HelicopterContainer*>(hero->Container()) : nullptr;
    }
    if (HelicopterContainer* copter = helicopter.TryGet()) {
        copter->OnHit(copter->maxHp * attack03PercentHp, PlayerHurtType::Normal, Owner().Position(), HurtEffect::NONE);
        copter->OnHurtStart1();
    }
}

HelicopterContainer* EnemyBigSawHard::FindHelicopter() {
    IEnemyHitAble* aim = Target();
    // Climbs from the target through its parents and takes the first helicopter found; with no
    // target, or one outside a helicopter, the result is null.
    for (SceneObject* at = aim ? aim->GetTransform() : nullptr; at; at = at->Parent()) {
        if (auto* copter = at->GetComponent<HelicopterContainer>()) return copter;
    }
    return nullptr;
}

SceneObject* EnemyBigSawHard::CarPoint(bool second) {
    HelicopterContainer* copter = FindHelicopter();
    if (!copter) return nullptr;
    return (second ? copter->bossAttackPos02 : copter->bossAttackPos01).TryGet();
}

void EnemyBigSawHard::CreatBullet() {
    if (!canCreat || (attackIndex != 0 && attackIndex != 1)) return;
    GameScene* scene = GameScene::Self();
    if (!scene) return;
    // Spent before the lookups below, so a repeated key frame cannot bring out a second car, and
    // an attack whose lookup fails gets none.
    canCreat = false;
    Random& random = Random::Shared();
    if (attackIndex == 1) {
        // The index is kept in a because OpenBullet and ReturnHeldCar need it later to put the car
        // back under its own pool's parent.
        a = random.Range(0, 2);
        SceneObject* car = scene->GetBossAttackCars(a);
        SceneObject* hand = transThrow.size() > 1 ? transThrow.at(1).TryGet() : nullptr;
        if (!car || !hand) return;
        car->SetParent(hand, false);
        car->SetLocalPosition(Vec3(0));
        curBullet = car->GetComponent<EnemyBullet>();
        // Animator and flight are both switched off while the car hangs in the hand; OpenBullet
        // switches them on again for the throw.
        if (auto* body = car->GetComponent<Animator>()) body->SetEnabled(false);
        if (EnemyBullet* held = curBullet.TryGet()) held->SetEnabled(false);
        car->SetActive(true);
        return;
    }
    a = random.Range(2, 4);
    SceneObject* aim = CarPoint(true);
    SceneObject* car = scene->GetBossAttackCars(a);
    SceneObject* from = transThrow.empty() ? nullptr : transThrow.at(0).TryGet();
    if (!car || !from || !aim) return;
    car->SetPosition(from->Position());
    if (auto* flight = car->GetComponent<EnemyBullet>()) {
        flight->Init(attack01Damage, aim->Position());
        flight->SetPoint(aim);
    }
    car->SetActive(true);
}

void EnemyBigSawHard::OpenBullet() {
    // Only a car still in the hand is thrown: a stun or a death in between has let go of it.
    EnemyBullet* held = curBullet.TryGet();
    GameScene* scene = GameScene::Self();
    if (!held || !scene) return;
    // From here the car is in flight and no longer held, so a later stun or death must not find it
    // in curBullet and pull it back.
    curBullet = nullptr;
    SceneObject& car = held->Owner();
    if (auto* body = car.GetComponent<Animator>()) body->SetEnabled(true);
    car.SetParent(scene->GetBossAttackCarsParent(a), true);
    // The aim is looked up at the moment of release, as the helicopter may have gone since the
    // grab; the car is then put away instead of thrown.
    if (SceneObject* aim = CarPoint(false)) {
        held->Init(attack02Damage, aim->Position());
        held->SetPoint(aim);
        held->SetEnabled(true);
    } else {
        car.SetActive(false);
    }
}

void EnemyBigSawHard::ReturnHeldCar() {
    EnemyBullet* held = curBullet.TryGet();
    curBullet = nullptr;
    if (!held) return;
    GameScene* scene = GameScene::Self();
    held->Owner().SetParent(scene ? scene->GetBossAttackCarsParent(a) : nullptr, true);
    held->Owner().SetActive(false);
}

void EnemyBigSawHard::OpenShow() {
    if (SceneObject* shown = obj_Show.TryGet()) shown->SetActive(true);
    if (GameAudioManager* audio = GameAudioManager::Instance(); audio && show_Audio)
        audio->PlaySoundInGame(show_Audio, false, false);
}

void EnemyBigSawHard::PlayAttackAudio(int id) {
    // The id comes in from outside, so one beyond the list or pointing at an empty slot is
    // silently ignored.
    if (id < 0 || id >= static_cast<int>(attack_Audios.size()) || !attack_Audios.at(id)) return;
    if (GameAudioManager* audio = GameAudioManager::Instance())
        audio->PlaySoundInGame(attack_Audios.at(id), false, false);
}

// States and death --------------------------------------------------------------------------------------------------

void EnemyBigSawHard::OnActionEnd(StateKey key) {
    switch (key) {
        case StateKey::SKILL: OnSkillEnd(); break;
        case StateKey::SPECIAL: inSprintMove = true; break;
        case StateKey::ATTACK:
            isAttacking = false;
            // Drops a damage opening that DoAttack did not use up, which would otherwise strike at
            // the start of the next blow.
            attackDamageOpen = false;
            break;
        default: SetState(MOVE_STATE); break;
    }
}

void EnemyBigSawHard::OnDead(bool isRecycle) {
    // Lets the death be reported once a life, even if a recycle follows a kill.
    if (state == DEAD_STATE) return;
    ReturnHeldCar();
    SetState(DEAD_STATE);
    ReportDeath(isRecycle);
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    SetBodyColliders(false);
}

}  // namespace mortwake
