/*
 * Throws a grenade and bursts it when its fuse ends or when it touches something on the enemy
 * layer. Activate resets and arms it, and both triggers meet in Blast, which deals the damage
 * before starting the effects and the closing Suicide routine.
 */
#include "stage/grenade_prop.h"

#include "app/scene_constants.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(GrenadeProp, BlastProp, FIELDS(ShakeArgs));

void GrenadeProp::Activate(const Vec3& direction) {
    (void)direction;
    // Must precede the arming below, since Init clears isDelay.
    Init();
    if (RigidBody* body = body_.TryGet()) body->isKinematic = false;
    if (BoxCollider* box = box_.TryGet()) box->SetEnabled(true);
    Owner().SetActive(true);
    Throw();
    haveBoom = false;
    isDelay = true;
}

void GrenadeProp::OnWork() {
    if (!FuseRunsOut()) return;
    Blast();
}

void GrenadeProp::OnContact(const SceneObject& other) {
    if (haveBoom || other.Layer() != PhysicsLayer::ENEMY) return;
    // Stops the fuse, so OnWork cannot set off a second blast later.
    isDelay = false;
    if (BoxCollider* box = box_.TryGet()) box->SetEnabled(false);
    Blast();
}

void GrenadeProp::Blast() {
    Explode(BlastDot());
    Boom();
    PlayBlastSound();
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->OnShake(ShakeArgs);
    StartRoutine(Suicide());
}

}  // namespace mortwake
