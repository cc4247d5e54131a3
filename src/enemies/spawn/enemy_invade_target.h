#pragma once

#include "battle/i_enemy_hit_able.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The fixed place an invading spawn point's enemies go for: it never dies, never wakes anyone and takes no harm,
/// so they stay busy there until something else draws them away.
class EnemyInvadeTarget : public Component, public IEnemyHitAble {
public:
    void OnHit(int damage, PlayerHurtType type, const Vec3& position, HurtEffect effect) override;
    // TODO: the rest of the target's answers (disturb radius -1, its own transform, never dead, no dots, max HP 0)
    // once the enemies' target interface has them.
};

}  // namespace mortwake
