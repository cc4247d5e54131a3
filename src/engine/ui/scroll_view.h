#pragma once
// Content larger than its window, dragged by a finger and coasting after it.

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace mortwake {

class Placement;

/// Moves `content` inside its own rectangle (the viewport; give it a Mask to clip) as a finger drags it, then lets
/// it coast to a stop, never past the content's ends. Its position is told as 0..1 on each axis: x 0 shows the
/// left end, y 1 the top.
class ScrollView : public Component, public PointerListener {
public:
    Ref<Placement> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after one second.
    float decelerationRate = 0.135f;
    Event<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0); }

    unsigned Wants() const override { return pointer::kDown | pointer::kDragAll; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    /// How far the content is scrolled from its start on each axis, and how far it can be.
    Vec2 Scrolled() const;
    Vec2 Room() const;
    /// Moves the content by `delta` units, kept within its ends. Returns the part of `delta` that was taken.
    Vec2 MoveBy(Vec2 delta);
    bool LocalPoint(Vec2 pixels, Vec2& point) const;
    void Tell();

    bool dragging_ = false;
    Vec2 lastPoint_{0};
    Vec2 velocity_{0};
    Vec2 told_{-1, -1};
};

}  // namespace mortwake
