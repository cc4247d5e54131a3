#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// An obstacle in the navigation surface that follows its target.
// TODO: the carving and the following; here is what the twins hand it.
class NavMeshBreaker : public Component {
public:
    Ref<SceneObject> target;

    NavMeshBreaker& SetTarget(SceneObject* followed) {
        target = followed;
        return *this;
    }
};

}  // namespace mortwake
