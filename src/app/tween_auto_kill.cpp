/*
 * Ties a tween animation to the active state of its object: waking looks the animation up once,
 * enabling restarts it, disabling pauses it, and without one nothing happens.
 */
#include "app/tween_auto_kill.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween_animation.h"

namespace mortwake {

DESCRIBE(TweenAutoKill, Component, FIELDS(animtion));

void TweenAutoKill::OnWake() {
    animtion = Ref<TweenAnimation>(Owner().GetComponent<TweenAnimation>());
}

void TweenAutoKill::OnEnable() {
    if (TweenAnimation* animation = animtion.TryGet()) animation->Restart();
}

void TweenAutoKill::OnDisable() {
    if (TweenAnimation* animation = animtion.TryGet()) animation->Pause();
}

}  // namespace mortwake
