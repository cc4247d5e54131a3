#pragma once

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class SceneObject;

/// A marker over one weak point of a boss; it hides with its point.
// TODO: the marker's pulse and its hit reaction.
class BossWeaknessPoint : public UIWorldFollower {
public:
    void Init(Ref<SceneObject> point);

protected:
    void OnUpdate() override;
};

}  // namespace mortwake
