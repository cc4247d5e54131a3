#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// An obstacle in the navigation surface that slides along the world's z axis to stay level with its target.
class NavMeshBreaker : public Component {
public:
    Ref<SceneObject> target;

    NavMeshBreaker& SetTarget(SceneObject* followed);

private:
    void OnFrame() override;
};

}  // namespace mortwake
