/*
 * Init puts the object at the start of the curve and switches the trap off. OnFrame then moves it
 * along by game time until Arrive ends the flight and switches the trap on.
 */
#include "enemies/bezier_move.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(BezierMove, Component, FIELDS(bezierTime, animator, trapCollider, effect));

void BezierMove::Init(const ThreePointBezier& curve) {
    curve_ = curve;
    elapsed_ = 0;
    isStart = true;
    Owner().SetPosition(curve.p1);
    if (Animator* clip = animator.TryGet()) {
        clip->SetEnabled(true);
        clip->Play("BOSS1JIAZI");
    }
    // A trap in flight catches nobody.
    if (Collider* volume = trapCollider.TryGet()) {
        // The effect is touched only together with a trap volume; without a trapCollider it keeps
        // its state.
        volume->SetEnabled(false);
        if (SceneObject* shown = effect.TryGet()) shown->SetActive(false);
    }
}

void BezierMove::Arrive() {
    isStart = false;
    if (Animator* clip = animator.TryGet()) clip->SetEnabled(false);
    if (Collider* volume = trapCollider.TryGet()) {
        volume->SetEnabled(true);
        if (SceneObject* shown = effect.TryGet()) shown->SetActive(true);
    }
}

void BezierMove::OnFrame() {
    if (!isStart) return;
    const float dt = Time::Delta();
    // A frame without game time must stop here, since the velocity below divides by dt.
    if (dt <= 0) return;
    elapsed_ += dt;
    // With a bezierTime of 2, 0.5 seconds in flight give t = 0.25; a bezierTime of zero or less
    // lands on the first step.
    const float t = bezierTime > 0 ? std::min(elapsed_ / bezierTime, 1.0f) : 1.0f;
    const Vec3 from = Owner().Position();
    const Vec3 to = curve_.GetPointAtTime(t);
    Owner().SetPosition(to);
    if (RigidBody* body = Owner().GetComponent<RigidBody>()) body->SetVelocity((to - from) / dt);
    if (t >= 1) Arrive();
}

}  // namespace mortwake
