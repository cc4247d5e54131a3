#pragma once

#include "engine/core/math.h"

namespace mortwake {

/// A quadratic curve from p1 through the pull of p2 to p3.
struct ThreePointBezier {
    Vec3 p1{0}, p2{0}, p3{0};

    /// The point at `t`; not clamped, so values outside 0..1 extrapolate.
    Vec3 GetPointAtTime(float t) const {
        Vec3 a = p1 + (p2 - p1) * t;
        Vec3 b = p2 + (p3 - p2) * t;
        return a + (b - a) * t;
    }
};

}  // namespace mortwake
