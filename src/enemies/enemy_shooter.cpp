/*
 * Decides whether a throw is possible and launches a projectile at the spot where the target
 * stands at that moment. DoSpawnBullet fixes the lift; Throw does the work and returns nullptr
 * whenever a piece it needs is missing.
 */
#include "enemies/enemy_shooter.h"

#include <cmath>

#include "battle/i_enemy_hit_able.h"
#include "enemies/enemy_bullet.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace mortwake {

DESCRIBE(EnemyShooter, BaseEnemy, FIELDS(bulletSpawn, bullet), METHODS(DoSpawnBullet));

bool EnemyShooter::CanAttack() {
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at) return false;
    // Both sides are squared, so no root is needed: a radius of 8 compares as 64.
    return SqrtDistancesToTarget() < attackRadius * attackRadius &&
           std::abs(Owner().Position().y - at->Position().y) <= kMaxReachHeight && !RaycastWall();
}

EnemyBullet* EnemyShooter::Throw(float lift) {
    // The target may be gone by the clip's key frame (sniper mode takes the player away): then no throw.
    IEnemyHitAble* aim = Target();
    SceneObject* at = aim ? aim->GetTransform() : nullptr;
    if (!at || bullet.empty()) return nullptr;
    const SceneObject* from = bulletSpawn ? bulletSpawn.TryGet() : &Owner();
    SceneObject* made = Instantiate(bullet);
    EnemyBullet* shot = made ? made->GetComponent<EnemyBullet>() : nullptr;
    if (!shot) return nullptr;
    made->SetPose(from->Position(), from->Rotation());
    // Init gets a point, not the target itself: feet at height 2 with a lift of 1.5 give 3.5.
    return &shot->Init(damage, at->Position() + Vec3(0, lift, 0));
}

void EnemyShooter::DoSpawnBullet() {
    Throw(kAimLift);
}

}  // namespace mortwake
