/*
 * Pulls a rig's left hand towards a target object after each frame and offers a few manual probes
 * beside it. Pointer events log the touch count, and two callable methods step the camera's
 * smoothing. The object references it uses are resolved at the moment of use, and an empty one
 * turns that step into a no-op.
 */
#include "app/tools/test.h"

#include "battle/tps_simple_camera_script.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(Test, Component, FIELDS(speed, array, handIKTarget, animator, cameraScript, agent, isFind),
         METHODS(TestMessage, AddRSmooth, ReduceRSmooth));

unsigned Test::Wants() const {
    return pointer::kDown | pointer::kUp | pointer::kExit;
}

// The goal is set anew on each call from the target's present position and rotation, so the hand
// follows a target that moves.
void Test::OnAfterFrame() {
    SceneObject* target = handIKTarget.TryGet();
    if (!target) return;
    // The animator is the solver: taken on first use from this object.
    if (!animator) animator = Ref<Animator>(GetComponent<Animator>());
    Animator* rig = animator.TryGet();
    if (!rig) return;
    const int hand = rig->GetRig().HumanBoneIndex(HumanBone::LeftHand);
    // A rig without a left-hand bone gets no goal.
    if (hand < 0) return;
    rig->SetGoal(
        hand,
        {.position = target->Position(), .rotation = target->Rotation(), .positionWeight = 1, .rotationWeight = 1});
}

void Test::LogTouches() const {
    log::Info("FingerID = {}", Input::TouchCount());
}

void Test::OnPointerDown(const PointerEvent&) {
    LogTouches();
}

void Test::OnPointerUp(const PointerEvent&) {
    LogTouches();
}

void Test::OnPointerExit(const PointerEvent&) {
    LogTouches();
}

void Test::TestMessage() {
    log::Info("{}", Owner().Name());
}

void Test::AddRSmooth() {
    if (TPSSimpleCameraScript* camera = cameraScript.TryGet()) camera->rSmooth += 1;
}

void Test::ReduceRSmooth() {
    if (TPSSimpleCameraScript* camera = cameraScript.TryGet()) camera->rSmooth -= 1;
}

}  // namespace mortwake
