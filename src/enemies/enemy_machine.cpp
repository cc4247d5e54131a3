/*
 * Drives an enemy that fires while it advances: Init arms it before entering its first state,
 * DoAttack sets a walk target of 0 or 1, and DoLogic eases the animator towards that target each
 * step.
 */
#include "enemies/enemy_machine.h"

#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyMachine, ArmedEnemy, FIELDS(nearestRadius), METHODS(OnPlayerShoot));

void EnemyMachine::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    ShowFlag(first);
    BeginLife(type, actionID, info);
    LoadWeapon(gunWeaponName);
    EnterLife(first, false);
}

void EnemyMachine::DoLogic(float dt) {
    if (!canMove) return;
    UpdateLerpTime(dt);
    BaseEnemy::DoLogic(dt);
}

void EnemyMachine::UpdateLerpTime(float dt) {
    // At 60 steps a second the blend closes 3 / 60 = 5% of the gap per step, so the walk fades in
    // and out instead of snapping.
    curWalkParam = math::Lerp(curWalkParam, targetWalkParam, kWalkBlendRate * dt);
    if (Animator* body = animator.TryGet()) body->SetFloat(WALKPARAM, curWalkParam);
}

void EnemyMachine::DoAttack(float dt) {
    // Both sides are squared, so no root is needed: a radius of 3 compares against 9, and at
    // exactly 9 it stands.
    if (SqrtDistancesToTarget() <= nearestRadius * nearestRadius) {
        targetWalkParam = 0;
    } else {
        targetWalkParam = 1;
        BaseEnemy::DoMove(dt, false);
    }
    BaseEnemy::DoAttack(dt);
}

bool EnemyMachine::CanAttack() {
    return BaseEnemy::CanAttack() && !BlockedToTarget();
}

void EnemyMachine::SetAction(StateKey key, int actionID) {
    BaseEnemy::SetAction(key, actionID);
    if (key == StateKey::JUMP && actionID == -1) {
        if (Animator* body = animator.TryGet()) body->SetInt("ActionID", 0);
    }
}

void EnemyMachine::OnPlayerShoot() {
    FireGun(attackRadius * kShotReach, false);
}

}  // namespace mortwake
