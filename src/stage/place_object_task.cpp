/*
 * Has the player hold in each area until a timer fills, then shows the object of the same index.
 * Entry offers the button, the press sets inAction, and OnTargetStay adds up the time and finishes
 * the area. Leaving an area drops the progress made there.
 */
#include "stage/place_object_task.h"

#include "engine/core/describe.h"
#include "engine/scene/time.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(PlaceObjectTask, ObjectTask, FIELDS(TargetObjects, TargetAreas, PlaceTime, tempTimerTick));

void PlaceObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    timer = 0;
    inAction = false;
    tempTimerTick = 0;
    BindEach(TargetAreas, true);
    for (const Ref<SceneObject>& object : TargetObjects) {
        if (object) object->SetActive(false);
    }
}

void PlaceObjectTask::InitView(ITask* view) {
    // Goes past ObjectTask::InitView, so the title, the slider and the counter are all set here.
    Task::InitView(view);
    // The title counts the objects to place, the counter the areas.
    ShowTaskDescription(std::to_string(TargetObjects.size()));
    ShowTaskSlider(false, 0);
    RefreshProgress();
}

std::vector<TaskTrigger*> PlaceObjectTask::Triggers() const {
    return Live(TargetAreas);
}

bool PlaceObjectTask::AreaOpen(int index) const {
    TaskTrigger* area = TargetAreas.at(index).TryGet();
    return area && area->State == ProcessState::Enable;
}

void PlaceObjectTask::OnPause(bool pause) {
    // Forgetting the last step keeps the pause out of the hold: with a step at 10.0 and the next
    // at 15.0, one frame's delta is added, not 5 seconds.
    if (pause) tempTimerTick = 0;
    ObjectTask::OnPause(pause);
}

void PlaceObjectTask::OnTargetEnter(Collider* other, int index) {
    if (!IsPlayer(other) || State != ProcessState::Enable || !AreaOpen(index)) return;
    timer = 0;
    tempTimerTick = 0;
    ShowCommandButton(true, "PLACING", {this, &PlaceObjectTask::OnCommandCallback});
}

void PlaceObjectTask::OnCommandCallback() {
    inAction = true;
    tempTimerTick = 0;
    HideCommandButton();
}

void PlaceObjectTask::OnTargetStay(Collider* other, int index) {
    if (!IsPlayer(other) || !inAction || !AreaOpen(index)) return;
    const float now = static_cast<float>(Time::Now());
    // Adds the time since the last step, so the total does not depend on how often this is called;
    // the first step has none before it and takes the frame's delta.
    timer += tempTimerTick != 0 ? now - tempTimerTick : Time::Delta();
    tempTimerTick = now;
    ShowOperationSlider(true, PlaceTime > 0 ? timer / PlaceTime : 1);
    if (timer < PlaceTime) return;
    inAction = false;
    TaskTrigger* area = TargetAreas.at(index).TryGet();
    // There may be fewer objects than areas; an area beyond the list finishes without showing one.
    if (index < static_cast<int>(TargetObjects.size())) {
        if (SceneObject* placed = TargetObjects[index].TryGet()) placed->SetActive(true);
    }
    // The area is known to exist, since AreaOpen checked it above.
    FinishTarget(*area, false, true);
}

void PlaceObjectTask::OnTargetExit(Collider* other, int) {
    if (!IsPlayer(other)) return;
    timer = 0;
    tempTimerTick = 0;
    inAction = false;
    HideCommandButton();
    ShowOperationSlider(false, 0);
}

}  // namespace mortwake
