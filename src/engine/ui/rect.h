#pragma once
// An axis-aligned rectangle in interface units, y up.

#include "engine/core/math.h"

namespace mortwake {

/// A rectangle given by its bottom-left corner and its size; widgets, sprites and glyphs are placed with it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    /// Edges count as inside on the low side only, so neighbours never both claim a point.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// The point at `t` (0..1 on each axis) inside the rectangle.
    constexpr Vec2 At(Vec2 t) const { return {x + width * t.x, y + height * t.y}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace mortwake
