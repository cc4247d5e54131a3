#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Transport objects: walk into one to pick it up (the others freeze), carry it into the drop-off area, repeat.
/// While carried, the object's model rides on the carrier's back.
class TransportObjectTask : public TriggerTargetTask {
public:
    static constexpr const char* kModelName = "Body";   ///< The child of a carried object that shows it.
    static constexpr const char* kBackSocket = "Back";  ///< Under the carrier's chest: where the model rides.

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
    /// Moves the picked object's model onto the carrier's back, and back home (hidden with it) once delivered.
    void ShowCarried(SceneObject& picked, SceneObject& carrier);
    void PutDownCarried();

    Ref<SceneObject> carriedModel_, carriedHome_;
};

}  // namespace mortwake
