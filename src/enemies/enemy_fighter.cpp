#include "enemies/enemy_fighter.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyFighter, BaseEnemy);

void EnemyFighter::OnShieldBroken() {
    shieldBroken_ = true;
}

}  // namespace mortwake
