#pragma once
// The base of the components that place their children.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

class Placement;

/// Places the active children's rectangles inside its own, before they are laid out themselves. Inactive children
/// are skipped; so are children that have no Placement.
class LayoutGroup : public Component {
public:
    Vec4 padding{0};  ///< Left, bottom, right, top.
    float spacing = 0;
    /// Grows or shrinks its own size along the layout to hold every member (a scroll view's rows).
    bool fitContent = false;

    /// Sets the children's placements; the interface system calls it once a frame, parents first.
    virtual void Arrange() = 0;

protected:
    /// The children that take part, in sibling order.
    std::vector<Placement*> Members() const;
    /// Places `child` with its bottom-left corner at `corner` of this rectangle (in this object's space).
    static void PlaceAt(Placement& child, const Placement& self, Vec2 corner, Vec2 size);
};

}  // namespace mortwake
