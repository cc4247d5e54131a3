#include "enemies/enemy_slow.h"

#include "enemies/enemy_state.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(EnemySlow, BaseEnemy, FIELDS(dotDuration, dotInterval));

void EnemySlow::OnHit(const DamageInfo& hit) {
    if (IsDead()) return;
    ApplyPlainHit(hit, true, true);
    if (hit.curDot) OnGetDot(hit.curDot);
    // The flinch comes before the death test and judges by the previous hit's freeze time.
    const bool burning = hit.curDot && hit.curDot->dotType == DotType::BURNING;
    if (State() != STUN_STATE && !burning && State()) State()->OnHit(*this);
    if (hp <= 0) {
        OnDead(false);
        return;
    }
    hurtFreezeTime = hit.hurtFreezeTime;
}

std::shared_ptr<PlayerDot> EnemySlow::GetDot() {
    return std::make_shared<PlayerDot>(damage, dotInterval, dotDuration, DotType::SLOW, false);
}

}  // namespace mortwake
