#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace mortwake {

/// Drops the old trail of an object shown again soon after it was hidden, so it does not streak from where it was.
class TrailRendererClear : public Component {
public:
    /// Seconds the trail is cut to while it clears, and how long until its time comes back.
    static constexpr float kClearTime = 0.01f;
    static constexpr double kRestoreAfter = 0.02;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Restore();

    float time_ = 0;       ///< The trail's own time, seconds.
    double hideTime_ = 0;  ///< Game clock when it was switched off.
    bool wasHidden_ = false;
    bool isUpdate_ = false;
};

}  // namespace mortwake
