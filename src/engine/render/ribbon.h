#pragma once
// Strips of quads along a path that turn to face the camera: what lines and trails are made of.

#include <span>

#include "engine/core/math.h"

namespace mortwake {

class Mesh;

/// One point of a ribbon: where, how wide (metres) and what colour.
struct RibbonPoint {
    Vec3 position{0};
    float width = 0.1f;
    Color color = Color::White();
};

/// Builds camera-facing strips.
class Ribbon {
public:
    /// Replaces `mesh`'s contents with a strip through `points` (world space) that faces `eye` (a perspective
    /// camera's position) or, when `orthographic`, faces back along `forward`. U runs 0..1 along the strip.
    /// A loop joins the last point to the first.
    static void Build(std::span<const RibbonPoint> points, const Vec3& eye, const Vec3& forward, bool orthographic,
                      bool loop, Mesh& mesh);
};

}  // namespace mortwake
