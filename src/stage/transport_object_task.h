#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Transport objects: walk into one to pick it up (the others freeze), carry it into the drop-off area, repeat.
class TransportObjectTask : public TriggerTargetTask {
public:
    Ref<TaskTrigger> TargetArea;
    int currentIndex = -1;  ///< The object carried, -1 for none.

    void Init(Callback callback) override;
    void OnComplete() override;
    std::vector<Ref<SceneObject>> CollectTargetPoints() override;

protected:
    std::vector<TaskTrigger*> Triggers() const override;
    void OnTargetEnter(Collider* other, int index) override;

private:
    void EnterTargetArea(Collider* other);
};

}  // namespace mortwake
