#pragma once

#include "engine/scene/component.h"

namespace mortwake {

/// Hides its object a set time after it is shown; with isUnScale the time runs on through pauses.
class AutoHide : public Component {
public:
    float life = 1;  ///< Seconds.
    bool isUnScale = false;

protected:
    void OnEnable() override { curLife_ = life; }
    void OnFrame() override;

private:
    float curLife_ = 0;
};

}  // namespace mortwake
