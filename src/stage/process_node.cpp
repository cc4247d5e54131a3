/*
 * Runs one stretch of a stage as a fixed sequence: plots before the task, the task with its
 * accompanying plots, plots after it, then a result to the owner. Init stores the owner's callback
 * and must come before activation, which starts either from the player entering the volume or from
 * a direct OnActivate call. Plots and the task report back through callbacks, and these move the
 * node on. State and taskStarted_ keep late or repeated reports from running a step twice.
 */
#include "stage/process_node.h"

#include <algorithm>

#include "app/debug_darove.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "stage/plot.h"
#include "stage/process.h"

namespace mortwake {

DESCRIBE_ENUM(ProcessNodeState, None, Freezing, Enable, Active, Pause, Failed, Completed);
DESCRIBE(ProcessNode, Component, FIELDS(ActivateOnAwake, Linear, NodeID, NextID, NodeTrigger, NodeTask, Plots, State));

namespace {

constexpr int kPlayerLayer = 8;

}  // namespace

void ProcessNode::Init(Task::Callback callback) {
    callback_ = std::move(callback);
    State = ProcessNodeState::Freezing;
    SetEnable(false);
}

void ProcessNode::SetEnable(bool on) {
    // Without a volume, or while the object is inactive in the hierarchy, the request is dropped
    // and not remembered.
    BoxCollider* box = NodeTrigger.TryGet();
    if (box && Owner().ActiveInHierarchy()) box->SetEnabled(on);
}

void ProcessNode::OnActivate() {
    log::Info("{} OnActivate", Owner().Name());
    State = ProcessNodeState::Active;
    // Cleared before the plots start, because the end of a plot can lead to StartTask, which tests
    // this flag.
    taskStarted_ = false;
    if (Process* process = Process::Instance()) process->SetCurrentNode(this);
    SetEnable(false);
    // The task gets its callback before any BEFORE_TASK plot starts, since the end of such a plot
    // may activate the task.
    if (Task* task = NodeTask.TryGet()) task->Init({this, &ProcessNode::OnTaskComplete});
    InitPlots(PlotPosition::BEFORE_TASK, {this, &ProcessNode::OnPlotComplete});
    InitPlots(PlotPosition::TRIGGER, {});
    // With one unawaited BEFORE_TASK plot the count is 0 and the task starts now. Add an awaited
    // one and the count is 1, so the task waits until PlotsDone finds both finished.
    if (getPlotCount(PlotPosition::BEFORE_TASK) == 0) StartTask();
}

void ProcessNode::InitPlots(PlotPosition position, Action<PlotPosition> callback) {
    for (const Ref<Plot>& plot : Plots) {
        if (plot && plot->Position == position) plot->Init(callback);
    }
}

int ProcessNode::getPlotCount(PlotPosition position) const {
    return static_cast<int>(std::count_if(Plots.begin(), Plots.end(), [position](const Ref<Plot>& plot) {
        return plot && plot->Position == position && plot->InfluenceMission;
    }));
}

int ProcessNode::GetPlayerPointIndex() const {
    for (const Ref<Plot>& plot : Plots) {
        if (plot && plot->PlotType == GamePlotType::PLAYER_MOVE) return plot->PlayerMoveIndex;
    }
    return -1;
}

void ProcessNode::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Owner();
    // Requiring Freezing means that walking back into a running or finished node does not restart
    // it.
    if (object.Layer() == kPlayerLayer && object.Tag() == "Player" && State == ProcessNodeState::Freezing) {
        OnActivate();
    }
}

bool ProcessNode::PlotsDone(PlotPosition position) const {
    // Past the task only the awaited plots count; before and during it every plot of the position does.
    return std::all_of(Plots.begin(), Plots.end(), [position](const Ref<Plot>& plot) {
        if (!plot || plot->Position != position) return true;
        if (position == PlotPosition::AFTER_TASK && !plot->InfluenceMission) return true;
        return plot->IsDone();
    });
}

void ProcessNode::OnPlotComplete(PlotPosition position) {
    if (!PlotsDone(position)) return;
    if (position == PlotPosition::AFTER_TASK) {
        // An unawaited plot may end after the node has completed; the state test then stops a
        // second result.
        if (State == ProcessNodeState::Active || State == ProcessNodeState::Failed) OnComplete();
    } else if (position == PlotPosition::BEFORE_TASK) {
        StartTask();
    }
}

void ProcessNode::StartTask() {
    // A late BEFORE_TASK plot finishing after the task began must not start it again.
    if (taskStarted_) return;
    taskStarted_ = true;
    if (Task* task = NodeTask.TryGet()) task->OnActivate();
    InitPlots(PlotPosition::DURING_TASK, {});
}

void ProcessNode::OnTaskComplete(bool result, FailedType reason) {
    if (!result) {
        OnFailed(reason);
        return;
    }
    InitPlots(PlotPosition::AFTER_TASK, {this, &ProcessNode::OnPlotComplete});
    if (getPlotCount(PlotPosition::AFTER_TASK) == 0) OnComplete();
}

void ProcessNode::OnComplete() {
    State = ProcessNodeState::Completed;
    for (const Ref<Plot>& plot : Plots) {
        // Accompanying plots end with the task's success, so those still running are closed here.
        if (plot && plot->Position == PlotPosition::DURING_TASK && plot->State != ProcessState::Completed) {
            plot->OnComplete();
        }
    }
    DebugDarove::Log("Node Complete");
    callback_(true, FailedType::None);
}

void ProcessNode::OnFailed(FailedType reason) {
    State = ProcessNodeState::Failed;
    DebugDarove::Log("Node Failed");
    callback_(false, reason);
}

}  // namespace mortwake
