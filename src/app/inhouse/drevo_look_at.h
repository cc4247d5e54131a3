#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Turns to face another object every frame; the main camera when none is set.
class DrevoLookAt : public Component {
public:
    Ref<SceneObject> target;

    /// The start step and one frame step, at once.
    void SetLook();

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace mortwake
