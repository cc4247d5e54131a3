/*
 * Ends an armed projectile when it touches an object on the player's layer, after striking at most
 * one component there.
 */
#include "battle/player_destroy_able_bullet_trigger.h"

#include "battle/i_enemy_hit_able.h"
#include "battle/player_destroy_able_bullet.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake {

DESCRIBE(PlayerDestroyAbleBulletTrigger, Component, FIELDS(bullet));

void PlayerDestroyAbleBulletTrigger::OnTriggerEnter(Collider& other) {
    PlayerDestroyAbleBullet* own = bullet.TryGet();
    if (!own || !own->canStart || other.Owner().Layer() != kPlayerLayer) return;
    for (const auto& component : other.Owner().Components()) {
        if (auto* struck = dynamic_cast<IEnemyHitAble*>(component.get())) {
            struck->OnHit(1, PlayerHurtType::Normal, Owner().Position(), HurtEffect::NONE);
            if (onTriggerCallback) onTriggerCallback();
            break;
        }
    }
    // Outside the loop, so the projectile ends even if the object has nothing to strike;
    // onTriggerCallback is then not called.
    own->DoDestroy();
}

}  // namespace mortwake
