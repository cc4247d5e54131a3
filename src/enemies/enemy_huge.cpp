#include "enemies/enemy_huge.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyHuge, BaseEnemy);

void EnemyHuge::OnKeyPointBreaked(HugeEnemySpecialCollider&) {
    ++brokenPoints_;
}

}  // namespace mortwake
