#pragma once
// Lines through points, in the world or inside a page.

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace mortwake {

/// A strip through its points that always faces the camera drawing it, with width and colour going from start
/// to end. The points are in world space, or in the object's space when useWorldSpace is off (which a line inside
/// a moving page wants). Drawn with the "Lines" shader unless given a material.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0)); }
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;

    Bounds WorldBounds() const override;
    void Collect(const Camera& camera, DrawList& list) override;

private:
    void OnWake() override;
    Vec3 ToWorld(const Vec3& point) const;

    Mesh strip_;
};

}  // namespace mortwake
