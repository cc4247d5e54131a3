/*
 * Completes the task once the player has lasted SurvivalTime seconds. OnFrame adds frame time to
 * timer only in the Enable state, so a pause freezes the progress and a resume carries on from it.
 */
#include "stage/survival_task.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(SurvivalTask, Task, FIELDS(SurvivalTime));

void SurvivalTask::Init(Callback callback) {
    Task::Init(std::move(callback));
    timer = 0;
}

void SurvivalTask::OnActivate() {
    Task::OnActivate();
    InitView(View());
}

void SurvivalTask::InitView(ITask* view) {
    Task::InitView(view);
    ShowTaskDescription("");
    ShowTaskSlider(true, SurvivalTime > 0 ? timer / SurvivalTime : 0);
    RefreshTaskInfo(0, 0);
    RefreshTargetPoints(nullptr);
}

void SurvivalTask::OnComplete() {
    Task::OnComplete();
    ShowTaskSlider(false, 0);
}

void SurvivalTask::OnPause(bool pause) {
    // Read before the base call, which moves State out of Pause and would make the answer false.
    const bool resumes = Resumes(pause);
    Task::OnPause(pause);
    if (pause) {
        ShowTaskSlider(false, 0);
    } else if (resumes) {
        InitView(View());
    }
}

void SurvivalTask::OnFrame() {
    // The time limit does not apply: surviving is the clock.
    if (State != ProcessState::Enable) return;
    timer += Time::Delta();
    // With no time set the bar shows full instead of dividing by zero, and the task completes in
    // this same frame.
    ShowTaskSlider(true, SurvivalTime > 0 ? timer / SurvivalTime : 1);
    if (timer >= SurvivalTime) OnComplete();
}

}  // namespace mortwake
