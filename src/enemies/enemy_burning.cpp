/*
 * Takes a hit's direct damage first, then its lasting damage, then checks for death, and builds
 * each burn from the current damage: 50 at 0.1 gives 5 a tick.
 */
#include "enemies/enemy_burning.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemyBurning, BaseEnemy, FIELDS(damagePercent, dotInterval, dotDuration));

void EnemyBurning::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, true, true);
    if (hit.curDot) OnGetDot(hit.curDot);
    if (hp <= 0) OnDead(false);
}

std::shared_ptr<PlayerDot> EnemyBurning::GetDot() {
    return std::make_shared<PlayerDot>(damage * damagePercent, dotInterval, dotDuration, DotType::BURNING, false);
}

}  // namespace mortwake
