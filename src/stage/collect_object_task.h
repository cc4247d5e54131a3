#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Collect objects: each target vanishes and counts when the player walks into it.
class CollectObjectTask : public TriggerTargetTask {
public:
    void Init(Callback callback) override;

protected:
    bool PauseHidesCounter() const override { return false; }
    void OnTargetEnter(Collider* other, int index) override;
};

}  // namespace mortwake
