#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "stage/process_asset.h"
#include "stage/task.h"

namespace mortwake {

class BoxCollider;
class Plot;

/// A node's states; a node uses Freezing (waiting), Active (running), Completed and Failed.
enum class ProcessNodeState { None = 0, Freezing = 1, Enable = 2, Active = 3, Pause = 4, Failed = 5, Completed = 6 };

/// A stretch of the stage with its own task and plots, placed as a box volume that the player walks into, or run
/// as the next link of a chain, or drawn as a random mission.
class ProcessNode : public Component, public TriggerListener {
public:
    bool ActivateOnAwake = false;
    bool Linear = false;
    int NodeID = 0;
    int NextID = 0;  ///< 0: none.
    Ref<BoxCollider> NodeTrigger;
    Ref<Task> NodeTask;
    std::vector<Ref<Plot>> Plots;
    ProcessNodeState State = ProcessNodeState::None;

    /// Freezing, volume off; the owner hears (success, reason).
    void Init(Task::Callback callback);
    void SetEnable(bool on);
    void OnActivate();
    void InitPlots(PlotPosition position, Action<PlotPosition> callback);
    /// The node's plots at that position that it waits for.
    int getPlotCount(PlotPosition position) const;
    /// The spawn-point index of its first PLAYER_MOVE plot, or -1.
    int GetPlayerPointIndex() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPlotComplete(PlotPosition position);
    void OnTaskComplete(bool result, FailedType reason);
    void StartTask();
    void OnComplete();
    void OnFailed(FailedType reason);
    bool PlotsDone(PlotPosition position) const;

    Task::Callback callback_;
    bool taskStarted_ = false;  ///< Its task was started in this run; a late plot does not start it again.
};

}  // namespace mortwake
