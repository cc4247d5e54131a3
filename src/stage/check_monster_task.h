#pragma once

#include <vector>

#include "stage/task.h"

namespace mortwake {

class Collider;
class EnemySpawnBase;
class TaskTrigger;

/// Keep enemies out of an area: fails when `LimitNumber` get in; completes when the watched spawn points are
/// cleared, or after `DefendTime`.
class CheckMonsterTask : public Task {
public:
    Ref<TaskTrigger> TargetArea;
    std::vector<bool> ControlKey;
    std::vector<Ref<EnemySpawnBase>> MonterControllers;
    float DefendTime = 0;  ///< Seconds to hold out; 0: no time.
    int LimitNumber = 0;   ///< Enemies allowed in.
    int count = 0;         ///< Enemies that got in.
    std::vector<bool> CompleteKey;
    std::vector<bool> simulateCompleteKey;

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnFailed(FailedType reason) override;
    bool FinishSimulate() override;
    void OnComplete() override;
    void OnPause(bool pause) override;

protected:
    void OnFrame() override;

private:
    void onMonsterArrive(Collider* other);
    void CheckTask();
};

}  // namespace mortwake
