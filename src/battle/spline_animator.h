#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;
class SplinePath;

/// Keeps a scene object running along a looping route at a steady speed, such as traffic or a patrol in a scene.
class SplineAnimator : public Component {
public:
    /// How the route's parameter wraps; the animator always loops, whatever this says.
    enum class WrapMode { Once = 0, Loop = 1 };

    Ref<SplinePath> spline;
    float realSpeed = 1;  ///< Metres a second along the object's forward, followed onto the route.
    // Carried by the component; they do not change how it moves.
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;
    float offSet = 0;
    float passedTime = 0;
    Ref<SceneObject> target;

protected:
    void OnFrame() override;
};

}  // namespace mortwake
