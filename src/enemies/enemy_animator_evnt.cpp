/*
 * Registers a component whose described event methods are empty, so calls end there.
 */
#include "enemies/enemy_animator_evnt.h"

#include "enemies/base_enemy.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyAnimatorEvnt, Component, FIELDS(enemy), METHODS(OnStateActionEnd, EnableAttackBox, DisAbleAttackBox));

}  // namespace mortwake
