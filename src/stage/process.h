#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/battle_kinds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "stage/process_asset.h"
#include "stage/task.h"

namespace mortwake {

class AudioClip;
class ITask;
class Plot;
class ProcessNode;
class SceneNPC;
class TaskTrigger;

/// A scene NPC of the stage as the process keeps it, with the birth point made for it.
struct ProcessNpc {
    int ID = 0;
    NPCType Type = NPCType::NONE;
    int NpcLevel = 0;
    std::string NpcGun;
    Ref<SceneObject> NpcBirthPoint;
    NPCMoveAction DefaultAciton = NPCMoveAction::NORMAL_MOVE;
    bool IsCreateHide = false;
    bool createWhenActive = false;
};

/// Runs the script of one stage: builds its main task, nodes, plots and NPCs from the level record, starts them
/// with the battle, follows what completes, and ends the battle once, in a win or a loss.
class Process : public Component, public IMessageHandler {
public:
    static constexpr int ProcessLayer = 27;  ///< The layer of the task, node and plot objects it makes.
    static constexpr float kClosingTimeScale = 0.3f;
    /// The template folder of the NPCs, each named after its NPCType.
    static constexpr std::string_view kNpcFolder = "Prefabs/NPC/";

    Ref<Task> MainTask;
    std::vector<Ref<Plot>> Plots;
    std::vector<Ref<ProcessNode>> ProcessNodes;
    float DelayTime = 0;
    bool normalSpeed = false;
    bool isCanRelive = true;
    std::vector<ProcessNpc> ProcessNpcs;
    Ref<ProcessNode> currentNode;
    std::vector<Ref<SceneNPC>> currentNpcs;
    std::shared_ptr<AudioClip> bgMusic;
    bool randomMission = false;
    int totalMissions = 15;
    std::vector<std::string> missionIndex;
    int randomMissionIndex = 0;
    int preMissionIndex = -1;

    /// How the process ends the battle (success, revive offered): the battle page's end when empty. A test may
    /// stand in for it.
    static inline std::function<void(bool, bool)> gameOver;

    /// The scene's process, or nullptr.
    static Process* Instance();

    /// Builds everything from the record; once, before Activate.
    void Create(const ProcessAsset& asset);
    /// Starts the stage; called once when the battle starts.
    void Activate();
    /// The revive choice: the current task resumes, or fails for good.
    void SetContinue(bool isContinue);
    /// A kill: a real one counts for the current task, a simulated one for the main task's preview.
    void SetTaskEnemyKilled(EnemyType type, bool simulate);
    /// The current node's task while a node runs, else the main task; nullptr when neither.
    Task* GetCurrentTask() const;
    Task* GetNodeTask() const;
    ProcessNode* GetCurrentNode() const { return currentNode.TryGet(); }
    /// The battle page's task view, or nullptr outside a battle.
    ITask* GetTaskInterface();
    int RandomMissonIndex() const { return randomMissionIndex; }

    // NPCs.
    SceneNPC* CreateNpc(const ProcessNpc& npc);
    SceneNPC* CreateNpc(int id);
    SceneNPC* GetCurrentNpc(int id) const;
    /// Takes the NPC off the enemies' targets now and destroys it `delay` seconds of game time later.
    void DestroyNPC(int id, float delay);
    const std::vector<Ref<SceneNPC>>& GetCurrentNpcs() const { return currentNpcs; }
    bool WouldShowNpcHp() const;
    int ShowNpcHpCount() const;

    /// A scene object by path: the first name an active object, the rest its descendants; nullptr when none.
    static SceneObject* FindByPath(std::string_view path);
    /// The task triggers at `paths`, a missing one as an empty entry.
    static std::vector<Ref<TaskTrigger>> TriggersAt(const std::vector<std::string>& paths);
    template <typename T>
    static T* GetObjectByPath(std::string_view path) {
        SceneObject* found = FindByPath(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    /// Writes a record of a process assembled by hand in the scene, then destroys the process object.
    std::unique_ptr<ProcessAsset> ExportProcessConfig();

    // Nodes and plots.
    void SetNodes();
    void SetCurrentNode(ProcessNode* node);
    void OnNodeComplete(bool result, FailedType reason);
    void DoActiveRandomNode();
    ProcessNode* GetActivateOnAwakeNode() const;
    ProcessNode* GetLinearNode(const ProcessNode* current) const;
    void OnPlotPause(bool pause);
    void InitPlots(PlotPosition position, Action<PlotPosition> callback);
    int GetPlotCount(PlotPosition position) const;
    bool IsPlotsComplete(PlotPosition position) const;

    /// The main task's report; also (true, None) when the last random mission is done.
    void OnTaskComplete(bool result, FailedType reason);
    /// True once the stage is won (its closing delay may still run) or lost for good.
    bool Ended() const { return won_ || lostForGood_; }
    /// Hears deaths that no task is listening for, which would otherwise end nothing.
    void HandleMessage(GameMessageType type) override;

private:
    void OnWake() override;
    void OnDestroy() override;

    Task* CreateTask(SceneObject& root, const TaskData* data);
    void LoadTaskInfo(const TaskData& data, Task& task);
    ProcessNode& CreateNode(SceneObject& root, const ProcessNodeData& data);
    Plot& CreatePlot(SceneObject& root, const ProcessPlotData& data);
    void StartMainTask();
    void OnPlotComplete(PlotPosition position);
    void OnComplete();
    void OnFailed(FailedType reason);
    bool AnyTaskListening() const;
    /// The battle page has already ended the battle.
    bool BattleOver() const;
    /// The one way out of a stage: the battle page's end, won or lost, with or without the revive.
    void EndBattle(bool success, bool canRelive);
    Routine Closing(float delay);
    static ProcessNpcData RecordNpc(const ProcessNpc& npc);
    static std::shared_ptr<TaskData> RecordTask(const Task& task);
    static void RecordKind(const Task& task, TaskData& data);
    static ProcessNodeData RecordNode(const ProcessNode& node);
    static ProcessPlotData RecordPlot(const Plot& plot);
    Routine DestroyNpcLater(int id, float delay);

    Ref<ITask> taskInterface_;
    bool won_ = false;
    bool lostForGood_ = false;
    bool deathReported_ = false;  ///< A loss by death waits for the revive choice.
    bool nodesSet_ = false;       ///< The BEFORE_TASK plots set the nodes up once per run.
    bool registered_ = false;
    bool closing_ = false;

    static inline Ref<Process> instance_;
};

}  // namespace mortwake
