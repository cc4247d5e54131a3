#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class SceneObject;

/// The guiding route drawn on the ground from the player to the task's target in the first stages.
// TODO: the navigation query, the line and its runner; here is what the fighting page calls.
class MissionPath : public Component {
public:
    Ref<SceneObject> targetTran;

    void Init() {}
    void Reset(SceneObject* target) { targetTran = target; }
    void Show();
    void Hide();
};

}  // namespace mortwake
