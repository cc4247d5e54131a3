/*
 * Moves an upper pin so that it sits on top of the lower pin. Each frame it may fall a little,
 * then rays look for the lower pin's layer and snap it into place; the trigger callbacks switch
 * the falling off during contact. Once SetSuccess(true) is called, frames and triggers are ignored
 * until the next enable.
 */
#include "stage/key_lock_core.h"

#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(KeyLockCore, Component, FIELDS(curTransform, curCollider, initpos, isUseGravity, isSuccess));

void KeyLockCore::OnWake() {
    if (!curTransform) curTransform = &Owner();
    if (!curCollider) curCollider = Owner().GetComponent<BoxCollider>();
}

void KeyLockCore::OnEnable() {
    // Each lock starts with its upper pins back where they were made.
    if (!placed_) {
        // Taken on the first enable only; later the pin may stand wherever the last lock left it.
        initpos = Owner().Position();
        placed_ = true;
    }
    Owner().SetPosition(initpos);
    isSuccess = false;
    isUseGravity = true;
}

void KeyLockCore::OnFrame() {
    if (isSuccess) return;
    SceneObject& pin = *curTransform;
    if (isUseGravity) pin.SetPosition(pin.Position() - Vec3(0, kFallSpeed * Time::UnscaledDelta(), 0));
    const float half = curCollider ? curCollider->size.z * 0.5f : 0;
    RaycastHit hit;
    const uint32_t mask = 1u << kLowerPinLayer;
    // The upward ray runs only when the downward one finds nothing, for a pin that has sunk too
    // low. A hit at y 2 with a half height of 0.5 puts the centre at 2.5.
    if (Physics::Raycast(pin.Position(), {0, -1, 0}, hit, kReach, mask) ||
        Physics::Raycast(pin.Position(), {0, 1, 0}, hit, kReach, mask)) {
        pin.SetPosition(hit.point + Vec3(0, half, 0));
    }
}

void KeyLockCore::OnTriggerEnter(Collider& other) {
    if (!isSuccess && other.Owner().Layer() == kLowerPinLayer) isUseGravity = false;
}

void KeyLockCore::OnTriggerStay(Collider& other) {
    if (!isSuccess && other.Owner().Layer() == kLowerPinLayer) isUseGravity = false;
}

void KeyLockCore::OnTriggerExit(Collider& other) {
    if (!isSuccess && other.Owner().Layer() == kLowerPinLayer) isUseGravity = true;
}

}  // namespace mortwake
