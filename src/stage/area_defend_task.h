#pragma once

#include <vector>

#include "stage/task.h"

namespace mortwake {

class Collider;
class TaskTrigger;

/// Hold an area for a time: progress runs while the player (or the whole convoy) is inside, and is kept when
/// they step out.
class AreaDefendTask : public Task {
public:
    Ref<TaskTrigger> TargetArea;
    float DefendTime = 0;         ///< Seconds to hold.
    std::vector<int> targetNpcs;  ///< Escorted NPCs not in the area.
    double tempTimerTick = 0;     ///< Game time of the last progress step; 0: none.
    bool isTimeRefresh = false;   ///< Progress was added this frame.

    void Init(Callback callback) override;
    void OnActivate() override;
    void InitView(ITask* view) override;
    void OnComplete() override;
    void OnPause(bool pause) override;
    std::vector<Ref<SceneObject>> CollectTargetPoints() override;

protected:
    void OnFrame() override;

private:
    bool Counts(const Collider& other) const;
    void startDefend(Collider* other);
    void onDefend(Collider* other);
    void stopDefend(Collider* other);
    void StopHolding(bool keepSlider);
};

}  // namespace mortwake
