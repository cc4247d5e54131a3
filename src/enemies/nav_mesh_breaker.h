#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// What a boss drags along the street: it slides along the world's z axis to stay level with its target, and
/// carries whatever the template puts on it (the twins' arrival volume).
class NavMeshBreaker : public Component {
public:
    Ref<SceneObject> target;

    /// Follows `followed` from now on, and comes level with it at once: a breaker left where it was made for its
    /// first frame would meet volumes there (the world's origin) that the boss never came near.
    NavMeshBreaker& SetTarget(SceneObject* followed);

private:
    void OnFrame() override;
    void Follow();
};

}  // namespace mortwake
