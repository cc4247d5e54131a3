/*
 * Drives a lower pin that the key pushes up, and decides when it is set. Each frame the pin falls,
 * is snapped onto the key, is kept from dropping below its start, and then has its hold time
 * counted. The triggers supply the contact state for this: the key layer controls falling, the
 * zone layer isTriggerTouch. Init must record the start position before Show uses it.
 */
#include "stage/key_lock_core_buttom.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "stage/key_lock_core.h"
#include "stage/key_trigger_flag.h"

namespace mortwake {

DESCRIBE(KeyLockCoreButtom, Component,
         FIELDS(curTransform, curCollider, initPos, isUseGivity, isSuccess, flagTrigger, keyLockCore, isTriggerTouch));

void KeyLockCoreButtom::OnWake() {
    if (!curTransform) curTransform = &Owner();
    if (!curCollider) curCollider = Owner().GetComponent<BoxCollider>();
}

void KeyLockCoreButtom::Init() {
    initPos = Owner().Position();
    isUseGivity = true;
    isSuccess = false;
}

void KeyLockCoreButtom::Show() {
    Owner().SetActive(true);
    Vec3 scale = Owner().LocalScale();
    // Each lock gets new pin lengths, so the tilt needed differs from pin to pin.
    scale.z = Random::Shared().Range(1.0f, kMaxLength);
    Owner().SetLocalScale(scale);
    Owner().SetPosition(initPos);
    isUseGivity = true;
    isSuccess = false;
    isTriggerTouch = false;
    holdTime_ = 0;
}

void KeyLockCoreButtom::Hide() {
    Owner().SetActive(false);
}

void KeyLockCoreButtom::OnFrame() {
    if (isSuccess) return;
    const float dt = Time::UnscaledDelta();
    SceneObject& pin = *curTransform;
    if (isUseGivity) pin.SetPosition(pin.Position() - Vec3(0, kFallSpeed * dt, 0));
    RaycastHit hit;
    if (Physics::Raycast(pin.Position(), {0, -1, 0}, hit, kReach, 1u << kKeyLayer)) {
        // The collider size is unscaled, so the random length has to be multiplied in: size 2 at
        // scale 1.5 gives a half of 1.5, and a key surface at y 3 puts the centre at 4.5.
        const float half = curCollider ? curCollider->size.z * pin.LocalScale().z * 0.5f : 0;
        pin.SetPosition(hit.point + Vec3(0, half, 0));
    }
    // This is what holds up a pin with no key beneath it, as falling goes on each frame.
    if (pin.Position().y < initPos.y) pin.SetPosition(initPos);
    KeyTriggerFlag* flag = flagTrigger.TryGet();
    if (flag && flag->IsStay() && isTriggerTouch) {
        holdTime_ += dt;
        if (holdTime_ >= kHoldSeconds) SetSuccess();
    } else {
        // The hold must be unbroken: 0.6 s in the band, a slip, then 0.6 s more does not set the
        // pin.
        holdTime_ = 0;
    }
}

void KeyLockCoreButtom::SetSuccess() {
    if (isSuccess) return;
    if (KeyLockCore* upper = keyLockCore.TryGet()) upper->SetSuccess(true);
    isUseGivity = false;
    // Has to be true before the callback runs, because KeyLockScenes::SetSuccess asks every active
    // pin whether it is set, this one included.
    isSuccess = true;
    if (successAction_) successAction_();
}

void KeyLockCoreButtom::OnTriggerEnter(Collider& other) {
    if (isSuccess) return;
    const int layer = other.Owner().Layer();
    if (layer == kKeyLayer) isUseGivity = false;
    if (layer == kZoneLayer) {
        isTriggerTouch = true;
        log::Debug("TriggerEnter");
    }
}

void KeyLockCoreButtom::OnTriggerStay(Collider& other) {
    if (isSuccess) return;
    const int layer = other.Owner().Layer();
    if (layer == kKeyLayer) isUseGivity = false;
    if (layer == kZoneLayer) {
        isUseGivity = false;
        isTriggerTouch = true;
    }
}

void KeyLockCoreButtom::OnTriggerExit(Collider& other) {
    if (isSuccess) return;
    const int layer = other.Owner().Layer();
    if (layer == kKeyLayer) isUseGivity = true;
    if (layer == kZoneLayer) isTriggerTouch = false;
}

}  // namespace mortwake
