#pragma once

#include <vector>

#include "app/game_message_type.h"
#include "data/battle_kinds.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "stage/process_asset.h"

namespace mortwake {

class ITask;
class SceneNPC;

/// The states of a task and of a task trigger. Active is a trigger's "selected"; tasks never use it.
enum class ProcessState { Freezing = 0, Enable = 1, Active = 2, Pause = 3, Failed = 4, Completed = 5 };
/// Why a task or a stage was lost.
enum class FailedType { None = 0, MissionFailed = 1, PlayerDie = 2, NpcDie = 3, ContainerDie = 4 };

/// What one task does with one scene NPC, with its places resolved.
struct ProcessNpcController {
    int ID = 0;
    bool IsActivateNpc = false;
    bool IsNpcFollow = false;
    bool IsNpcConvoy = false;
    bool IsNpcAttackTarget = false;
    bool IsNpcUnbeatable = false;
    NPCMoveAction MoveAction = NPCMoveAction::NORMAL_MOVE;
    int NpcArriveAnimation = 0;
    int NpcAnimation = 0;
    Ref<SceneObject> NpcArrivePosition;  ///< The task's "ArrivePoint" child, or none.
    Ref<SceneObject> NpcTargetObject;    ///< What it faces while acting, or none.
    bool InterruptAnimation = false;
    bool destroyNPC = false;
    float destroyDelay = 0;
};

/// The base of the stage's task kinds: state, time limit, the report to its owner, losses by death, the NPC
/// controllers and the battle page's task view.
class Task : public Component, public IMessageHandler {
public:
    /// What the owner hears: success, and why not.
    using Callback = Action<bool, FailedType>;

    TaskType Type = TaskType::NONE;
    std::string Describe;
    float LimitTime = 0;  ///< Seconds; 0 or less: none.
    std::vector<ProcessNpcController> Npcs;
    ProcessState State = ProcessState::Freezing;
    ProcessState initState = ProcessState::Freezing;  ///< The state before a pause.
    Callback completeCallback;
    float missionTime = 0;  ///< Seconds of the limit left.
    float timer = 0;        ///< Progress of the timed kinds, seconds.
    bool inAction = false;  ///< Progress is running.

    void HandleMessage(GameMessageType type) override;
    /// Arms the task (Freezing) and remembers whom to tell.
    virtual void Init(Callback callback);
    /// Starts it: Enable, listening for deaths, countdown, NPC controllers.
    virtual void OnActivate();
    /// Shows the task on the battle page.
    virtual void InitView(ITask* view);
    virtual void OnFailed(FailedType reason);
    /// The player gave up.
    virtual void SetFailed();
    // The sniper's decisive-shot check: StartSimulate, simulated kills, then FinishSimulate answers whether the shot
    // would complete the task. Real progress never changes.
    virtual void StartSimulate() {}
    virtual void OnSimulate() {}
    virtual bool FinishSimulate() { return false; }
    virtual void OnComplete();
    virtual void OnPause(bool pause);
    /// The battle page's command button was pressed.
    virtual void OnCommandCallback() {}
    /// What the battle page marks as this task's targets.
    virtual std::vector<Ref<SceneObject>> CollectTargetPoints();
    virtual void SetKillMonster(EnemyType type, bool simulate) {
        (void)type;
        (void)simulate;
    }
    virtual void OnInterrupt() {}

    bool IsRunning() const { return State == ProcessState::Enable; }
    bool IsFinished() const { return State == ProcessState::Completed || State == ProcessState::Failed; }
    /// True while it hears deaths: from OnActivate until it completes or fails for good.
    bool Listening() const { return registered_; }
    bool isConvoyTask() const;
    std::vector<int> GetNpcConvoyList() const;
    /// The controller of that NPC in this task, or nullptr.
    const ProcessNpcController* GetNpcController(const SceneNPC* npc) const;

    /// The task view, or nullptr; every call to it is skipped without one.
    ITask* View() const;

protected:
    void OnFrame() override;
    void OnDestroy() override;
    /// The time limit's countdown, which the kinds with a step of their own call or skip.
    void CountDownLimit(float dt);
    /// Whether OnPause(pause) brings the task back: only a paused task resumes, so a finished one keeps its view.
    bool Resumes(bool pause) const { return !pause && State == ProcessState::Pause; }
    void ActivateNpcs();
    void SetCountdown(bool show, float seconds) const;
    void RefreshTargetPoints(const std::vector<Ref<SceneObject>>* points) const;
    void RefreshTaskInfo(int current, int target) const;
    void ShowTaskDescription(const std::string& format) const;
    void ShowTaskSlider(bool show, float value) const;
    /// The view of a task whose goal is its targets alone: no description, bar or count, only their markers.
    void ShowTargetsOnly();
    void ShowNpcHp(SceneNPC& npc, bool showHp, bool isConvoy) const;

private:
    void Register(bool on);
    void MoveNpc(SceneNPC& npc, const ProcessNpcController& controller) const;

    Ref<ITask> taskInterface_;
    bool registered_ = false;
};

}  // namespace mortwake
