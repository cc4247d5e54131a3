/*
 * Keeps a task marker over its object and inside the page. Init gives it the object, task type and
 * icon; Place, run on show and after each frame, has the base class project the object, then
 * clamps the offset and writes the distance. Follow has to come before Clamp, since Clamp reads
 * both the offset and the behind flag that Follow leaves.
 */
#include "battle_ui/ui_target_point.h"

#include <cmath>
#include <string>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "stage/process_asset.h"

namespace mortwake {

DESCRIBE(UITargetPoint, UIWorldFollower,
         FIELDS(offset, targetType, targetImg, areaSpr, defendSpr, destroySpr, transportSpr, searchGunSpr, distanceTxt,
                getWH));

void UITargetPoint::OnWake() {
    // Copied once here; a later SetOffset replaces the copy and leaves offset alone.
    controlOffset = offset;
    if (const Canvas* canvas = Owner().GetComponentInParent<Canvas>()) getWH = canvas->RootCanvas().referenceSize;
}

const std::shared_ptr<Sprite>& UITargetPoint::IconOf(TaskType type) const {
    switch (type) {
        case TaskType::DEFEND_AREA:
        case TaskType::CHECK_MONSTER: return defendSpr;
        case TaskType::KILL_TARGET:
        case TaskType::KILL_NUMBER:
        case TaskType::DESTROY_OBJECT: return destroySpr;
        case TaskType::SEARCH_OBJECT:
        case TaskType::TRANSPORT_OBJECT:
        case TaskType::PLACE_OBJECT:
        case TaskType::COLLECT_OBJECT: return transportSpr;
        case TaskType::CHANGE_GUN: return searchGunSpr;
        default: return areaSpr;
    }
}

void UITargetPoint::Init(TaskType _type, Ref<SceneObject> tran) {
    target = std::move(tran);
    targetType = _type;
    if (UiImage* icon = targetImg.TryGet()) icon->sprite = IconOf(_type);
}

void UITargetPoint::Place() {
    SceneObject* followed = target.TryGet();
    // A marker whose object is gone keeps its last place and text.
    if (!followed) return;
    // Follow also returns false for a point behind the camera, where the marker must still be
    // clamped, so Behind is asked before giving up.
    if (!Follow() && !Behind()) return;
    Clamp();
    Camera* camera = BattleCamera();
    Label* label = distanceTxt.TryGet();
    if (!camera || !label) return;
    // Measured from the camera, not the player, and cut to whole metres: 12.9 shows as 12m.
    float metres = glm::length(followed->Position() - camera->Owner().Position());
    label->text = std::to_string(static_cast<int>(metres)) + "m";
}

void UITargetPoint::Clamp() {
    Placement* placement = Owner().GetComponent<Placement>();
    if (!placement) return;
    Vec2 half = getWH * 0.5f;
    Vec2 at = placement->offset;
    bool behind = Behind();
    if (std::abs(at.x) > half.x) at.x = std::copysign(half.x, at.x);
    // With half at (640, 360), (900, 100) in front becomes (640, 100). Behind, (100, 50) goes to
    // (100, 360) and is then flipped to (-100, -360).
    if (behind || std::abs(at.y) > half.y) at.y = at.y > 0 ? half.y : -half.y;
    // Behind the camera the projection comes out mirrored.
    if (behind) at = -at;
    placement->offset = at;
}

}  // namespace mortwake
