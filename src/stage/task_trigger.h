#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/i_player_hit_able.h"
#include "enemies/i_mission_detect_able.h"
#include "engine/core/action.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "stage/task.h"

namespace mortwake {

class AudioClip;
class BoxCollider;
class Collider;
class ParticleSystem;

/// An area that reports what enters it, or a target the player shoots down.
enum class TaskTriggerType { COLLIDER = 0, HITABLE = 1 };

/// The level part through which a task watches an area or a target: it reports contacts (areas) or hits
/// (targets) to the callbacks its task gave it, and shows a marker effect while it is active.
class TaskTrigger : public Component, public TriggerListener, public IPlayerHitAble, public IMissionDetectAble {
public:
    /// A contact; a hit on a target passes none.
    using ContactCallback = Action<Collider*>;

    static constexpr int kAreaLayer = 27;   ///< The layer of the stage's process objects.
    static constexpr int kTargetLayer = 9;  ///< The enemies' layer, which shots hit.
    static constexpr int kChestBone = 8;    ///< Humanoid bone id of the chest.

    int Endurance = 0;  ///< Full endurance of a target.
    Ref<ParticleSystem> Effect;
    std::string DestroyEffect;      ///< The effect template shown when it is destroyed.
    std::string CompleteAnimation;  ///< Played on completion; empty for none.
    TaskTriggerType Type = TaskTriggerType::COLLIDER;
    std::shared_ptr<AudioClip> enterAudioClip;
    ProcessState State = ProcessState::Freezing;

    /// Sets the kind and the task's callbacks (any may be empty); Freezing, its volume off.
    void Init(ContactCallback enter, ContactCallback stay, ContactCallback exit, TaskTriggerType type,
              Action<> simulate = {});
    void OnActivate();
    void OnPause(bool pause);
    /// The task is busy with this one.
    void OnSelect();
    void OnFreeze();
    /// With `hide` the whole object goes; otherwise its marker and volume.
    void OnComplete(bool hide);
    float GetEndurance() const { return endurance_; }
    TaskTrigger* GetMainInstance() { return this; }
    BoxCollider* Volume() const;

    // What the player's shots see.
    bool Valid() const override { return true; }
    void OnHit(const DamageInfo& info) override;
    int GetBone() const override { return kChestBone; }
    std::string GetName() const override;
    EnemyType GetEnemyType() const override { return EnemyType::NONE; }
    SceneObject* GetMissionObject() const override;
    bool CanKill(float damage, IPlayerHitAble& part) const override;
    float GetMaxHp() const override { return static_cast<float>(Endurance); }
    float GetDefenPercent() const override { return 0; }
    void SetAimedByPlayer(bool) override {}
    SceneObject* CombinedObject() override { return &Owner(); }
    /// The decisive-shot check found that this shot would destroy it.
    void OnSimulateComplete() override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetVolume(bool on);
    void ShowEffect(bool show);

    ContactCallback triggerEnter_, triggerStay_, triggerExit_;
    Action<> simulateCallback_;
    float endurance_ = 0;
};

}  // namespace mortwake
