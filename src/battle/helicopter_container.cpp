/*
 * Flies the player's helicopter around a looping spline and halts it at marked nodes. Each frame
 * eases the rotation first, then, unless halted, advances the route parameter, places the craft
 * and checks for a crossed node, whose mark can stop it. A hit only triggers the shake animation;
 * the animator's listeners report its end back here, and that restarts the flight.
 */
#include "battle/helicopter_container.h"

#include <algorithm>

#include "app/game_audio_manager.h"
#include "battle/action_listener.h"
#include "engine/anim/animator.h"
#include "engine/anim/spline_path.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(HelicopterContainer, PlayerContainer, FIELDS(shakeAnimator, bossAttackPos01, bossAttackPos02, wuYaAttackPos),
         METHODS(StartLater));

void HelicopterContainer::OnWake() {
    BindShakeListeners();
}

void HelicopterContainer::BindShakeListeners() {
    Animator* shaker = shakeAnimator.TryGet();
    if (!shaker) return;
    for (const auto& behaviour : shaker->Behaviours()) {
        if (auto* listener = dynamic_cast<ActionListener*>(behaviour.get())) listener->SetListener(this);
    }
}

void HelicopterContainer::OnDisable() {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->CloseHeliSound();
}

void HelicopterContainer::Init(SplinePath* route) {
    PlayerContainer::Init(route);
    BindShakeListeners();  // the animator may have woken after this component
    passedTime = 0;
    curNode = curNodeIndex;
    nextNode = nextNodeIndex;
    // The first node's mark decides whether the flight starts at once; without a route the mark
    // counts as 0.
    distanceType = static_cast<DistanceType>(route ? route->MarkAt(0) : 0);
    if (distanceType == DistanceType::Moving) DoStart(true);
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlayerHeliSound();
}

void HelicopterContainer::DoStart(bool start) {
    PlayerContainer::DoStart(start);
    if (start) distanceType = DistanceType::Moving;
}

bool HelicopterContainer::AcrossNode(float param) {
    if (!PlayerContainer::AcrossNode(param)) return false;
    curNode = curNodeIndex;
    nextNode = nextNodeIndex;
    SplinePath* route = spline.TryGet();
    distanceType = static_cast<DistanceType>(route ? route->MarkAt(curNode) : 0);
    // The mark stays in distanceType even when ignorPointMoveType keeps the craft flying.
    if (distanceType != DistanceType::Moving && !ignorPointMoveType) DoStart(false);
    return true;
}

void HelicopterContainer::OnFrame() {
    const Spline* route = Route();
    if (!route || route->Nodes().empty()) return;
    const float dt = Time::Delta();
    RunDownBurnOverlay(dt);  // its effects never run down, but a burn's overlay must still go
    // Turning between the two nodes runs also while halted.
    const float from = NodeParameter(curNode);
    // Node 0 as the next node closes the loop, so the segment ends at 1. From 0.75, a parameter of
    // 0.9 gives t = 0.15 / 0.25 = 0.6.
    const float to = nextNode == 0 ? 1.0f : NodeParameter(nextNode);
    const float segment = to - from;
    const float t = segment > 0 ? math::Clamp01((clampedParam - from) / segment) : 0.0f;
    const Quat wanted = math::Slerp(route->RotationAt(from), route->RotationAt(NodeParameter(nextNode)), t);
    // The clamp stops a long frame from overshooting: 0.02 s turns 6% of the way, 0.5 s exactly
    // all of it.
    Owner().SetRotation(math::Slerp(Owner().Rotation(), wanted, math::Clamp01(kTurnEase * dt)));
    if (!canStart) return;
    curSpeed = math::Lerp(curSpeed, speed, math::Clamp01(kSpeedEase * dt));
    passedTime += dt * curSpeed;
    // Keeps the fraction, so 2.3 laps become 0.3 while passedTime goes on growing.
    clampedParam = passedTime - std::floor(passedTime);
    PlaceAt(clampedParam, false);
    AcrossNode(clampedParam);
}

void HelicopterContainer::HurtShake(const char* trigger) {
    distanceType = DistanceType::Moving;
    if (Animator* shaker = shakeAnimator.TryGet()) shaker->SetTrigger(trigger);
}

void HelicopterContainer::OnHurtStart1() {
    HurtShake("OnShake1");
}

void HelicopterContainer::OnHurtStart2() {
    HurtShake("OnShake2");
}

void HelicopterContainer::OnActionEnd(StateKey key) {
    // Calls the base directly, as HurtShake has already set distanceType to Moving.
    if (key == StateKey::SPECIAL) PlayerContainer::DoStart(true);
}

void HelicopterContainer::StartLater() {
    StartRoutine(StartAfterDelay());
}

Routine HelicopterContainer::StartAfterDelay() {
    co_await Seconds(kStartDelay);
    PlayerContainer::DoStart(true);
}

}  // namespace mortwake
