#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/camera_shaker.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "stage/process_asset.h"
#include "stage/task.h"

namespace mortwake {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class EnemySpawnBase;
class ParticleSystem;
class SwitchAbleObject;
enum class GameMode;

/// One scripted effect of a stage, run before, during or after its owner's task or when the player walks in: it
/// starts after its delay, does its kind's effect, and completes after its duration or when its owner ends it.
class Plot : public Component, public TriggerListener {
public:
    GamePlotType PlotType = GamePlotType::ANIMATION;
    PlotPosition Position = PlotPosition::BEFORE_TASK;
    float Delay = 0;     ///< Seconds before activation.
    float Duration = 0;  ///< Seconds from activation to completion; 0: never by time.
    Ref<Animator> TargetAnimator;
    std::string AnimatorName;
    bool IsMainCamera = false;
    bool IsMonsterPause = true;
    bool NeedBlackScreen = true;
    Ref<AudioSource> TargetAudioSource;
    std::shared_ptr<AudioClip> TargetAudioClip;
    bool IsLoop = false;
    Ref<ParticleSystem> TargetParticle;
    bool isShowTarget = false;
    bool isTargetEnable = false;
    bool isStartCarrier = false;
    int DialogueTag = 0;
    float DialogueTime = 0;
    int MonsterColliderMode = 0;  ///< 0 spawn, 1 trigger, 2 activate.
    int PlayerMoveIndex = 0;
    CameraShakeArgs ShakeArgs;
    std::vector<Ref<SceneObject>> TargetObjects;
    std::vector<Ref<SwitchAbleObject>> SwitchAbleObjects;
    std::vector<Ref<EnemySpawnBase>> MonsterCollider;
    bool InfluenceMission = true;
    ProcessState State = ProcessState::Freezing;
    Ref<BoxCollider> trigger;
    float timer = 0;
    std::shared_ptr<AudioClip> bgMusic;

    /// Arms it: a TRIGGER plot waits for the player, the others start their delay.
    void Init(Action<PlotPosition> callback);
    void OnActivate();
    void OnComplete();
    void SetComplete() { OnComplete(); }
    void SetTrigger(bool on);
    void Reset();
    /// Completed, and not reset since.
    bool IsDone() const { return done_; }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void SetState(ProcessState state);
    void FreezeBattle(bool freeze) const;
    void StartCutScene();
    void EndCutScene();
    /// Shows or hides the battle page and the battle camera around a cut scene.
    void ShowBattleView(bool show) const;

    Action<PlotPosition> callback_;
    Ref<AudioSource> currentAudio_;
    bool done_ = false;
    GameMode historyGameMode_{};  ///< The battle's mode before a cut scene.
};

}  // namespace mortwake
