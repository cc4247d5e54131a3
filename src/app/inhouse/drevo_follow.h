#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

/// Copies another object's position, axis by axis, and its rotation, every frame.
class DrevoFollow : public Component {
public:
    Ref<SceneObject> target;
    bool isGlobal = true;  ///< World values; else local ones.
    bool isRot = true;
    bool isPosX = true, isPosY = true, isPosZ = true;

    /// The start step and one frame step, at once.
    void SetFollow();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 selfVec_{0};
};

}  // namespace mortwake
