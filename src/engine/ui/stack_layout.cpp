#include "engine/ui/stack_layout.h"

#include "engine/core/describe.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(StackLayout, LayoutGroup, FIELDS(alignAcross, stretchAcross, alignAlong));
DESCRIBE(RowLayout, StackLayout);
DESCRIBE(ColumnLayout, StackLayout);

void StackLayout::Arrange() {
    Placement* self = GetComponent<Placement>();
    if (!self) return;
    const std::vector<Placement*> members = Members();
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    // A member placed before has meeting anchors, so its own size is its whole size.
    auto sizeOf = [](const Placement& member) {
        return member.anchorMin == member.anchorMax ? member.size : member.LocalRect().Size();
    };
    float total = members.empty() ? 0 : spacing * static_cast<float>(members.size() - 1);
    for (const Placement* member : members) total += sizeOf(*member)[along];
    if (fitContent) {
        // The span the anchors give is kept; the size on top of it makes up the rest.
        const float paddingAlong = vertical_ ? padding.y + padding.w : padding.x + padding.z;
        self->size[along] += total + paddingAlong - self->LocalRect().Size()[along];
        self->Refresh();
    }
    if (members.empty()) return;
    const Rect outer = self->LocalRect();
    const Rect inner{outer.x + padding.x, outer.y + padding.y, outer.width - padding.x - padding.z,
                     outer.height - padding.y - padding.w};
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
