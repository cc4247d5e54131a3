/*
 * Plays the configured state on the Animator of the same object, or logs an error when there is
 * none.
 */
#include "app/inhouse/drevo_animator.h"

#include "app/inhouse/drevo_log.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(DrevoAnimator, Component, FIELDS(anim, layer, time), METHODS(PlayAnim));

void DrevoAnimator::PlayAnim() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) {
        DrevoLog::Error("找不到动画控制器");
        return;
    }
    animator->Play(anim, layer, time);
    // A step of zero evaluates the new state now without moving time on.
    animator->Update(0);
}

}  // namespace mortwake
