/*
 * Decides whether a press is caught by the veil or passes to what lies beneath, by comparing it
 * with the screen box of the hole's own rectangle.
 */
#include "battle_ui/hole.h"

#include <limits>

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(Hole, Mask, FIELDS(raycastTouch));

bool Hole::AcceptsPress(Vec2 pixels, const SceneObject& hit) const {
    (void)hit;
    // Asked on presses only, so the callback's side effect runs once per touch.
    return const_cast<Hole*>(this)->IsRaycastLocationValid(pixels);
}

bool Hole::IsRaycastLocationValid(Vec2 screenPoint) {
    if (!IsActiveAndEnabled()) return true;
    // Tested before the callback, so a press in the hole passes through and leaves the callback
    // waiting.
    if (Inside(screenPoint)) return false;
    if (!uiClickedCallBack) return true;
    // Moved out and cleared before the call, so a new callback set while this one runs is kept for
    // a later press.
    Action<> callback = std::move(uiClickedCallBack);
    uiClickedCallBack = {};
    callback();
    return false;
}

// Takes the box around all corners, edges included: corners spanning x 100 to 300 accept a press
// at x 300.
bool Hole::Inside(Vec2 screenPoint) const {
    const auto* placement = Owner().GetComponent<Placement>();
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!placement || !canvas) return false;
    const Canvas& root = canvas->RootCanvas();
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : placement->WorldCorners()) {
        const Vec3 local = root.Owner().InverseTransformPoint(corner);
        const Vec2 pixels = root.CanvasToScreen({local.x, local.y});
        low = glm::min(low, pixels);
        high = glm::max(high, pixels);
    }
    return screenPoint.x >= low.x && screenPoint.x <= high.x && screenPoint.y >= low.y && screenPoint.y <= high.y;
}

}  // namespace mortwake
