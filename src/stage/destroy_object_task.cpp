/*
 * Finishes targets whose endurance has been used up by hits, and completes the task when all are
 * done. Init binds each target with its index for real hits and with OnSimulate for simulated
 * ones, which add to a count that StartSimulate begins at the targets already done.
 */
#include "stage/destroy_object_task.h"

#include "engine/core/describe.h"
#include "engine/scene/template.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(DestroyObjectTask, TriggerTargetTask, FIELDS(simulateCount));

void DestroyObjectTask::Init(Callback callback) {
    ObjectTask::Init(std::move(callback));
    for (int i = 0; i < static_cast<int>(TargetObjects.size()); ++i) {
        TaskTrigger* target = TargetObjects[i].TryGet();
        if (!target) continue;
        // The index is captured by value, since the loop variable is gone by the time a hit
        // arrives.
        target->Init({this, [this, i](Collider* other) { OnTargetEnter(other, i); }}, {}, {}, TaskTriggerType::HITABLE,
                     {this, &DestroyObjectTask::OnSimulate});
    }
}

void DestroyObjectTask::StartSimulate() {
    simulateCount = DoneCount();
}

void DestroyObjectTask::OnTargetEnter(Collider*, int index) {
    TaskTrigger* target = TargetObjects.at(index).TryGet();
    // A hit that leaves endurance above 0 changes nothing here; the one that brings it to 0 goes
    // on.
    if (!target || target->State != ProcessState::Enable || target->GetEndurance() > 0) return;
    target->OnComplete(true);
    if (!target->DestroyEffect.empty()) {
        if (SceneObject* effect = Template::Instantiate(std::string(kEffectFolder) + target->DestroyEffect)) {
            effect->SetPosition(target->Owner().Position());
            effect->SetActive(true);
        }
    }
    RefreshProgress();
    if (DoneCount() >= TotalCount()) OnComplete();
}

}  // namespace mortwake
