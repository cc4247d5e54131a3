#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// A tip of the utility library that rises in two steps, waits and goes.
class UAlertTipItem : public Component {
public:
    static constexpr float kStepSeconds = 1;
    static constexpr float kHoldSeconds = 0.5f;

    void startMove();

protected:
    void OnWake() override;
};

}  // namespace mortwake
