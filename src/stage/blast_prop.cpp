/*
 * Gives bursting props their shared flight, contact, stop and end. Throw sends the prop along a
 * three-point curve, and a contact that is not passed through stops it and calls OnContact for the
 * derived class. Boom marks the prop as burst and holds it still, and Suicide shows the burst,
 * waits, then hides the object and restores its look for the next use. Components are looked up
 * once in OnWake, and each use allows for one that is absent.
 */
#include "stage/blast_prop.h"

#include "app/game_audio_manager.h"
#include "app/scene_constants.h"
#include "app/three_point_bezier.h"
#include "battle/player.h"
#include "enemies/bezier_move.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/looping_motion.h"
#include "engine/scene/scene_object.h"
#include "stage/test_grende.h"

namespace mortwake {

DESCRIBE(BlastProp, GameProp, FIELDS(GrenadeBody, ExplodeParticle, audioClip));

namespace {
/// Designer values of the arc when the player has no preview to shape it.
constexpr float kDefaultThrowRange = 10;
constexpr float kDefaultThrowHeight = 3;

/// Invisible volumes a flight passes through: the player, other thrown props, event, pick-up, stage and spawn
/// volumes.
bool PassesThrough(int layer) {
    switch (layer) {
        case PhysicsLayer::PLAYER:
        case PhysicsLayer::ThrownProp:
        case PhysicsLayer::EVENT_TRIGGER:
        case PhysicsLayer::PROP:
        case PhysicsLayer::ProcessNode:
        case PhysicsLayer::TRIGGERS: return true;
        default: return false;
    }
}
}  // namespace

void BlastProp::OnWake() {
    body_ = Owner().GetComponent<RigidBody>();
    box_ = Owner().GetComponent<BoxCollider>();
    move_ = Owner().GetComponent<BezierMove>();
    tumble_ = Owner().GetComponent<LoopingMotion>();
}

// Puts the model on show and the burst out of sight, whatever state the last use left them in.
void BlastProp::Init() {
    GameProp::Init();
    if (SceneObject* model = GrenadeBody.TryGet()) model->SetActive(true);
    if (ParticleSystem* burst = ExplodeParticle.TryGet()) burst->Owner().SetActive(false);
}

void BlastProp::Throw() {
    Player* player = BattlePlayer();
    float range = kDefaultThrowRange, height = kDefaultThrowHeight;
    Vec3 forward = Owner().Forward();
    if (player) {
        forward = player->Owner().Forward();
        if (TestGrende* preview = player->testGrende.TryGet()) {
            range = preview->trapRange;
            height = preview->height;
        }
    }
    // The control point lies above the midpoint. With a level forward, range 10 and height 3, the
    // target is 10 ahead at the start's height and the control point is 5 ahead and 3 up.
    const Vec3 start = Owner().Position();
    const Vec3 target = start + forward * range;
    const Vec3 control = (start + target) * 0.5f + Vec3(0, 1, 0) * height;
    if (BezierMove* move = move_.TryGet()) move->Init({start, control, target});
    if (LoopingMotion* tumble = tumble_.TryGet()) tumble->Play();
}

void BlastProp::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    if (PassesThrough(object.Layer())) return;
    // The flight ends before OnContact runs, so an override finds the prop already stopped and can
    // call Boom, whose second StopFlight changes nothing.
    StopFlight();
    OnContact(object);
}

void BlastProp::StopFlight() {
    if (BezierMove* move = move_.TryGet()) move->isStart = false;
    if (LoopingMotion* tumble = tumble_.TryGet()) tumble->Pause();
}

// The rotation is reset so that the burst does not take on the angle of the tumble. With pin false
// the body keeps its velocity and stays subject to physics; only the curve flight and the tumble
// end.
void BlastProp::Boom(bool pin) {
    haveBoom = true;
    Owner().SetRotation(Quat{});
    if (pin) {
        if (RigidBody* body = body_.TryGet()) {
            body->SetVelocity(Vec3(0));
            body->isKinematic = true;
        }
    }
    StopFlight();
}

void BlastProp::PlayBlastSound() {
    if (!audioClip) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySoundInGame(audioClip, false, false);
}

float BlastProp::EndWait() const {
    const ParticleSystem* burst = ExplodeParticle.TryGet();
    return burst ? burst->Duration() : 0;
}

Routine BlastProp::Suicide() {
    if (SceneObject* model = GrenadeBody.TryGet()) model->SetActive(false);
    if (ParticleSystem* burst = ExplodeParticle.TryGet()) {
        burst->Owner().SetActive(true);
        burst->Play();
    }
    OnSuicide();
    // Read after OnSuicide, so an override of EndWait can depend on what that hook has set up.
    // With no burst the base version gives 0.
    const float wait = EndWait();
    co_await Seconds(wait);
    // The object is hidden first, so the model does not flash back into view when it is switched
    // on again. Both references are fetched anew because they may have died during the wait.
    Owner().SetActive(false);
    if (SceneObject* model = GrenadeBody.TryGet()) model->SetActive(true);
    if (ParticleSystem* burst = ExplodeParticle.TryGet()) burst->Owner().SetActive(false);
}

}  // namespace mortwake
