#pragma once

#include <vector>

#include "stage/trigger_target_task.h"

namespace mortwake {

/// Open objects: stand at each target, press the command button and stay until the timer fills. A target with
/// collider parts offers the button only while the camera looks at one of them, and keeps its progress.
class OpenObjectTask : public TriggerTargetTask {
public:
    static constexpr float kLookInterval = 0.2f;  ///< Seconds of game time between look tests.

    float OpenTime = 0;  ///< Seconds of holding per target.
    float rayTimer = 0;  ///< Game time of the last look test.

    void Init(Callback callback) override;
    void OnCommandCallback() override;
    void OnInterrupt() override;

protected:
    void OnTargetEnter(Collider* other, int index) override;
    void OnTargetStay(Collider* other, int index) override;
    void OnTargetExit(Collider* other, int index) override;

private:
    /// Whether the camera looks at one of that target's parts.
    bool LooksAt(int index) const;

    std::vector<std::vector<Ref<Collider>>> bodyColliders_;  ///< Per target, the colliders of its parts.
};

}  // namespace mortwake
