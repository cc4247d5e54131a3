#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Hides its object once it has been shown for longer than its life in game time.
class DisableTimerScript : public Component {
public:
    float life = 1;  ///< Seconds.

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    double createdTime_ = 0;
};

}  // namespace mortwake
