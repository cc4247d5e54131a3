/*
 * Passes this object's box, looked up on first need, to the current lock scene's check; without a
 * scene or a box the answer is false.
 */
#include "stage/key_trigger_flag.h"

#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "stage/key_lock_scenes.h"

namespace mortwake {

DESCRIBE(KeyTriggerFlag, Component, FIELDS(box));

bool KeyTriggerFlag::IsStay() {
    if (!box) box = Owner().GetComponent<BoxCollider>();
    KeyLockScenes* scene = KeyLockScenes::Instance();
    return scene && box && scene->CheckStay(*box);
}

}  // namespace mortwake
