#pragma once
// Children in a row or a column.

#include "engine/ui/layout_group.h"

namespace mortwake {

/// Lines up its children one after another along an axis, each keeping its own size along it. Across the axis
/// they are aligned by `alignAcross` (0 at the left or bottom, 1 at the right or top), or stretched.
class StackLayout : public LayoutGroup {
public:
    float alignAcross = 0.5f;
    bool stretchAcross = false;
    /// Along the axis, where the line of children sits when it is shorter than the rectangle: 0 start, 1 end.
    float alignAlong = 0;

    void Arrange() override;

protected:
    explicit StackLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

/// Children left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(false) {}
};

/// Children top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(true) {}
};

}  // namespace mortwake
