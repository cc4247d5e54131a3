/*
 * Ends the flight at the first trigger contact, whether or not that is a victim, and replaces the
 * base class's burst with a damage area on the ground. SetParam has to come before the landing,
 * because the contact passes its two times on to the new area.
 */
#include "enemies/enemy_bullet_aoe.h"

#include "battle/i_enemy_hit_able.h"
#include "enemies/enemy_dot_area.h"
#include "engine/core/describe.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyBulletAOE, EnemyBullet, FIELDS(dotArea, duration, interval));

void EnemyBulletAOE::SetParam(float areaDuration, float areaInterval) {
    duration = areaDuration;
    interval = areaInterval;
}

void EnemyBulletAOE::OnTriggerEnter(Collider& other) {
    if (IEnemyHitAble* victim = other.Owner().GetComponentInParent<IEnemyHitAble>())
        victim->OnHit(damage, PlayerHurtType::Normal, Owner().Position(), HurtEffect::NONE);
    constexpr int kWalkableMask = 1;
    NavHit ground;
    // With no template named, or no walkable surface within kFloorSearch, no area is left, but the
    // projectile still goes.
    if (!dotArea.empty() && Navigation::FindNearest(Owner().Position(), kFloorSearch, kWalkableMask, ground)) {
        if (SceneObject* area = Instantiate(dotArea)) {
            area->SetPose(ground.position, Owner().Rotation());
            if (auto* patch = area->GetComponent<EnemyDotArea>()) patch->Init(duration, interval);
        }
    }
    Owner().SetActive(false);
    GetWorld().Destroy(Owner());
}

}  // namespace mortwake
