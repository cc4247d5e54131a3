#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mortwake {

/// Plays one animator state on demand, from an animation event or a button.
class DrevoAnimator : public Component {
public:
    std::string anim;  ///< The state's name.
    int layer = 0;
    float time = 0;  ///< Normalised time to start from.

    /// Plays the state and applies it at once.
    void PlayAnim();
};

}  // namespace mortwake
