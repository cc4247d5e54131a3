#pragma once
// Triangles that widgets emit and the canvas batches.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace mortwake {

/// One corner of an interface triangle: position in the widget's local units (y up), texture coordinate
/// (v up, 0 at the texture's bottom row) and a tint that multiplies the texture.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// An indexed triangle list, appended to by images and labels.
class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    /// Appends a quad whose texture rectangle `uv` maps linearly onto `rect`.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color);
    /// Appends a quad from four corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex (&corners)[4]);
    /// Appends a convex polygon as a fan around its first vertex.
    void AddFan(const std::vector<UiVertex>& polygon);
    void Clear();
    bool Empty() const { return indices.empty(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    /// The smallest rectangle around every vertex; empty when there are none.
    Rect Bounds() const;
};

}  // namespace mortwake
