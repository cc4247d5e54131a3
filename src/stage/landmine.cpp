/*
 * Bursts once per use, either when an object on the enemy layer touches it or when the timer
 * reaches Delay. Both ways meet in SetOff, where haveBoom lets just the first through; Activate
 * clears that flag for the next use.
 */
#include "stage/landmine.h"

#include "app/scene_constants.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(LANDMINE, BlastProp);

void LANDMINE::Activate(const Vec3& direction) {
    (void)direction;
    Init();
    Owner().SetLocalRotation(Quat{});
    Owner().SetActive(true);
    haveBoom = false;
    isDelay = true;
}

void LANDMINE::OnWork() {
    if (!isDelay) return;
    // The frame that reaches Delay still returns; the burst comes on the next call.
    if (delay < Delay) {
        delay += Time::Delta();
        return;
    }
    SetOff(false);
}

void LANDMINE::OnContact(const SceneObject& other) {
    if (other.Layer() == PhysicsLayer::ENEMY) SetOff(true);
}

void LANDMINE::SetOff(bool byContact) {
    (void)byContact;
    // Once a use: every further enemy part in the volume would burst it again.
    if (haveBoom) return;
    haveBoom = true;
    isDelay = false;
    Explode(nullptr);
    PlayBlastSound();
    StartRoutine(Suicide());
}

}  // namespace mortwake
