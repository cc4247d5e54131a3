/*
 * Opens and closes a weak point by switching its collider and its object together; a hit closes it
 * and passes the news to the boss found in Init.
 */
#include "enemies/huge_enemy_special_collider.h"

#include "enemies/enemy_huge.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(HugeEnemySpecialCollider, EnemyCollider, METHODS(DoEnable, DoDisable));

void HugeEnemySpecialCollider::Init(BaseEnemy& owner) {
    EnemyCollider::Init(owner);
    if (Collider* shape = collider.TryGet()) shape->SetEnabled(false);
    // Stays null for an owner of another type; a hit then just closes the point.
    hugeEnemy_ = dynamic_cast<EnemyHuge*>(&owner);
}

void HugeEnemySpecialCollider::OnHit(const DamageInfo&) {
    // Closed before the boss hears of it, so that a boss reopening this point in reply is not
    // undone.
    DoDisable();
    if (EnemyHuge* boss = hugeEnemy_.TryGet()) boss->OnKeyPointBreaked(*this);
}

void HugeEnemySpecialCollider::DoEnable() {
    Owner().SetActive(true);
    if (Collider* shape = collider.TryGet()) shape->SetEnabled(true);
}

void HugeEnemySpecialCollider::DoDisable() {
    if (Collider* shape = collider.TryGet()) shape->SetEnabled(false);
    Owner().SetActive(false);
}

bool HugeEnemySpecialCollider::IsEnable() const {
    const Collider* shape = collider.TryGet();
    return shape && shape->Enabled();
}

}  // namespace mortwake
