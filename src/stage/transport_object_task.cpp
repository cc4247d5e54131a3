#include "stage/transport_object_task.h"

#include "engine/core/describe.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(TransportObjectTask, TriggerTargetTask, FIELDS(TargetArea, currentIndex));

void TransportObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    currentIndex = -1;
    if (TaskTrigger* area = TargetArea.TryGet())
        area->Init({this, &TransportObjectTask::EnterTargetArea}, {}, {}, TaskTriggerType::COLLIDER);
    BindEach(TargetObjects, false);
}

std::vector<TaskTrigger*> TransportObjectTask::Triggers() const {
    std::vector<TaskTrigger*> all;
    if (TargetArea) all.push_back(TargetArea.TryGet());
    for (TaskTrigger* object : Live(TargetObjects)) all.push_back(object);
    return all;
}

std::vector<Ref<SceneObject>> TransportObjectTask::CollectTargetPoints() {
    std::vector<Ref<SceneObject>> points;
    if (currentIndex == -1) {
        AddOpenPoints(TargetObjects, points);
    } else if (TaskTrigger* area = TargetArea.TryGet(); area && area->State == ProcessState::Enable) {
        points.emplace_back(&area->Owner());
    }
    return points;
}

void TransportObjectTask::OnTargetEnter(Collider* other, int index) {
    if (IsPlayer(other)) {
        TaskTrigger* picked = TargetObjects.at(index).TryGet();
        if (picked && picked->State == ProcessState::Enable) {
            currentIndex = index;
            picked->OnSelect();
            picked->Owner().SetActive(false);  // carried
            for (TaskTrigger* object : Live(TargetObjects)) {
                if (object->State == ProcessState::Enable) object->OnFreeze();
            }
        }
    }
    const auto points = CollectTargetPoints();
    RefreshTargetPoints(&points);
}

void TransportObjectTask::EnterTargetArea(Collider* other) {
    if (!IsPlayer(other) || currentIndex == -1) return;
    TaskTrigger* carried = TargetObjects.at(currentIndex).TryGet();
    if (carried && carried->State == ProcessState::Active) carried->OnComplete(false);
    if (DoneCount() >= TotalCount()) {
        RefreshProgress();
        OnComplete();
        return;
    }
    currentIndex = -1;
    for (TaskTrigger* object : Live(TargetObjects)) {
        if (object->State == ProcessState::Freezing) object->OnActivate();
    }
    RefreshProgress();
}

void TransportObjectTask::OnComplete() {
    ObjectTask::OnComplete();
    if (TaskTrigger* area = TargetArea.TryGet()) area->OnComplete(true);
}

}  // namespace mortwake
