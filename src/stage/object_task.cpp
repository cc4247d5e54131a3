/*
 * Runs tasks made of several triggers. BindEach routes their contacts to the task's handlers by
 * index, and activation and pausing are passed on to the triggers. Progress is read from the
 * triggers' states, so the display can be rebuilt at any time. FinishTarget closes one trigger,
 * updates the view and completes the task once enough are done.
 */
#include "stage/object_task.h"

#include "battle_ui/i_task.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(ObjectTask, Task);

bool ObjectTask::IsPlayer(const Collider* other) {
    // Layer and tag must both match; a null collider is not the player.
    return other && other->Owner().Layer() == kPlayerLayer && other->Owner().Tag() == "Player";
}

// Empty references are dropped, so a position in the result need not match the one in the list
// given.
std::vector<TaskTrigger*> ObjectTask::Live(const std::vector<Ref<TaskTrigger>>& triggers) {
    std::vector<TaskTrigger*> all;
    for (const Ref<TaskTrigger>& trigger : triggers) {
        if (trigger) all.push_back(trigger.TryGet());
    }
    return all;
}

int ObjectTask::CountCompleted(const std::vector<Ref<TaskTrigger>>& triggers) {
    int done = 0;
    for (const Ref<TaskTrigger>& trigger : triggers) {
        if (trigger && trigger->State == ProcessState::Completed) ++done;
    }
    return done;
}

void ObjectTask::BindEach(const std::vector<Ref<TaskTrigger>>& triggers, bool holds) {
    // The index counts empty slots too: for a first trigger, an empty slot and a last trigger, the
    // last one's handlers receive 2. Each lambda copies it, so it stays valid after the loop.
    for (int i = 0; i < static_cast<int>(triggers.size()); ++i) {
        TaskTrigger* trigger = triggers[i].TryGet();
        if (!trigger) continue;
        TaskTrigger::ContactCallback stay, exit;
        // Without `holds` the stay and exit callbacks stay empty, and the task hears only of
        // entering.
        if (holds) {
            stay = {this, [this, i](Collider* other) { OnTargetStay(other, i); }};
            exit = {this, [this, i](Collider* other) { OnTargetExit(other, i); }};
        }
        trigger->Init({this, [this, i](Collider* other) { OnTargetEnter(other, i); }}, std::move(stay), std::move(exit),
                      TaskTriggerType::COLLIDER);
    }
}

void ObjectTask::OnActivate() {
    Task::OnActivate();
    for (TaskTrigger* trigger : Triggers()) trigger->OnActivate();
    // The view comes after the triggers, since its target points are chosen by their state.
    InitView(View());
}

void ObjectTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTaskDescription(std::to_string(TotalCount()));
    ShowTaskSlider(false, 0);
    RefreshProgress();
}

void ObjectTask::OnPause(bool pause) {
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    for (TaskTrigger* trigger : Triggers()) trigger->OnPause(pause);
    // If the pause is lifted but Resumes answered false, neither branch runs and the view stays as
    // it is.
    if (resumes) {
        InitView(View());
    } else if (pause) {
        if (PauseHidesCounter()) RefreshTaskInfo(0, 0);
        RefreshTargetPoints(nullptr);
    }
}

// Appends without clearing, so the open triggers of several lists can be gathered in one.
void ObjectTask::AddOpenPoints(const std::vector<Ref<TaskTrigger>>& triggers, std::vector<Ref<SceneObject>>& points) {
    for (const Ref<TaskTrigger>& trigger : triggers) {
        if (trigger && trigger->State == ProcessState::Enable) points.emplace_back(&trigger->Owner());
    }
}

std::vector<Ref<SceneObject>> ObjectTask::CollectTargetPoints() {
    std::vector<Ref<SceneObject>> points;
    for (TaskTrigger* trigger : Triggers()) {
        if (trigger->State == ProcessState::Enable) points.emplace_back(&trigger->Owner());
    }
    return points;
}

void ObjectTask::RefreshProgress() {
    RefreshTaskInfo(DoneCount(), TotalCount());
    const auto points = CollectTargetPoints();
    RefreshTargetPoints(&points);
}

void ObjectTask::FinishTarget(TaskTrigger& trigger, bool hide, bool holds) {
    // Comes first, so that the progress shown and the test at the end can take this trigger into
    // account.
    trigger.OnComplete(hide);
    if (View()) {
        if (holds) ShowOperationSlider(false, 0);
        RefreshProgress();
    }
    // Outside the view check, so a task without a view completes too. With a total of 3, a done
    // count of 2 leaves it running and 3 ends it.
    if (DoneCount() >= TotalCount()) OnComplete();
}

void ObjectTask::ShowCommandButton(bool on, std::string_view key, Action<> callback) const {
    // Without a view the request is dropped, and the callback with it.
    if (ITask* view = View()) view->ShowCommandButton(on, key, std::move(callback));
}

void ObjectTask::ShowOperationSlider(bool show, float value) const {
    if (ITask* view = View()) view->ShowOperationSlider(show, value);
}

}  // namespace mortwake
