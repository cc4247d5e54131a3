#pragma once
// Children in a grid of equal cells.

#include "engine/ui/layout_group.h"

namespace mortwake {

/// Places its children in cells of `cellSize`, left to right and then top to bottom, as many to a row as
/// `columns` says (or as fit, when it is 0).
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 0;

    void Arrange() override;
    /// Columns used at the current width.
    int ColumnCount() const;
};

}  // namespace mortwake
