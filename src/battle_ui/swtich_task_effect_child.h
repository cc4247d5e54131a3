#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The flash over the task area between one task and the next.
// TODO: the effect's animation; here it stands for its length and calls back.
class SwtichTaskEffectChild : public Component {
public:
    float seconds = 0.6f;

    void Init(Action<> callback);
};

}  // namespace mortwake
