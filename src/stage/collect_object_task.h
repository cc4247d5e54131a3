#pragma once

#include <vector>

#include "stage/object_task.h"

namespace mortwake {

/// Collect objects: each target vanishes and counts when the player walks into it.
class CollectObjectTask : public ObjectTask {
public:
    std::vector<Ref<TaskTrigger>> TargetObjects;

    void Init(Callback callback) override;

protected:
    int DoneCount() const override { return CountCompleted(TargetObjects); }
    int TotalCount() const override { return static_cast<int>(TargetObjects.size()); }
    std::vector<TaskTrigger*> Triggers() const override;
    bool PauseHidesCounter() const override { return false; }
    void OnTargetEnter(Collider* other, int index) override;
};

}  // namespace mortwake
