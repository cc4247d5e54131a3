#pragma once
// Axis-aligned boxes for culling and for the size of what a renderer draws.

#include "engine/core/math.h"

namespace mortwake {

/// An axis-aligned box given by its centre and half size. An empty box has negative extents.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{-1};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    bool Empty() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    /// Grows the box to hold the point; an empty box becomes that point.
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after `matrix` moved, turned and scaled it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace mortwake
