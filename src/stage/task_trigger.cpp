/*
 * Turns contacts and hits on a level object into callbacks for the task that owns it. A COLLIDER
 * trigger passes on enter, stay and exit of its box, while a HITABLE one passes on hits through
 * the enter callback with a null collider. Init leaves it frozen with its volume off, and
 * OnActivate opens it. It does not complete itself: the receiver decides and calls OnComplete.
 */
#include "stage/task_trigger.h"

#include "app/game_audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/describe.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"

namespace mortwake {

DESCRIBE_ENUM(TaskTriggerType, COLLIDER, HITABLE);
DESCRIBE(TaskTrigger, Component,
         FIELDS(Endurance, Effect, DestroyEffect, CompleteAnimation, Type, enterAudioClip, State));

void TaskTrigger::Init(ContactCallback enter, ContactCallback stay, ContactCallback exit, TaskTriggerType type,
                       Action<> simulate) {
    Type = type;
    Owner().SetLayer(type == TaskTriggerType::COLLIDER ? kAreaLayer : kTargetLayer);
    State = ProcessState::Freezing;
    // Damage is taken from this copy, so Endurance keeps its set value and another Init starts
    // from full.
    endurance_ = static_cast<float>(Endurance);
    if (BoxCollider* box = Volume()) {
        box->isTrigger = true;
        box->SetEnabled(false);
    }
    triggerEnter_ = std::move(enter);
    triggerStay_ = std::move(stay);
    triggerExit_ = std::move(exit);
    simulateCallback_ = std::move(simulate);
}

void TaskTrigger::OnActivate() {
    State = ProcessState::Enable;
    // Must come before SetVolume, which does nothing while the object is inactive in the
    // hierarchy.
    Owner().SetActive(true);
    SetVolume(true);
    ShowEffect(true);
}

void TaskTrigger::OnPause(bool pause) {
    if (pause) {
        // Only an enabled trigger pauses, so a selected, frozen or completed one is not reopened
        // by the resume.
        if (State != ProcessState::Enable) return;
        State = ProcessState::Pause;
        SetVolume(false);
        ShowEffect(false);
    } else if (State == ProcessState::Pause) {
        OnActivate();
    }
}

// Leaves the volume and effect as they are, but the trigger now ignores hits and pauses, which
// both require Enable.
void TaskTrigger::OnSelect() {
    State = ProcessState::Active;
}

void TaskTrigger::OnFreeze() {
    State = ProcessState::Freezing;
    SetVolume(false);
    ShowEffect(false);
}

// With hide the whole object goes; without it the object stays in view and only its effect and box
// are switched off.
void TaskTrigger::OnComplete(bool hide) {
    State = ProcessState::Completed;
    if (!CompleteAnimation.empty()) {
        if (Animator* animator = Owner().GetComponent<Animator>()) animator->Play(CompleteAnimation);
    }
    if (hide) {
        Owner().SetActive(false);
    } else {
        ShowEffect(false);
        SetVolume(false);
    }
}

BoxCollider* TaskTrigger::Volume() const {
    return Owner().GetComponent<BoxCollider>();
}

void TaskTrigger::OnHit(const DamageInfo& info) {
    if (Type != TaskTriggerType::HITABLE || State != ProcessState::Enable) return;
    // Running out changes no state here, so hits keep being reported until the receiver acts.
    endurance_ -= info.damage;
    triggerEnter_(nullptr);
}

std::string TaskTrigger::GetName() const {
    return Owner().Name();
}

SceneObject* TaskTrigger::GetMissionObject() const {
    return &Owner();
}

// Asks without dealing damage: with 30 endurance left, a hit of 30 answers true and one of 29
// false.
bool TaskTrigger::CanKill(float damage, IPlayerHitAble&) const {
    return State == ProcessState::Enable && Type == TaskTriggerType::HITABLE && endurance_ - damage <= 0;
}

void TaskTrigger::OnSimulateComplete() {
    simulateCallback_();
}

void TaskTrigger::OnTriggerEnter(Collider& other) {
    // The callback is tested before the sound, so a trigger nobody listens to stays silent.
    if (Type != TaskTriggerType::COLLIDER || !triggerEnter_) return;
    if (enterAudioClip) {
        if (GameAudioManager* audio = GameAudioManager::Instance()) {
            // Plays where the entering collider is, and for whichever collider enters; telling the
            // player apart is left to the receiver.
            audio->PlaySoundInGame(enterAudioClip, other.Owner().Position());
        }
    }
    triggerEnter_(&other);
}

void TaskTrigger::OnTriggerStay(Collider& other) {
    if (Type == TaskTriggerType::COLLIDER) triggerStay_(&other);
}

void TaskTrigger::OnTriggerExit(Collider& other) {
    if (Type == TaskTriggerType::COLLIDER) triggerExit_(&other);
}

void TaskTrigger::SetVolume(bool on) {
    if (!Owner().ActiveInHierarchy()) return;
    if (BoxCollider* box = Volume()) box->SetEnabled(on);
}

void TaskTrigger::ShowEffect(bool show) {
    ParticleSystem* effect = Effect.TryGet();
    if (!effect) return;
    if (show) {
        // The effect's object is switched on before playing, and paused before being switched off.
        effect->Owner().SetActive(true);
        effect->Play(true);
    } else {
        effect->Pause(true);
        effect->Owner().SetActive(false);
    }
}

}  // namespace mortwake
