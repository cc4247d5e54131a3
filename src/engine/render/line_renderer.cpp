/*
 * Turns a list of points into a ribbon mesh facing the camera that collects it. Collect converts
 * the points to world space, blends width and colour along them, rebuilds the one strip mesh and
 * adds it to the draw list.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(LineRenderer, Renderer, FIELDS(positions, useWorldSpace, loop, startWidth, endWidth, startColor, endColor));

void LineRenderer::OnWake() {
    strip_.SetDynamic(true);
    shadowCasting = ShadowCasting::Off;
    // A material that is already set is kept.
    if (SharedMaterials().empty()) SetSharedMaterial(std::make_shared<Material>(Shader::Find("Lines"), "Line"));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        log::Warning("{}: no point {} of {}", Path(), index, PositionCount());
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3(0);
    return positions[static_cast<size_t>(index)];
}

Vec3 LineRenderer::ToWorld(const Vec3& point) const {
    return useWorldSpace ? point : Owner().TransformPoint(point);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    // The ribbon reaches half its width to either side of a point, so the wider end covers the
    // whole line.
    float width = std::max(startWidth, endWidth) * 0.5f;
    for (const Vec3& point : positions) bounds.Encapsulate(Bounds{ToWorld(point), Vec3(width)});
    return bounds;
}

void LineRenderer::Collect(const Camera& camera, DrawList& list) {
    // One point has no direction, and would make the division below 0 / 0.
    if (positions.size() < 2) return;
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        // Blends by index, not distance: four points get 0, 1/3, 2/3 and 1 however unevenly they
        // are spaced.
        float t = static_cast<float>(i) / static_cast<float>(positions.size() - 1);
        points.push_back(
            {ToWorld(positions[i]), math::Lerp(startWidth, endWidth, t), math::Lerp(startColor, endColor, t)});
    }
    CameraView view = camera.View();
    Ribbon::Build(points, view.position, view.Forward(), view.orthographic, loop, strip_);
    DrawItem item = MakeItem(0);
    // The item points at the shared strip, so this renderer must outlive the list's drawing.
    item.mesh = &strip_;
    // The points are already in world space, so the object's own matrix would move them twice.
    item.model = Mat4(1);
    list.Add(item);
}

}  // namespace mortwake
