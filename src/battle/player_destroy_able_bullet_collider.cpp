/*
 * Passes shots on to the referenced projectile and answers damage queries from its hit points;
 * without a projectile, hits are dropped and the answers are false and 0.
 */
#include "battle/player_destroy_able_bullet_collider.h"

#include "battle/player_destroy_able_bullet.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerDestroyAbleBulletCollider, Component, FIELDS(bullet));

void PlayerDestroyAbleBulletCollider::OnHit(const DamageInfo& info) {
    if (PlayerDestroyAbleBullet* own = bullet.TryGet()) own->OnHit(info);
}

bool PlayerDestroyAbleBulletCollider::CanKill(float damage, IPlayerHitAble&) const {
    PlayerDestroyAbleBullet* own = bullet.TryGet();
    // Equal damage counts as a kill, matching the projectile's own end at 0 hp.
    return own && damage >= own->hp;
}

float PlayerDestroyAbleBulletCollider::GetMaxHp() const {
    PlayerDestroyAbleBullet* own = bullet.TryGet();
    return own ? own->maxHp : 0;
}

}  // namespace mortwake
