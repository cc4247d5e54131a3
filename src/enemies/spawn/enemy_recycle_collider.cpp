#include "enemies/spawn/enemy_recycle_collider.h"

#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyRecycleCollider, Component);

void EnemyRecycleCollider::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != kEnemyLayer) return;
    // A dead enemy's OnDead returns at once, so a body part entering after the death does nothing.
    if (BaseEnemy* enemy = other.Owner().GetComponentInParent<BaseEnemy>()) enemy->OnDead(true);
}

}  // namespace mortwake
