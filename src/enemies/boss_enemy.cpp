/*
 * Gives bosses a common base for starting a life, walking a path, showing hits, switching body
 * parts, using the message bus and driving the animator. BeginBossLife resets the body and fetches
 * the fight page, and EnterFirstState then enters the opening state. The hit point methods choose
 * on each call between that page's boss bar and the base enemy's own bar, so the page has to be
 * fetched before a boss bar can show anything.
 */
#include "enemies/boss_enemy.h"

#include <algorithm>
#include <cmath>

#include "app/global_message.h"
#include "app/ui_manager.h"
#include "battle/action_listener.h"
#include "battle/game_scene.h"
#include "battle_ui/i_game_ui.h"
#include "data/stages/enemy_data_system.h"
#include "enemies/enemy_collider.h"
#include "enemies/enemy_ragdoll.h"
#include "enemies/spawn/spawn_records.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE(BossEnemy, BaseEnemy, FIELDS(deadHide, recycleTime));

void BossEnemy::OnWake() {
    // The bosses keep the speeds their template gives: no random spread as in a crowd.
    templateWalkSpeed_ = walkSpeed;
    // Both speeds must be read before the base wake, which may vary them, and are written back
    // after it.
    templateRunSpeed_ = runSpeed;
    BaseEnemy::OnWake();
    walkSpeed = templateWalkSpeed_;
    runSpeed = templateRunSpeed_;
}

void BossEnemy::BeginBossLife(EnemyType type, int actionID, const EnemySpawnInfo& info) {
    BeginLife(type, actionID, info);
    // What a boss's last life may have left: its parts switched off at death, its dead-hidden parts, a blow under way.
    SetBodyColliders(true);
    ShowDeadHide(true);
    UIManager* pages = UIManager::Instance();
    gameUI = pages ? pages->GetFightUI() : nullptr;
    CheckTarget();
}

// A null first state falls back to MOVE_STATE.
void BossEnemy::EnterFirstState(EnemyState* first) {
    InitState(first ? first : MOVE_STATE);
}

void BossEnemy::StepPath(float dt, float gait, bool walk) {
    // Just above 0.01 square metres, as the corner test has always read.
    constexpr float kCornerReachedSquared = 0.010000001f;
    constexpr float kEase = 5;  ///< Share of the gap to the gait's speed closed per second.
    findPathTime -= dt;
    // From 0 towards a gait of 2 with dt 0.02 and a timeScaleRatio of 1, the share is 0.1, so the
    // speed becomes 0.2, then 0.38. The clamp keeps a frame longer than 0.2 seconds from
    // overshooting the gait.
    curSpeed = math::Lerp(curSpeed, gait, std::clamp(kEase * dt, 0.0f, 1.0f)) * timeScaleRatio;
    const Vec3 here = Owner().Position();
    const Vec3 gap = nextPathPoint - here;
    if (findPathTime <= 0 || glm::dot(gap, gap) < kCornerReachedSquared) DoFindPath();
    // Without walk the timer, speed and path still advance, but the body neither turns nor moves.
    if (!walk) return;
    // Taken afresh because DoFindPath may just have changed the next point.
    const Vec3 dir = nextPathPoint - Owner().Position();
    RotateToTarget(nextPathPoint, dt);
    // Standing on the point gives no direction to normalize, so the step is skipped.
    if (glm::dot(dir, dir) > math::kEpsilon) Owner().SetPosition(here + math::Normalize(dir) * curSpeed * dt);
}

// Only works out the damage left after the defence; hit points are not changed here.
float BossEnemy::DefendedDamage(const DamageInfo& info) const {
    return enemyDefence.GetFinalDmg(info.damage);
}

void BossEnemy::ShowHit(const DamageInfo& info, float dmg, bool headEffect, bool critical) {
    if (GameScene* scene = GameScene::Self()) {
        if (headEffect) {
            scene->CreateHitHead(info.hurtPos, Quat(1, 0, 0, 0));
        } else {
            scene->CreateHitBlood(info.hurtPos, Quat(1, 0, 0, 0));
        }
    }
    // An infinite blow (a charge, a drum) shows the largest number rather than an undefined conversion.
    const float shown = std::isnan(dmg) ? 0 : std::clamp(dmg, -kShownDamageLimit, kShownDamageLimit);
    // NaN was turned to 0 above because a clamp lets it through; the cast then drops the fraction,
    // so 12.7 shows as 12. Either critical flag is enough to mark the number.
    DisplayHurtInfo(info.hurtPos, static_cast<int>(shown), critical || info.critical);
}

void BossEnemy::SetBodyColliders(bool enabled) {
    for (const Ref<EnemyCollider>& part : bodyColliders) {
        if (!part) continue;
        if (Collider* shape = part->collider.TryGet()) shape->SetEnabled(enabled);
    }
}

void BossEnemy::ShowDeadHide(bool show) {
    for (const Ref<SceneObject>& shown : deadHide) {
        if (shown) shown->SetActive(show);
    }
}

void BossEnemy::DeactivateLater() {
    // The routine is started only while the object is active in the scene.
    if (Owner().ActiveInHierarchy()) StartRoutine(DeactivateAfter(recycleTime));
}

// The delay is passed by value, so changing recycleTime does not alter a wait already under way.
Routine BossEnemy::DeactivateAfter(float seconds) {
    co_await Seconds(seconds);
    Owner().SetActive(false);
}

// The flag is set only once a bus has taken the handler, so repeated calls register once and a
// call made without a bus can be tried again later.
void BossEnemy::JoinBus(IMessageHandler& handler) {
    if (inBus_) return;
    if (GlobalMessage* bus = Bus()) {
        bus->RegisterMessageHandler(handler);
        inBus_ = true;
    }
}

// One flag stands for the registration, so pass the same handler that joined. It is cleared even
// when the bus is already gone.
void BossEnemy::LeaveBus(IMessageHandler& handler) {
    if (!inBus_) return;
    inBus_ = false;
    if (GlobalMessage* bus = Bus()) bus->RemoveMessageHandler(handler);
}

void BossEnemy::SetTrigger(const char* name) {
    if (Animator* body = animator.TryGet()) body->SetTrigger(name);
}

void BossEnemy::ResetTrigger(const char* name) {
    if (Animator* body = animator.TryGet()) body->ResetTrigger(name);
}

void BossEnemy::SetAnimatorInt(const char* name, int value) {
    if (Animator* body = animator.TryGet()) body->SetInt(name, value);
}

bool BossEnemy::AnimatorStateIs(const char* name) const {
    const Animator* body = animator.TryGet();
    return body && body->CurrentStateName(0) == name;
}

// Without an animator this stays 0, so a caller waiting for a later point in the animation never
// sees it reached.
float BossEnemy::AnimatorTime() const {
    const Animator* body = animator.TryGet();
    return body ? body->NormalizedTime(0) : 0;
}

// The bar -----------------------------------------------------------------------------------------------------------

void BossEnemy::RotateHpSlider() {
    // A boss bar is drawn on the fight page, so there is nothing above the head to turn.
    if (!UsesBossBar()) BaseEnemy::RotateHpSlider();
}

void BossEnemy::SetHp() {
    if (!UsesBossBar()) {
        BaseEnemy::SetHp();
    } else if (IGameUI* page = gameUI.TryGet()) {
        page->SetBossHp(hp, maxHp);
    }
}

void BossEnemy::ResetHp() {
    if (!UsesBossBar()) {
        BaseEnemy::ResetHp();
    } else if (IGameUI* page = gameUI.TryGet()) {
        // Brings up the boss bar, then fills it with the present hit points; HideHp is the
        // counterpart that takes it down.
        page->SetBossAndTask(true, 0);
        page->SetBossHp(hp, maxHp);
    }
}

void BossEnemy::HideHp() {
    if (!UsesBossBar()) {
        BaseEnemy::HideHp();
    } else if (IGameUI* page = gameUI.TryGet()) {
        page->SetBossAndTask(false, 0);
    }
}

}  // namespace mortwake
