/*
 * Throws a shot that carries the area's duration and interval, and takes hits that either kill or
 * leave damage over time and a freeze.
 */
#include "enemies/enemy_aoe_shooter.h"

#include "battle/game_scene.h"
#include "enemies/enemy_bullet.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyAOEShooter, EnemyShooter, FIELDS(duration, interval));

void EnemyAOEShooter::DoSpawnBullet() {
    if (EnemyBullet* shot = Throw(kAreaAimLift)) shot->SetParam(duration, interval);
}

void EnemyAOEShooter::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, true, true);
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    // Reached only by survivors.
    if (hit.curDot) OnGetDot(hit.curDot);
    hurtFreezeTime = hit.hurtFreezeTime;
}

}  // namespace mortwake
