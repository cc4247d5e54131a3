#include "stage/collect_object_task.h"

#include "engine/core/describe.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(CollectObjectTask, ObjectTask, FIELDS(TargetObjects));

void CollectObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    BindEach(TargetObjects, false);
}

std::vector<TaskTrigger*> CollectObjectTask::Triggers() const {
    return Live(TargetObjects);
}

void CollectObjectTask::OnTargetEnter(Collider* other, int index) {
    if (!IsPlayer(other)) return;
    TaskTrigger* target = TargetObjects.at(index).TryGet();
    if (target && target->State == ProcessState::Enable) FinishTarget(*target, true, false);
}

}  // namespace mortwake
