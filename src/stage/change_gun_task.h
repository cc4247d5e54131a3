#pragma once

#include <string>
#include <vector>

#include "stage/object_task.h"

namespace mortwake {

/// Try given guns: walking into each gun lying in the stage hands it to the player as a trial gun.
class ChangeGunTask : public ObjectTask {
public:
    static constexpr float kPickUpShield = 2;  ///< Seconds in which hits do the player no harm.

    std::vector<Ref<TaskTrigger>> GunObjects;
    std::vector<std::string> GunNames;  ///< The gun of the pick-up of the same index.

    void Init(Callback callback) override;

protected:
    int DoneCount() const override { return CountCompleted(GunObjects); }
    int TotalCount() const override { return static_cast<int>(GunObjects.size()); }
    std::vector<TaskTrigger*> Triggers() const override { return Live(GunObjects); }
    void OnTargetEnter(Collider* other, int index) override;
};

}  // namespace mortwake
