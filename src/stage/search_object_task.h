#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Search objects: hold a search at each target until the timer fills; decoys take the same effort and count for
/// nothing.
class SearchObjectTask : public TriggerTargetTask {
public:
    std::vector<Ref<TaskTrigger>> ConfuseObjects;
    float SearchTime = 0;     ///< Seconds of holding per object.
    float tempTimerTick = 0;  ///< Game time of the last hold step; 0 for none yet.

    void Init(Callback callback) override;
    void OnPause(bool pause) override;
    void OnCommandCallback() override;
    void OnInterrupt() override;

protected:
    std::vector<TaskTrigger*> Triggers() const override;
    void OnTargetEnter(Collider* other, int index) override;
    void OnTargetStay(Collider* other, int index) override;
    void OnTargetExit(Collider* other, int index) override;

private:
    /// The trigger of that index among the targets, then the decoys.
    TaskTrigger* Searched(int index) const;
    void StopHold();
};

}  // namespace mortwake
