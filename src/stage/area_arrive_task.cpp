/*
 * Completes a task when the player, or in a convoy task the last awaited NPC, enters the target
 * area. Init hands onArrive to the area trigger and takes the convoy list; onArrive then strikes
 * NPCs off that list. Activation, pause and completion are passed on to the trigger so that it
 * follows the task.
 */
#include "stage/area_arrive_task.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "stage/scene_npc.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(AreaArriveTask, Task, FIELDS(TargetArea, TargetConvoyNpcs));

namespace {

constexpr int kPlayerLayer = 8;

}  // namespace

void AreaArriveTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    if (TaskTrigger* area = TargetArea.TryGet()) {
        area->Init({this, &AreaArriveTask::onArrive}, {}, {}, TaskTriggerType::COLLIDER);
    }
    TargetConvoyNpcs = GetNpcConvoyList();
}

void AreaArriveTask::OnActivate() {
    Task::OnActivate();
    // CollectTargetPoints gives nothing unless the area's state is Enable, so the area is
    // activated before the view is set up.
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnActivate();
    InitView(View());
}

void AreaArriveTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTargetsOnly();
}

void AreaArriveTask::OnComplete() {
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnComplete(false);
    Task::OnComplete();
}

void AreaArriveTask::OnPause(bool pause) {
    // Asked before the base class handles the pause, so the answer rests on the state the task had
    // until now.
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnPause(pause);
    if (pause) {
        RefreshTargetPoints(nullptr);
    } else if (resumes) {
        InitView(View());
    }
}

std::vector<Ref<SceneObject>> AreaArriveTask::CollectTargetPoints() {
    TaskTrigger* area = TargetArea.TryGet();
    if (!area || area->State != ProcessState::Enable) return {};
    return {Ref<SceneObject>(&area->Owner())};
}

void AreaArriveTask::onArrive(Collider* other) {
    if (!other || State != ProcessState::Enable) return;
    SceneObject& object = other->Owner();
    if (object.Layer() != kPlayerLayer) return;
    if (!isConvoyTask()) {
        if (object.Tag() == "Player") OnComplete();
        return;
    }
    if (object.Tag() != "NPC") return;
    SceneNPC* npc = object.GetComponentInParent<SceneNPC>();
    const ProcessNpcController* controller = GetNpcController(npc);
    if (!controller) return;
    auto waiting = std::find(TargetConvoyNpcs.begin(), TargetConvoyNpcs.end(), controller->ID);
    if (waiting == TargetConvoyNpcs.end()) return;
    npc->SetSpecialParam(controller->NpcArriveAnimation, SceneNPC::kUntilNextOrder, controller->NpcTargetObject, {});
    // Each ID counts once: with {3, 7}, the arrival of 7 leaves {3}, a second entry by 7 finds
    // nothing, and the arrival of 3 completes the task. Leaving the area does not put an ID back.
    TargetConvoyNpcs.erase(waiting);
    if (TargetConvoyNpcs.empty()) OnComplete();
}

}  // namespace mortwake
