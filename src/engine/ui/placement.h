#pragma once
// Anchored rectangles: where an interface object sits inside its parent's rectangle.

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace mortwake {

/// An object's rectangle, placed in its parent's by anchors that stretch with the parent, a pivot, an offset and
/// a size. Layout sets the object's local x and y from it; its local z, rotation (counter-clockwise about z) and
/// scale stay the object's own. Units are those of the canvas, y up.
class Placement : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  ///< Fractions of the parent's rectangle.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< Fractions of this rectangle; its local origin.
    Vec2 offset{0, 0};       ///< From the anchors' pivot point to this pivot.
    Vec2 size{100, 100};     ///< Added to the anchors' span, so it is the whole size when the anchors meet.

    /// The rectangle in the object's own space, the pivot at the origin.
    Rect LocalRect() const { return rect_; }
    /// Recomputes the rectangle from the parent's placement (or from `size` alone at a root) and sets the
    /// object's local x and y. Returns whether the rectangle or the position changed.
    bool Refresh();
    /// Anchors over the whole parent with `inset` units kept free on each side.
    void Stretch(float inset = 0);
    /// Anchors and pivot at one point of the parent, with a fixed size.
    void Pin(Vec2 anchor, Vec2 fixedSize, Vec2 at = Vec2(0));
    /// Corners in the world: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// Counts changes of the rectangle, so graphics know when to build again.
    uint64_t Revision() const { return revision_; }

private:
    Rect rect_{-50, -50, 100, 100};
    uint64_t revision_ = 1;
};

}  // namespace mortwake
