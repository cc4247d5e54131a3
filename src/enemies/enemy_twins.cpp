/*
 * Runs a boss that walks in, chases the player, strikes and throws oil drums or bombers. DoMove is
 * where it decides: a blow comes first, then a drum, then a bomber, each throw on its own
 * countdown. OnActionEnd refills the countdown of the finished skill and returns to the chase. A
 * bus message sets isArrive, which turns later blows deadly, so the boss must join the bus in each
 * life and leave it on every way out.
 */
#include "enemies/enemy_twins.h"

#include <limits>

#include "app/async_pool.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_dot.h"
#include "enemies/enemy_bomber.h"
#include "enemies/enemy_state.h"
#include "enemies/nav_mesh_breaker.h"
#include "enemies/oil_drum.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyTwins, BossEnemy,
         FIELDS(appearSpeed, hurtHpPercent, dropSpeed, forwardSpeed, bomberCD, oilDrumCD, breaker, bomberMesh, oilDrum,
                bomberAnchor, oilDrumAnchor),
         METHODS(EnableAttackBox, DisableAttackBox, DoGetOilDrum, DoThrowOilDrum, DoThrowBomber));

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

}  // namespace

// The first state passed in is ignored; this boss enters through APPEAR_STATE.
void EnemyTwins::Init(EnemyType type, EnemyState*, int actionID, const EnemySpawnInfo& info) {
    BeginBossLife(type, actionID, info);
    bomberCDCounter = bomberCD;
    oilDrumCDCounter = oilDrumCD;
    // DoMove overwrites damage with infinity after the arrival, so the normal value is kept aside.
    normalDamage = damage;
    // Every life starts short of its position, with nothing in hand and no wound.
    isArrive = false;
    hurtHp = 0;
    curSkill = SKILL_TWINS::NONE;
    // Makes the time since the last hit infinite, so the wounded gait stays off until a real hit.
    // Zero would look like a wound in the first seconds of the clock.
    hurtTime = -std::numeric_limits<float>::infinity();
    if (OilDrum* held = drumCopy.TryGet()) GetWorld().Destroy(held->Owner());
    drumCopy = nullptr;
    Show(bomberMesh, true);
    ResetHp();
    // The breaker outlives a single life: it is made once and reused while breakerCopy still
    // points to it.
    if (!breakerCopy && !breaker.empty()) {
        if (SceneObject* made = Instantiate(breaker)) {
            if (auto* follower = made->GetComponent<NavMeshBreaker>()) {
                follower->SetTarget(&Owner());
                breakerCopy = follower;
            }
        }
    }
    EnterFirstState(APPEAR_STATE);
    JoinBus(*this);
}

void EnemyTwins::HandleMessage(GameMessageType type) {
    if (type == GameMessageType::BossArrivePosition) isArrive = true;
}

void EnemyTwins::OnDisable() {
    // A lost or abandoned stage takes the boss away without a death: it leaves the bus all the same.
    LeaveBus(*this);
    BossEnemy::OnDisable();
}

void EnemyTwins::OnDestroy() {
    LeaveBus(*this);
    BossEnemy::OnDestroy();
}

void EnemyTwins::DoLogic(float dt) {
    if (!canMove) return;
    BaseEnemy::DoLogic(dt);
    const bool wounded = static_cast<float>(Time::Now()) - hurtTime <= kWoundedGaitSeconds;
    if (Animator* body = animator.TryGet()) body->SetFloat("MoveAction", wounded ? 1 : 0, kGaitDamping, dt);
}

void EnemyTwins::DoAppear(float dt) {
    // Nothing here ends the walk; OnActionEnd does, by going to MOVE_STATE.
    Owner().SetPosition(Owner().Position() - Owner().Right() * appearSpeed * dt);
}

void EnemyTwins::DoMove(float dt, bool isEscape) {
    BaseEnemy::DoMove(dt, isEscape);
    // Its own step after the shared one, which may already have begun a blow or a climb: on the chase it covers
    // twice the ground a chase would.
    if (state == MOVE_STATE) StepPath(dt, walkSpeed, true);
    // A blow the shared step has already begun comes through here too, so damage and ActionID
    // match isArrive either way.
    if (state == ATTACK_STATE || (state == MOVE_STATE && CanAttack())) {
        // Before the arrival a blow deals the table's damage; after it, every blow kills.
        damage = isArrive ? std::numeric_limits<float>::infinity() : normalDamage;
        SetAnimatorInt("ActionID", isArrive ? 1 : 0);
        SetState(ATTACK_STATE);
        return;
    }
    // Both countdowns stand still outside the chase, for example during a climb.
    if (state != MOVE_STATE) return;
    bomberCDCounter -= dt;
    oilDrumCDCounter -= dt;
    // When both are due the drum goes first. The bomber's counter stays at or below zero, so it
    // follows on a later chase frame.
    if (oilDrumCDCounter <= 0) {
        DoSkill(SKILL_TWINS::OILDRUM);
    } else if (bomberCDCounter <= 0) {
        DoSkill(SKILL_TWINS::BOMBER);
    }
}

void EnemyTwins::DoSkill(SKILL_TWINS skill) {
    // Remembered so that OnActionEnd knows which countdown to refill.
    curSkill = skill;
    SetAnimatorInt("ActionID", static_cast<int>(skill));
    SetState(SKILL_STATE);
}

void EnemyTwins::OnAttack() {
    // EnemyAttack asks again once attackDuration has run out; a blow whose clip is still playing
    // is not restarted. OnActionEnd clears the flag.
    if (isAttacking) return;
    isAttacking = true;
    attackDuration = attackInterval;
    SetTrigger("OnAttack");
}

// Throws -------------------------------------------------------------------------------------------------------------

void EnemyTwins::DoGetOilDrum() {
    // A flinch only hides the drum, so the same one is shown again instead of making a second.
    if (OilDrum* held = drumCopy.TryGet()) {
        held->Owner().SetActive(true);
        return;
    }
    SceneObject* anchor = oilDrumAnchor.TryGet();
    if (!anchor || oilDrum.empty()) return;
    SceneObject* made = Instantiate(oilDrum, anchor);
    if (!made) return;
    made->SetLocalPosition(Vec3(0));
    drumCopy = made->GetComponent<OilDrum>();
}

void EnemyTwins::DoThrowOilDrum() {
    OilDrum* held = drumCopy.TryGet();
    if (!held) return;
    held->SetToFloor();
    // Used as it stands when there is no player: the drum then goes along the world's z axis.
    Vec3 aim(0, 0, 1);
    if (Player* hero = player.TryGet()) {
        aim = hero->Owner().Position() - held->Owner().Position();
        // Keeps the throw level: an offset of (3, -1, 4) becomes (3, 0, 4) and, normalized, (0.6,
        // 0, 0.8).
        aim.y = 0;
    }
    held->DoActive(math::Normalize(aim));
    // Letting go makes the next DoGetOilDrum create a new drum and keeps Init from destroying the
    // thrown one.
    drumCopy = nullptr;
}

void EnemyTwins::DoThrowBomber() {
    GameScene* scene = GameScene::Self();
    AsyncPool* pool = scene ? scene->GetEnemyPool(EnemyType::E_BOMBER) : nullptr;
    SceneObject* anchor = bomberAnchor.TryGet();
    if (!pool || !anchor) return;
    // The bomber may arrive some frames later, so OnBomberMade looks up the scene and the anchor
    // again.
    pool->CreateObjectAsync(anchor->Position(), anchor->Rotation(), {this, &EnemyTwins::OnBomberMade});
}

void EnemyTwins::OnBomberMade(SceneObject& made) {
    auto* bomber = made.GetComponent<EnemyBomber>();
    GameScene* scene = GameScene::Self();
    if (!bomber || !scene) return;
    // The carried mesh gives way when the real bomber exists, not when it is requested;
    // OnActionEnd shows it again.
    Show(bomberMesh, false);
    scene->OnEnemyCreated(*bomber);
    bomber->SetName(scene->GetEnemyName());
    // No spawn point counts a thrown bomber; it leaves the live list at its burst, and no kill is reported for it.
    bomber->SetDeadCallback(Action<BaseEnemy&, bool>::Static([](BaseEnemy& gone, bool) {
        if (GameScene* battle = GameScene::Self()) battle->OnEnemyDie(gone, true);
    }));
    // The boss may have moved since the request, so the position is taken anew.
    if (SceneObject* anchor = bomberAnchor.TryGet()) bomber->SetPosition(anchor->Position());
    bomber->InitAppearSpeed(dropSpeed, forwardSpeed);
    EnemySpawnInfo none;
    bomber->Init(EnemyType::E_BOMBER, APPEAR_STATE, 0, none);
}

void EnemyTwins::OnActionEnd(StateKey key) {
    if (key == StateKey::SKILL) {
        // The wait counts from the end of the skill. One broken off without this report keeps its
        // spent counter and is tried again.
        if (curSkill == SKILL_TWINS::OILDRUM) oilDrumCDCounter = oilDrumCD;
        if (curSkill == SKILL_TWINS::BOMBER) bomberCDCounter = bomberCD;
        Show(bomberMesh, true);
        curSkill = SKILL_TWINS::NONE;
    }
    if (key == StateKey::ATTACK) {
        isAttacking = false;
        // A blow's clip cut short by a flinch reports its end too: it must not end the flinch.
        if (state != ATTACK_STATE) return;
    }
    SetState(MOVE_STATE);
}

// Hits and death ----------------------------------------------------------------------------------------------------

void EnemyTwins::SetAction(StateKey key, int) {
    if (key == StateKey::HURT) {
        // The drum is hidden, not dropped, while the boss flinches.
        if (OilDrum* held = drumCopy.TryGet()) held->Owner().SetActive(false);
    }
    if (key == StateKey::MOVE) curSpeed = 0;
    SetAnimatorInt("StateID", static_cast<int>(key));
}

void EnemyTwins::OnHit(const DamageInfo& hit) {
    if (state == DEAD_STATE) return;
    RunHitCallback();
    const float dmg = DefendedDamage(hit);
    preHp = hp;
    hp -= dmg;
    // Damage adds up over several hits, burning ones included, although burning skips the state's
    // own reaction below.
    hurtHp += dmg;
    SetHp();
    hurtTime = static_cast<float>(Time::Now());
    lastDamage = hit;
    hasLastDamage = true;
    ShowHit(hit, dmg);
    if (hit.curDot) OnGetDot(hit.curDot);
    const bool burning = hit.curDot && hit.curDot->dotType == DotType::BURNING;
    if (state != STUN_STATE && !burning && state) state->OnHit(*this);
    // Death is tested before the flinch, so a killing hit does not enter HURT_STATE.
    if (hp <= 0) {
        OnDead(false);
    } else if (hurtHp >= maxHp * hurtHpPercent) {
        // Any excess is dropped: with maxHp 1000 and hurtHpPercent 0.1, hits of 60 and 70 reach
        // 130, pass the 100 needed, and counting restarts at 0.
        hurtHp = 0;
        SetState(HURT_STATE);
    }
}

void EnemyTwins::DoHurt(float dt) {
    CaculateHurtID(dt);
}

void EnemyTwins::OnDead(bool isRecycle) {
    // Keeps a second call from reporting the death twice.
    if (state == DEAD_STATE) return;
    DeactivateLater();
    SetState(DEAD_STATE);
    if (NavAgent* agent = nav.TryGet()) agent->SetEnabled(false);
    ReportDeath(isRecycle);
    // OnDisable and OnDestroy call this again later, so LeaveBus has to bear being repeated.
    LeaveBus(*this);
    HideHp();
    SetBodyColliders(false);
}

}  // namespace mortwake
