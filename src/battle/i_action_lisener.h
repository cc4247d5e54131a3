#pragma once

#include "battle/state_key.h"

namespace mortwake {

/// Whoever hears that an animation state with a listener has ended: the player, or a helicopter container.
class IActionLisener {
public:
    virtual ~IActionLisener() = default;
    virtual void OnActionEnd(StateKey key) = 0;
};

}  // namespace mortwake
