/*
 * Drives a soldier that chases its target, breaks off to hide at a cover point, and fires either
 * from there or in the open. The chase searches for cover at intervals; a point that is taken
 * leads through the walk and the hiding to one burst and back to hiding, until a decision in cover
 * finds the target out of reach. The held point ties these steps together: it is reserved while
 * the soldier owns it, and is given back when the soldier is exposed, gives up, dies or is reset.
 * Attacking in the open alternates bursts and rests, with a short pursuit when the target slips
 * away. The action controller is told of these changes but is optional throughout.
 */
#include "enemies/enemy_ranger.h"

#include "app/debug_darove.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/weapon_base.h"
#include "enemies/enemy_action_controller.h"
#include "enemies/enemy_hide_points.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyRanger, ArmedEnemy,
         FIELDS(actionController, shootInterval, shootRest, hideDecideInterval, skillRadius, skillInterval),
         METHODS(OnPlayerShoot));

namespace {

// One object of each state serves all soldiers, so timers and flags that belong to a single
// soldier have to be kept in EnemyRanger, not in the state.
EnemyWalk2Hide walkHideState;
EnemyCover coverState;
EnemyHideAttack hideAttackState;

constexpr float kTurnFactor = 5;

}  // namespace

EnemyState* const EnemyRanger::WALKHIDE = &walkHideState;
EnemyState* const EnemyRanger::COVER = &coverState;
EnemyState* const EnemyRanger::COVER_ATTACK = &hideAttackState;

float EnemyRanger::Between(const Vec2& range) {
    return Random::Shared().Range(range.x, range.y);
}

void EnemyRanger::OnWake() {
    BaseEnemy::OnWake();
    if (!actionController) actionController = GetComponent<EnemyActionController>();
    HidePoints();
}

// Returns null while the scene has no cover points, which TryGetHidePoint takes as no cover and so
// the chase simply goes on.
EnemyHidePoints* EnemyRanger::HidePoints() {
    // The level builder may make the cover points after the pool made this soldier: look again until found.
    if (!sceneHidePoints) sceneHidePoints = GetWorld().FindComponent<EnemyHidePoints>();
    return sceneHidePoints.TryGet();
}

void EnemyRanger::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    ShowFlag(first);
    BeginLife(type, actionID, info);
    LoadWeapon(gunWeaponName);
    EnterLife(first, false);
}

void EnemyRanger::ResetLife() {
    DestroyHidePoint();
    inShooting = false;
    inContinueAttack = false;
    continueAttackTime = 0;
    curSkillInterval = 0;
    hideProbability = kFirstHideChance;
    arriveHidePoint = false;
}

// The base call comes first because the controller is handed gunWeapon, which has to be the new
// gun by then.
void EnemyRanger::LoadWeapon(const std::string& gunName) {
    ArmedEnemy::LoadWeapon(gunName);
    if (EnemyActionController* controller = actionController.TryGet()) controller->SetWeapon(gunWeapon.TryGet());
}

// The skill cooldown stands still along with the rest of the logic while canMove is false.
void EnemyRanger::DoLogic(float dt) {
    if (!canMove) return;
    if (curSkillInterval > 0) curSkillInterval -= dt;
    BaseEnemy::DoLogic(dt);
}

void EnemyRanger::ExitPatrol() {
    if (EnemyActionController* controller = actionController.TryGet()) controller->ResetPatrol();
}

// The chase and the search for cover -------------------------------------------------------------------------------

void EnemyRanger::EnterMove() {
    // Starts with a full interval, so a soldier that has just left cover runs for a while before
    // it may search again.
    curFindHidePoint = findPathInterval;
}

void EnemyRanger::DoMove(float dt, bool) {
    if (!canMove) return;
    if (TryGetHidePoint(dt)) return;
    RunStep(dt, runSpeed);
}

void EnemyRanger::RunStep(float dt, float gait) {
    SetMoveParams();
    ChaseStep(dt, gait);
}

// Turns the way to the next path point into the soldier's own axes for the movement blend. Height
// is dropped before normalizing, so a slope does not shrink the result: a point straight along
// local z gives (0, 1), one along local x gives (1, 0).
void EnemyRanger::SetMoveParams() {
    EnemyActionController* controller = actionController.TryGet();
    if (!controller) return;
    Vec3 local = Owner().InverseTransformDirection(nextPathPoint - Owner().Position());
    local.y = 0;
    local = math::Normalize(local);
    controller->SetMoveParam(local.x, local.z);
}

void EnemyRanger::ExitMove() {
    if (EnemyActionController* controller = actionController.TryGet()) controller->SetMoveParam(0, 0);
}

// Counts down only where cover points exist. With no target the timer keeps falling below zero, so
// the search runs on the first step that has a target again. The radius passed on is squared: 100
// means 10 metres.
bool EnemyRanger::TryGetHidePoint(float dt) {
    EnemyHidePoints* points = HidePoints();
    if (!points || points->scenePoints.empty()) return false;
    curFindHidePoint -= dt;
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (curFindHidePoint > 0 || !at) return false;
    // A soldier back in the chase (after a flinch or a climb) may still hold its last point: free it first, so
    // that no point stays taken for the rest of the stage.
    DestroyHidePoint();
    std::shared_ptr<HidePoint> found = points->GetHidePoint(Owner().Position(), at->Position(), kCoverSearchRadius);
    // From a point beyond its reach of the target it could never fire: it would leave it at its first decision and
    // take it (or its neighbour) again at the next search, hiding there for good, out of the fight.
    if (found) {
        // Squared lengths are compared. With attackRadius 20, a point 15 m away in x and 14 m in z
        // gives 225 + 196 = 421, at least 400, so it is refused and its reservation undone at
        // once.
        const Vec3 gap = at->Position() - found->position;
        if (glm::dot(gap, gap) >= attackRadius * attackRadius) {
            found->placeHolder = false;
            found = nullptr;
        }
    }
    if (!found) {
        curFindHidePoint = findPathInterval;
        return false;
    }
    // The point is stored before the state changes, since EnterWalkHide reads hidePoint to plan
    // its path.
    hidePoint = std::move(found);
    hidePoint->onPointExpose = Action<>(this, &EnemyRanger::OnHidePointExpose);
    SetState(WALKHIDE);
    return true;
}

// Runs when the held point reports that it is exposed. The soldier gives it up and fights in the
// open; a dead one must not be pulled out of its death state.
void EnemyRanger::OnHidePointExpose() {
    if (IsDead()) return;
    DestroyHidePoint();
    SetState(ATTACK_STATE);
}

// Gives the point back and may be called when none is held. The callback is cleared as well,
// because the point outlives the soldier's claim and would otherwise still call a soldier that no
// longer uses it.
void EnemyRanger::DestroyHidePoint() {
    if (!hidePoint) return;
    hidePoint->onPointExpose = Action<>();
    hidePoint->placeHolder = false;
    hidePoint = nullptr;
}

void EnemyRanger::OnLeaveLife() {
    ArmedEnemy::OnLeaveLife();
    DestroyHidePoint();
}

// Walking to cover and hiding --------------------------------------------------------------------------------------

void EnemyRanger::EnterWalkHide() {
    FindPathToHidePoint();
    arriveHidePoint = false;
}

// Aims at the point itself, then at the first bend if the agent's path has one. Corners start,
// bend, end give the bend; just start and end leave the straight line to the point, as does a
// missing or disabled agent.
void EnemyRanger::FindPathToHidePoint() {
    if (!hidePoint) return;
    nextPathPoint = hidePoint->position;
    NavAgent* agent = nav.TryGet();
    if (!agent || !agent->IsActiveAndEnabled()) return;
    agent->SetDestination(hidePoint->position);
    std::span<const Vec3> corners = agent->Corners();
    if (corners.size() > 2) nextPathPoint = corners[1];
}

// Arrival takes two calls: one notes that the point is reached, the next enters COVER. If the
// point was lost on the way, the soldier returns to the chase.
void EnemyRanger::DoWalkToHide(float dt) {
    if (arriveHidePoint) {
        SetState(COVER);
        return;
    }
    if (!hidePoint) {
        SetState(MOVE_STATE);
        return;
    }
    SetMoveParams();
    const Vec3 gap = hidePoint->position - Owner().Position();
    // The limit is squared, so 0.01 means within 0.1 m of the point.
    if (glm::dot(gap, gap) < kCoverReached) {
        arriveHidePoint = true;
        return;
    }
    // On a link the path is left alone until the next point is near, so that the crossing is not
    // redirected halfway.
    if (!OnNavLink() || NearNextPathPoint()) FindPathToHidePoint();
    StepTowardsNextPoint(dt, runSpeed);
    EnterLinkIfOnOne();
}

void EnemyRanger::ExitWalkHide() {
    ExitMove();
}

// The chance to stay hidden starts afresh on each entry, including the return from a burst.
void EnemyRanger::EnterCover() {
    if (EnemyActionController* controller = actionController.TryGet()) controller->OnCover(true);
    curHideInterval = Between(hideDecideInterval);
    hideProbability = kFirstHideChance;
}

void EnemyRanger::DoCover(float dt) {
    if (hidePoint) {
        const SceneObject* spot = hidePoint->trans.TryGet();
        const Quat facing = spot ? spot->Rotation() : math::FromEuler(hidePoint->rot);
        // Turns by a share of the remaining angle: at a step of 0.02 s, 5 * 0.02 is a tenth of it.
        Owner().SetRotation(math::Lerp(Owner().Rotation(), facing, kTurnFactor * dt));
    }
    curHideInterval -= dt;
    if (curHideInterval <= 0) DoHideDecision();
}

// Each decision to stay halves the chance of the next: 0.5, then 0.25, then 0.125. Staying twice
// running thus has a chance of 0.5 * 0.25 = 0.125, and the soldier soon comes out.
void EnemyRanger::DoHideDecision() {
    if (Random::Shared().Range(0.0f, 1.0f) < hideProbability) {
        curHideInterval = Between(hideDecideInterval);
        hideProbability *= 0.5f;
        DebugDarove::LogError("Continue Hide");
        return;
    }
    DebugDarove::LogError("Cover Attack");
    if (CanAttack()) {
        SetState(COVER_ATTACK);
    } else {
        // The target is out of reach or behind an obstacle, so this point is of no more use and is
        // freed for others.
        SetState(MOVE_STATE);
        DestroyHidePoint();
    }
}

void EnemyRanger::ExitCover() {
    if (EnemyActionController* controller = actionController.TryGet()) controller->OnCover(false);
}

void EnemyRanger::EnterCoverAttack() {
    curShootRest = Between(shootRest);
    curShootInterval = Between(shootInterval);
    inShooting = false;
    if (EnemyActionController* controller = actionController.TryGet()) controller->DoAimAction(true);
}

// One visit is a rest spent aiming, then a single burst, then COVER again. The hide point stays
// reserved throughout, so the soldier goes back to the same spot.
void EnemyRanger::DoCoverAttack(float dt) {
    RotateToTarget(dt);
    if (!inShooting) {
        curShootRest -= dt;
        if (curShootRest <= 0) {
            inShooting = true;
            if (EnemyActionController* controller = actionController.TryGet()) controller->DoAttackAction(true);
        }
        return;
    }
    curShootInterval -= dt;
    if (curShootInterval <= 0) SetState(COVER);
}

void EnemyRanger::ExitCoverAttack() {
    if (EnemyActionController* controller = actionController.TryGet()) {
        controller->DoAimAction(false);
        controller->DoAttackAction(false);
    }
}

// Fighting in the open ---------------------------------------------------------------------------------------------

bool EnemyRanger::CanAttack() {
    return BaseEnemy::CanAttack() && !BlockedToTarget();
}

void EnemyRanger::DoEnterAttack() {
    inShooting = false;
    curShootRest = Between(shootRest);
}

// The close strike is checked first and may interrupt a burst. Otherwise the soldier either
// alternates fire and rest, or, in pursuit, walks after the target until it can fire again or
// continueAttackTime runs out and the chase takes over.
void EnemyRanger::DoAttack(float dt) {
    if (SqrtDistancesToTarget() <= skillRadius * skillRadius && curSkillInterval <= 0) {
        // The cooldown is set before leaving, so the return from the skill to the attack state
        // does not strike again at once.
        curSkillInterval = skillInterval;
        SetState(SKILL_STATE);
        return;
    }
    RotateToTarget(dt);
    if (!inContinueAttack) {
        float& timer = inShooting ? curShootInterval : curShootRest;
        timer -= dt;
        if (timer < 0) DoAttackShoot(!inShooting);
        return;
    }
    if (CanAttack()) {
        inContinueAttack = false;
        DoAttackShoot(true);
        if (EnemyActionController* controller = actionController.TryGet()) controller->SetMoveParam(0, 0);
        return;
    }
    continueAttackTime -= dt;
    DoAttackMove(dt);
    if (continueAttackTime <= 0) SetState(MOVE_STATE);
}

// Switches between burst and rest and draws the length of the phase that begins; the other timer
// is left alone because it is redrawn on its own turn.
void EnemyRanger::DoAttackShoot(bool shooting) {
    inShooting = shooting;
    if (EnemyActionController* controller = actionController.TryGet()) controller->DoAttackAction(shooting);
    if (shooting) {
        curShootInterval = Between(shootInterval);
    } else {
        curShootRest = Between(shootRest);
    }
}

// Starts a pursuit of 3 to 5 seconds: firing stops and a path is sought at once, so that
// DoAttackMove has a current point to walk to.
void EnemyRanger::ContinueAttack() {
    // The attack state asks after the frame's step, which may already have left for the skill.
    if (State() != ATTACK_STATE) return;
    inContinueAttack = true;
    DoAttackShoot(false);
    continueAttackTime = Random::Shared().Range(kPursuitMin, kPursuitMax);
    DoFindPath();
}

void EnemyRanger::DoAttackMove(float dt) {
    RunStep(dt, walkSpeed);
}

// Both flags must be cleared here, or the next attack would begin in the middle of a burst or
// pursuit.
void EnemyRanger::ExitAttack() {
    inShooting = false;
    inContinueAttack = false;
    attackDuration = attackInterval;
    if (EnemyActionController* controller = actionController.TryGet()) {
        controller->DoAttackAction(false);
        controller->DoAimAction(false);
    }
}

void EnemyRanger::OnPlayerShoot() {
    FireGun(attackRadius, true);
}

// Animation, hurt and death ----------------------------------------------------------------------------------------

void EnemyRanger::CaculateLinkData() {
    BaseEnemy::CaculateLinkData();
    if (EnemyActionController* controller = actionController.TryGet()) controller->DoClimb(linkArea);
}

void EnemyRanger::SetAction(StateKey key, int actionID) {
    Animator* body = animator.TryGet();
    if (key == StateKey::CLIMB) {
        constexpr int kFirstClimbArea = 3, kLastClimbArea = 6;
        // Link areas 3 to 6 choose climbing actions 0 to 3, so area 5 plays action 2. Other areas
        // keep the action that was passed in.
        if (linkArea >= kFirstClimbArea && linkArea <= kLastClimbArea) actionID = linkArea - kFirstClimbArea;
        if (body) body->SetInt("ActionID", actionID);
    }
    if (EnemyActionController* controller = actionController.TryGet()) controller->SetAction(key, actionID);
    // Jumps, entrances and wake-ups end only with their clip, which the graph picks by this.
    if (body) body->SetInt("StateID", static_cast<int>(key));
}

// DoSkill does nothing, so it is the end of the clip that brings the soldier from the strike back
// to attacking.
void EnemyRanger::OnActionEnd(StateKey key) {
    if (key == StateKey::SKILL) {
        SetState(ATTACK_STATE);
        return;
    }
    BaseEnemy::OnActionEnd(key);
}

void EnemyRanger::OnHurt() {
    hurtTime = static_cast<float>(Time::Now());
    if (EnemyActionController* controller = actionController.TryGet()) controller->DoHurtAction();
}

void EnemyRanger::ExitHurt() {
    if (Animator* body = animator.TryGet()) body->ResetTrigger("OnHurt");
}

// Frees the point at the moment of death, so others can take it while the body is still lying
// there.
void EnemyRanger::OnDead(bool isRecycle) {
    DestroyHidePoint();
    ArmedEnemy::OnDead(isRecycle);
}

}  // namespace mortwake
