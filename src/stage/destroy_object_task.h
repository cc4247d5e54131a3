#pragma once

#include <vector>

#include "stage/object_task.h"

namespace mortwake {

/// Destroy objects: shoot each target until its endurance is used up.
class DestroyObjectTask : public ObjectTask {
public:
    static constexpr const char* kEffectFolder = "Prefabs/Effects/";

    std::vector<Ref<TaskTrigger>> TargetObjects;
    int simulateCount = 0;  ///< Targets a simulated shot would finish, with those already done.

    void Init(Callback callback) override;
    void StartSimulate() override;
    void OnSimulate() override { ++simulateCount; }
    bool FinishSimulate() override { return simulateCount >= TotalCount(); }

protected:
    int DoneCount() const override { return CountCompleted(TargetObjects); }
    int TotalCount() const override { return static_cast<int>(TargetObjects.size()); }
    std::vector<TaskTrigger*> Triggers() const override { return Live(TargetObjects); }
    void OnTargetEnter(Collider* other, int index) override;
};

}  // namespace mortwake
