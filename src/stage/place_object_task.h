#pragma once

#include <vector>

#include "stage/object_task.h"

namespace mortwake {

/// Place objects: hold in each placing area until the timer fills; the area's hidden object then shows up.
class PlaceObjectTask : public ObjectTask {
public:
    std::vector<Ref<SceneObject>> TargetObjects;  ///< Shown when the area of the same index is done.
    std::vector<Ref<TaskTrigger>> TargetAreas;
    float PlaceTime = 0;      ///< Seconds of holding per area.
    float tempTimerTick = 0;  ///< Game time of the last hold step; 0 for none yet.

    void Init(Callback callback) override;
    void InitView(ITask* view) override;
    void OnPause(bool pause) override;
    void OnCommandCallback() override;

protected:
    int DoneCount() const override { return CountCompleted(TargetAreas); }
    int TotalCount() const override { return static_cast<int>(TargetAreas.size()); }
    std::vector<TaskTrigger*> Triggers() const override;
    void OnTargetEnter(Collider* other, int index) override;
    void OnTargetStay(Collider* other, int index) override;
    void OnTargetExit(Collider* other, int index) override;

private:
    bool AreaOpen(int index) const;
};

}  // namespace mortwake
