/*
 * Fixes the gait and spawn options of one enemy kind and takes hits without passing them to the
 * current state, so no hit leads to a flinch.
 */
#include "enemies/enemy_swat.h"

#include "enemies/spawn/spawn_records.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemySwat, BaseEnemy, FIELDS(localSpine));

void EnemySwat::OnWake() {
    // Its gait is the template's, unvaried.
    const float walk = walkSpeed, run = runSpeed;
    // The base wake-up may change both speeds, hence the copies taken before it and restored
    // after.
    BaseEnemy::OnWake();
    walkSpeed = walk;
    runSpeed = run;
    if (localSpine) spine = localSpine;
}

void EnemySwat::Init(EnemyType type, EnemyState* first, int actionID, const EnemySpawnInfo& info) {
    // The spawn record is const and belongs to the caller, so the flags are cleared in a copy.
    EnemySpawnInfo walking = info;
    walking.isFast = false;
    walking.runToEscape = false;
    walking.hasWeapon = false;
    BeginLife(type, actionID, walking);
    EnterLife(first, true);
}

void EnemySwat::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, true, false);
    if (hit.curDot) OnGetDot(hit.curDot);
    if (hp <= 0) OnDead(false);
}

}  // namespace mortwake
