/*
 * Runs a timed search at a set of triggers, some of them decoys. Entering a trigger offers the
 * command button, pressing it sets inAction, and the stay callbacks then add up timer until it
 * passes SearchTime. Leaving the trigger drops the progress. Targets are numbered before decoys,
 * and both the lookup and the choice of outcome rest on that order.
 */
#include "stage/search_object_task.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(SearchObjectTask, TriggerTargetTask, FIELDS(ConfuseObjects, SearchTime, tempTimerTick));

void SearchObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    timer = 0;
    inAction = false;
    tempTimerTick = 0;
    // Decoys are numbered after the targets, so one handler tells them apart.
    std::vector<Ref<TaskTrigger>> all = TargetObjects;
    all.insert(all.end(), ConfuseObjects.begin(), ConfuseObjects.end());
    BindEach(all, true);
}

std::vector<TaskTrigger*> SearchObjectTask::Triggers() const {
    std::vector<TaskTrigger*> all;
    for (const auto* list : {&TargetObjects, &ConfuseObjects}) {
        for (const Ref<TaskTrigger>& trigger : *list) {
            if (trigger) all.push_back(trigger.TryGet());
        }
    }
    return all;
}

// Undoes the numbering made in Init: with 3 targets and 2 decoys, index 4 gives 4 - 3 = 1, the
// second decoy.
TaskTrigger* SearchObjectTask::Searched(int index) const {
    const int targets = static_cast<int>(TargetObjects.size());
    return index < targets ? TargetObjects.at(index).TryGet() : ConfuseObjects.at(index - targets).TryGet();
}

// Without the reset, a hold last stepped at 10 s and resumed at 40 s would gain 30 s in one step.
void SearchObjectTask::OnPause(bool pause) {
    // The time spent paused (on the revive page) is no search.
    if (pause) tempTimerTick = 0;
    ObjectTask::OnPause(pause);
}

void SearchObjectTask::OnTargetEnter(Collider* other, int) {
    if (IsPlayer(other)) ShowCommandButton(true, "SEARCHING", {this, &SearchObjectTask::OnCommandCallback});
}

void SearchObjectTask::OnCommandCallback() {
    if (inAction) return;
    inAction = true;
    tempTimerTick = 0;
    timer = 0;
    HideCommandButton();
}

void SearchObjectTask::OnTargetStay(Collider* other, int index) {
    if (!IsPlayer(other) || !inAction) return;
    const float now = static_cast<float>(Time::Now());
    // The first step has no earlier tick and takes the frame time; later ones take the clock
    // difference, which holds even if stay callbacks do not come once per frame.
    timer += tempTimerTick != 0 ? now - tempTimerTick : Time::Delta();
    tempTimerTick = now;
    ShowOperationSlider(true, SearchTime > 0 ? timer / SearchTime : 1);
    if (timer <= SearchTime) return;
    // Cleared before the trigger is completed, so the next object needs its own press of the
    // button.
    inAction = false;
    timer = 0;
    tempTimerTick = 0;
    TaskTrigger* searched = Searched(index);
    if (!searched) return;
    const bool isTarget = index < static_cast<int>(TargetObjects.size());
    if (!isTarget) {
        // A decoy: the effort is spent and nothing is counted.
        searched->OnComplete(false);
        ShowOperationSlider(false, 0);
        RefreshProgress();
        return;
    }
    searched->OnComplete(false);
    if (View()) {
        ShowOperationSlider(false, 0);
        RefreshProgress();
    }
    if (DoneCount() < TotalCount()) return;
    // Decoys not yet searched are hidden before the task reports its end; searched ones stay as
    // they are.
    for (const Ref<TaskTrigger>& decoy : ConfuseObjects) {
        if (decoy && decoy->State != ProcessState::Completed) decoy->OnComplete(true);
    }
    OnComplete();
}

void SearchObjectTask::OnTargetExit(Collider* other, int) {
    if (!IsPlayer(other)) return;
    StopHold();
    HideCommandButton();
}

void SearchObjectTask::StopHold() {
    timer = 0;
    tempTimerTick = 0;
    inAction = false;
    ShowOperationSlider(false, 0);
}

void SearchObjectTask::OnInterrupt() {
    timer = 0;
    inAction = false;
    ShowOperationSlider(false, 0);
}

}  // namespace mortwake
