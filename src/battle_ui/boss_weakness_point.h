#pragma once

#include "battle_ui/ui_world_follower.h"

namespace mortwake {

class Label;
class SceneObject;
class UiImage;

/// A marker over one weak point of a boss, with its distance. It is not kept on the screen: off the screen it is
/// off the page, and one whose point is gone stops where it is.
class BossWeaknessPoint : public UIWorldFollower {
public:
    Vec3 offset{0};  ///< Metres from the weak point, taken up when the marker wakes.
    Ref<UiImage> targetImg;
    Ref<Label> distanceTxt;

    void Init(Ref<SceneObject> tran);

protected:
    void OnWake() override { controlOffset = offset; }
    void OnUpdate() override;
};

}  // namespace mortwake
