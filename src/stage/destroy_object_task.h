#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Destroy objects: shoot each target until its endurance is used up.
class DestroyObjectTask : public TriggerTargetTask {
public:
    static constexpr const char* kEffectFolder = "Prefabs/Effects/";

    int simulateCount = 0;  ///< Targets a simulated shot would finish, with those already done.

    void Init(Callback callback) override;
    void StartSimulate() override;
    void OnSimulate() override { ++simulateCount; }
    bool FinishSimulate() override { return simulateCount >= TotalCount(); }

protected:
    void OnTargetEnter(Collider* other, int index) override;
};

}  // namespace mortwake
