#include "enemies/enemy_bomber.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyBomber, BaseEnemy, METHODS(DoBomb));

void EnemyBomber::DoBomb() {
    ++bursts_;
}

}  // namespace mortwake
