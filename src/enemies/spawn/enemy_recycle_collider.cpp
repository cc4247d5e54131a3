#include "enemies/spawn/enemy_recycle_collider.h"

#include "enemies/base_enemy.h"
#include "enemies/enemy_collider.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(EnemyRecycleCollider, Component);

void EnemyRecycleCollider::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != kEnemyLayer) return;
    const EnemyCollider* part = other.Owner().GetComponent<EnemyCollider>();
    BaseEnemy* enemy = part ? part->Enemy() : nullptr;
    if (enemy && enemy->State() != BaseEnemy::DEAD_STATE) enemy->OnDead(true);
}

}  // namespace mortwake
