#include "engine/ui/layout_group.h"

#include "engine/core/describe.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(LayoutGroup, Component, FIELDS(padding, spacing, fitContent));

std::vector<Placement*> LayoutGroup::Members() const {
    std::vector<Placement*> members;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf() || child->IsEnding()) continue;
        if (Placement* placement = child->GetComponent<Placement>()) members.push_back(placement);
    }
    return members;
}

void LayoutGroup::PlaceAt(Placement& child, const Placement& self, Vec2 corner, Vec2 size) {
    // Anchored at the parent's bottom-left with the pivot kept, so a child still turns about its own pivot.
    const Rect outer = self.LocalRect();
    child.anchorMin = child.anchorMax = {0, 0};
    child.size = size;
    child.offset = corner - outer.Min() + child.pivot * size;
}

}  // namespace mortwake
