#pragma once
// A fading strip left behind a moving object.

#include <deque>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace mortwake {

/// Leaves a camera-facing strip along the path its object took over the last `time` seconds of game time, a
/// point every `minVertexDistance` metres, its width and colour going from the object (start) to the tail (end).
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;  ///< Seconds a point lives.
    float minVertexDistance = 0.1f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    /// Forgets the path, as after a teleport.
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    Bounds WorldBounds() const override;
    void Prepare() override;
    void Collect(const Camera& camera, DrawList& list) override;

private:
    /// Where the object was, and when (game seconds).
    struct Point {
        Vec3 position;
        double born;
    };
    void OnWake() override;

    std::deque<Point> points_;  ///< Oldest first.
    Mesh strip_;
};

}  // namespace mortwake
