/*
 * Passes a trigger entry on to the stored callback and ignores it while none is set.
 */
#include "enemies/spawn/enemy_spawn_trigger.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemySpawnTrigger, Component);

void EnemySpawnTrigger::OnTriggerEnter(Collider&) {
    if (onTrigger_) onTrigger_();
}

}  // namespace mortwake
