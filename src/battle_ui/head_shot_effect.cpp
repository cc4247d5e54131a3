/*
 * Holds a mark on a fixed world point: Init restarts its timer and entrance, then OnAfterFrame
 * re-anchors it until the time runs out.
 */
#include "battle_ui/head_shot_effect.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace mortwake {

DESCRIBE(HeadShotEffect, UIWorldFollower, FIELDS(fadeTime, headShotAnim));

void HeadShotEffect::Init(Vec3 head) {
    target = {};
    worldPos = head;
    time_ = fadeTime;
    Follow();
    SceneObject& mark = Owner();
    mark.SetActive(true);
    if (Animator* animator = headShotAnim.TryGet()) {
        animator->Play(kState);
        return;
    }
    Tween::KillTweensOf(mark);
    mark.SetLocalScale(Vec3(kPopScale));
    Tween::Scale(&mark, 1, kPopSeconds);
}

void HeadShotEffect::OnAfterFrame() {
    Follow();
    // Tested before subtracting, so the mark hides on the frame after time_ reaches zero or less,
    // not on that same frame.
    if (time_ > 0) {
        time_ -= Time::Delta();
        return;
    }
    Owner().SetActive(false);
}

}  // namespace mortwake
