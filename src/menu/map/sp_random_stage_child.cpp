/*
 * Sets the animation speed of a random stage's entrance picture on top of the shared highlight
 * handling.
 */
#include "menu/map/sp_random_stage_child.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SpRandomStageChild, SpStageChild, FIELDS(randImgAnim));

namespace {

constexpr float kChosenSpeed = 0.7f;

}  // namespace

void SpRandomStageChild::SetChoice(bool choice) {
    SpStageChild::SetChoice(choice);
    // `choice` is not consulted, so unchoosing leaves the same speed.
    if (Animator* animation = randImgAnim.TryGet()) animation->SetSpeed(kChosenSpeed);
}

}  // namespace mortwake
