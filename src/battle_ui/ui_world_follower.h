#pragma once

#include "app/ui_update_manager.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Camera;
class SceneObject;

/// The base of battle widgets that stand over a point of the world: every frame the battle camera's view of the
/// point becomes the widget's place on the page.
class UIWorldFollower : public UIUpdateBase {
public:
    Ref<SceneObject> target;  ///< Followed when set; else `worldPos`.
    Vec3 worldPos{0};
    Vec3 controlOffset{0};  ///< Metres added to the followed object's position.

    /// Puts the widget over the point; false when the point is behind the camera or there is no battle camera.
    bool Follow();
    /// The point followed now.
    Vec3 FollowedPoint() const;
    /// Keeps the widget within the screen, `margin` units inside its edges; a point behind the camera goes to the
    /// edge on its side.
    void ClampToScreen(float margin);
    /// Whether the last Follow found the point behind the camera.
    bool Behind() const { return behind_; }

    /// The battle scene's camera, or none outside a battle.
    static Camera* BattleCamera();

    /// Widgets that place themselves in OnAfterFrame do so after the camera rigs (default order) have moved.
    static constexpr int kAfterCameras = 100;
    int Order() const override { return kAfterCameras; }

protected:
    void OnUpdate() override { Follow(); }

private:
    bool behind_ = false;
};

}  // namespace mortwake
