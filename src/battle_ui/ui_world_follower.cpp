/*
 * Turns a world point into a widget's offset on the root canvas of its page. Follow projects the
 * point and remembers whether it lay behind the camera; ClampToScreen works on that offset and
 * flag, so it has to run after Follow.
 */
#include "battle_ui/ui_world_follower.h"

#include <algorithm>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(UIWorldFollower, UIUpdateBase, FIELDS(target, worldPos, controlOffset));

namespace {

const Canvas* PageOf(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

}  // namespace

Camera* UIWorldFollower::BattleCamera() {
    GameScene* scene = GameScene::Self();
    if (!scene) return nullptr;
    BaseCameraScript* rig = scene->mainCamera.TryGet();
    return rig ? rig->MainCamera() : nullptr;
}

Vec3 UIWorldFollower::FollowedPoint() const {
    // The followed object wins over worldPos, and controlOffset applies to it alone.
    if (const SceneObject* followed = target.TryGet()) return followed->Position() + controlOffset;
    return worldPos;
}

bool UIWorldFollower::Follow() {
    Camera* camera = BattleCamera();
    const Canvas* page = PageOf(Owner());
    Placement* placement = Owner().GetComponent<Placement>();
    // Leaving here keeps the placement and behind_ as the last successful call set them.
    if (!camera || !page || !placement) return false;
    Vec3 point = page->WorldToCanvas(camera->View(), FollowedPoint());
    behind_ = point.z < 0;
    // Pool roots fill the page, whose origin is the screen's centre, so the canvas point is the offset.
    placement->anchorMin = placement->anchorMax = Vec2(0.5f);
    placement->offset = Vec2(point.x, point.y);
    return !behind_;
}

void UIWorldFollower::ClampToScreen(float margin) {
    const Canvas* page = PageOf(Owner());
    Placement* placement = Owner().GetComponent<Placement>();
    if (!page || !placement) return;
    Vec2 half = page->Size() * 0.5f - Vec2(margin);
    Vec2 at = placement->offset;
    if (behind_) at = -at;  // a point behind the camera shows mirrored
    // The length test keeps normalize off a zero vector. With half at (600, 320), a flipped (3, 4)
    // becomes (360, 480) and then clamps to (360, 320).
    if (behind_ && glm::length(at) > 0) at = glm::normalize(at) * std::max(half.x, half.y);
    placement->offset = glm::clamp(at, -half, half);
}

}  // namespace mortwake
