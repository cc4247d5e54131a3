/*
 * Keeps a list of animators and, in the animation phase, ticks them in list order. They share one
 * delta read before the loop, and each tick runs in its own fault guard labelled with the owner's
 * path.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/fault.h"
#include "engine/scene/time.h"

namespace mortwake {

void AnimatorSystem::Run(Phase phase) {
    if (phase != Phase::Animation) return;
    const float delta = Time::Delta();
    // By index: an animator's events may enable or disable others.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* animator = animators_[i];
        fault::Guard(animator->Owner().Path(), [&] { animator->Tick(delta); });
    }
}

void AnimatorSystem::Add(Animator& animator) {
    // A second Add of the same animator changes nothing, so it keeps its place and gets one tick a
    // frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(animators_, &animator);
}

}  // namespace mortwake
