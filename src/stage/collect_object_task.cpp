/*
 * Finishes a target when the player walks into it, using the index that comes with the entry to
 * find the target in TargetObjects.
 */
#include "stage/collect_object_task.h"

#include "engine/core/describe.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(CollectObjectTask, TriggerTargetTask);

void CollectObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    BindEach(TargetObjects, false);
}

void CollectObjectTask::OnTargetEnter(Collider* other, int index) {
    if (!IsPlayer(other)) return;
    TaskTrigger* target = TargetObjects.at(index).TryGet();
    // An entry into a target in any state but Enable does nothing.
    if (target && target->State == ProcessState::Enable) FinishTarget(*target, true, false);
}

}  // namespace mortwake
