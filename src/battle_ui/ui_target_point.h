#pragma once

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class Label;
class SceneObject;
enum class TaskType;

/// The marker over a place or object the task sends the player to, kept on the screen, with its distance.
// TODO: the icon by task kind and the arrow at the screen's edge.
class UITargetPoint : public UIWorldFollower {
public:
    static constexpr float kScreenMargin = 60;  ///< Units kept free at the screen's edges.

    Ref<Label> distanceTxt;

    void Init(TaskType type, Ref<SceneObject> point);

protected:
    void OnUpdate() override;
};

}  // namespace mortwake
