/*
 * Turns the component's fields into one tween on its own object and keeps a Ref to it. OnEnable,
 * Play and Restart all lead to Begin, which records the first pose once and makes the tween. While
 * that Ref still finds a tween, Play resumes it instead of making another.
 */
#include "engine/scene/tween_animation.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
              InOutBounce);
DESCRIBE_ENUM(TweenAnimation::Kind, LocalMove, LocalRotate, Scale);
DESCRIBE(TweenAnimation, Component, FIELDS(kind, to, seconds, loops, yoyo, ease, autoPlay),
         METHODS(Play, Pause, Restart));

void TweenAnimation::OnEnable() {
    // `played_` is also set by Play and Restart, so enabling the object again later does not
    // autoplay a second time.
    if (autoPlay && !played_) Play();
}

void TweenAnimation::Play() {
    played_ = true;
    if (Tween* running = tween_.TryGet()) {
        running->Play();
        return;
    }
    Begin();
}

void TweenAnimation::Pause() {
    if (Tween* running = tween_.TryGet()) running->Pause();
}

void TweenAnimation::Restart() {
    played_ = true;
    if (Tween* running = tween_.TryGet()) running->Kill();
    // The tween reads its start when it begins, so the pose goes back first: for a move from 0 to
    // 5 restarted at 3, the new one runs from 0, not 3.
    if (hasRest_) {
        Owner().SetLocalPosition(restPosition_);
        Owner().SetLocalRotation(restRotation_);
        Owner().SetLocalScale(restScale_);
    }
    Begin();
}

bool TweenAnimation::IsPlaying() const {
    const Tween* running = tween_.TryGet();
    return running && !running->IsPaused();
}

void TweenAnimation::Begin() {
    SceneObject& object = Owner();
    if (!hasRest_) {
        restPosition_ = object.LocalPosition();
        restRotation_ = object.LocalRotation();
        restScale_ = object.LocalScale();
        hasRest_ = true;
    }
    Ref<SceneObject> target(&object);
    Tween* made = nullptr;
    switch (kind) {
        case Kind::LocalMove: made = &Tween::LocalMove(target, to, seconds); break;
        case Kind::LocalRotate: made = &Tween::LocalRotate(target, to, seconds); break;
        case Kind::Scale: made = &Tween::Scale(target, to, seconds); break;
    }
    // With `loops` 3 and `yoyo` set, it runs there, back and there again.
    made->SetEase(ease).SetLoops(loops, yoyo ? Tween::LoopType::Yoyo : Tween::LoopType::Restart);
    tween_ = Ref<Tween>(made);
}

}  // namespace mortwake
