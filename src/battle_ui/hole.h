#pragma once

#include "engine/core/action.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

/// The tutorial veil's hole and touch filter: a press inside the hole reaches the control beneath, one outside is
/// caught, unless an outside-touch callback waits, which runs once and lets that press through as well.
class Hole : public Mask, public HitFilter {
public:
    Action<> uiClickedCallBack;
    bool raycastTouch = true;

    void SetUIClickedCallback(Action<> action) { uiClickedCallBack = std::move(action); }
    /// Whether the veil catches a press at `screenPoint` (pixels from the bottom left).
    bool IsRaycastLocationValid(Vec2 screenPoint);
    bool AcceptsPress(Vec2 pixels, const SceneObject& hit) const override;

private:
    bool Inside(Vec2 screenPoint) const;
};

}  // namespace mortwake
