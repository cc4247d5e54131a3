#pragma once

#include <memory>

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class Label;
class SceneObject;
class Sprite;
class UiImage;
enum class TaskType;

/// The marker over a place or object the task sends the player to, with an icon by the task's kind and the
/// distance. Off the screen it slides along the nearest edge; behind the camera it is pinned to the top or bottom
/// edge, mirrored.
class UITargetPoint : public UIWorldFollower {
public:
    Vec3 offset{0};  ///< Metres over the followed object, taken up when the marker wakes.
    TaskType targetType{};
    Ref<UiImage> targetImg;
    std::shared_ptr<Sprite> areaSpr, defendSpr, destroySpr, transportSpr, searchGunSpr;
    Ref<Label> distanceTxt;
    Vec2 getWH{1280, 720};  ///< The clamp rectangle: the page's reference size.

    void Init(TaskType _type, Ref<SceneObject> tran);
    void SetOffset(Vec3 diff) { controlOffset = diff; }
    /// The icon of a task kind.
    const std::shared_ptr<Sprite>& IconOf(TaskType type) const;

protected:
    void OnWake() override;
    /// Placed once the camera has followed this frame's moves, so the marker never trails the view.
    void OnAfterFrame() override { Place(); }
    /// Placed at once too, so a marker shown mid-frame is not drawn where the pool left it.
    void OnShow() override { Place(); }
    void OnUpdate() override {}

private:
    void Place();
    void Clamp();
};

}  // namespace mortwake
