#include "engine/ui/stack_layout.h"

#include "engine/core/describe.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(StackLayout, LayoutGroup, FIELDS(alignAcross, stretchAcross, alignAlong));
DESCRIBE(RowLayout, StackLayout);
DESCRIBE(ColumnLayout, StackLayout);

void StackLayout::Arrange() {
    const Placement* self = GetComponent<Placement>();
    if (!self) return;
    const Rect outer = self->LocalRect();
    const Rect inner{outer.x + padding.x, outer.y + padding.y, outer.width - padding.x - padding.z,
                     outer.height - padding.y - padding.w};
    const std::vector<Placement*> members = Members();
    if (members.empty()) return;

    const int along = vertical_ ? 1 : 0, across = 1 - along;
    float total = spacing * static_cast<float>(members.size() - 1);
    // A member placed before has meeting anchors, so its own size is its whole size.
    auto sizeOf = [](const Placement& member) {
        return member.anchorMin == member.anchorMax ? member.size : member.LocalRect().Size();
    };
    for (const Placement* member : members) total += sizeOf(*member)[along];
    const float room = inner.Size()[along];
    const float start = (room - total) * alignAlong;

    float cursor = start;
    for (Placement* member : members) {
        Vec2 size = sizeOf(*member);
        if (stretchAcross) size[across] = inner.Size()[across];
        Vec2 corner;
        corner[across] = inner.Min()[across] + (inner.Size()[across] - size[across]) * alignAcross;
        // A column runs from the top down, a row from the left.
        corner[along] = vertical_ ? inner.YMax() - cursor - size.y : inner.x + cursor;
        PlaceAt(*member, *self, corner, size);
        cursor += size[along] + spacing;
    }
}

}  // namespace mortwake
