#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Camera;

/// A second battle camera for scripted shots: it only gives its camera the battle's culling distances.
class ActionCamera : public Component {
public:
    Ref<Camera> camera;

private:
    void OnWake() override;
};

}  // namespace mortwake
