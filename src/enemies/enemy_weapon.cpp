/*
 * Switches a weapon between two opposite setups: Hold makes it a kinematic, closed trigger in the
 * carrier's hand, and Recycle turns it into a falling solid body that a timed routine then
 * destroys.
 */
#include "enemies/enemy_weapon.h"

#include "enemies/enemy_attack_trigger.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(EnemyWeapon, Component, FIELDS(attackTrigger, rigidbody, damage, attackRadius, moveActionID, attackActionID));

namespace {

// Each object has a layer of its own, so the whole tree is walked; setting the root alone would
// leave child colliders on the old layer.
void SetLayerDeep(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) SetLayerDeep(*child, layer);
}

}  // namespace

void EnemyWeapon::Hold() {
    SetLayerDeep(Owner(), kEnemyAttackLayer);
    if (EnemyAttackTrigger* trigger = attackTrigger.TryGet()) {
        if (Collider* box = trigger->collider.TryGet()) {
            box->isTrigger = true;
            box->SetEnabled(false);
        }
    }
    if (RigidBody* body = rigidbody.TryGet()) {
        body->isKinematic = true;
        body->useGravity = false;
    }
}

void EnemyWeapon::Recycle() {
    if (EnemyAttackTrigger* trigger = attackTrigger.TryGet()) {
        if (Collider* box = trigger->collider.TryGet()) {
            box->isTrigger = false;
            box->SetEnabled(true);
        }
    }
    if (RigidBody* body = rigidbody.TryGet()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    SetLayerDeep(Owner(), kDeadBodyLayer);
    // Detached with its world place kept, the weapon no longer moves or hides with its carrier.
    // The active check below therefore depends on the weapon's own state alone.
    Owner().SetParent(nullptr, true);
    if (Owner().ActiveInHierarchy()) StartRoutine(DelayRecycle(kDropSeconds));
}

Routine EnemyWeapon::DelayRecycle(float delay) {
    co_await Seconds(delay);
    GetWorld().Destroy(Owner());
    Owner().SetActive(false);
}

}  // namespace mortwake
