#include "enemies/enemy_bullet.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyBullet, Component, FIELDS(canBeAttack, AttackNum));

void EnemyBullet::HurtThis() {
    if (curAttackNum > 0 && --curAttackNum > 0) return;
    Explode();
}

void EnemyBullet::Explode() {
    // TODO: the explosion routine; until then a projectile shot down is simply gone.
    Destroy(Owner());
}

}  // namespace mortwake
