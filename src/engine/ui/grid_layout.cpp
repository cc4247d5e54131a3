/*
 * Works out how many equal cells fit in a row, then fills rows from the top down; with fitContent
 * it first adjusts the height to the rows needed.
 */
#include "engine/ui/grid_layout.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(GridLayout, LayoutGroup, FIELDS(cellSize, cellSpacing, columns));

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const Placement* self = GetComponent<Placement>();
    if (!self || !(cellSize.x > 0)) return 1;
    const float room = self->LocalRect().width - padding.x - padding.z;
    // A row of n cells has n - 1 gaps, so one spacing is added to the room before dividing: room
    // 320, cells 100 and spacing 10 give 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((room + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
}

void GridLayout::Arrange() {
    Placement* self = GetComponent<Placement>();
    if (!self) return;
    const int count = ColumnCount();
    const std::vector<Placement*> members = Members();
    if (fitContent) {
        // Rounds up: 7 members in 3 columns give 9 / 3 = 3 rows, and no members give 0.
        const int rows = (static_cast<int>(members.size()) + count - 1) / count;
        const float height = padding.y + padding.w + static_cast<float>(rows) * cellSize.y +
                             static_cast<float>(std::max(rows - 1, 0)) * cellSpacing.y;
        self->size.y += height - self->LocalRect().height;
        self->Refresh();
    }
    const Rect outer = self->LocalRect();
    int index = 0;
    for (Placement* member : members) {
        const int column = index % count, row = index / count;
        // The corner is the cell's bottom left with y up, hence row + 1 cell heights below the
        // top.
        const Vec2 corner{outer.x + padding.x + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
                          outer.YMax() - padding.w - static_cast<float>(row + 1) * cellSize.y -
                              static_cast<float>(row) * cellSpacing.y};
        PlaceAt(*member, *self, corner, cellSize);
        ++index;
    }
}

}  // namespace mortwake
