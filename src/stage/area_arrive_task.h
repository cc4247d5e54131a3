#pragma once

#include <vector>

#include "stage/task.h"

namespace mortwake {

class Collider;
class TaskTrigger;

/// Reach an area: the player, or every escorted NPC, enters its trigger.
class AreaArriveTask : public Task {
public:
    Ref<TaskTrigger> TargetArea;
    std::vector<int> TargetConvoyNpcs;  ///< Escorted NPCs that have not arrived yet.

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnComplete() override;
    void OnPause(bool pause) override;
    std::vector<Ref<SceneObject>> CollectTargetPoints() override;

private:
    void onArrive(Collider* other);
};

}  // namespace mortwake
