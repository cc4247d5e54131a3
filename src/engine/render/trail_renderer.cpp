/*
 * Records where the object has been in world space and turns that path into a ribbon facing the
 * camera. Prepare ages and extends the list of points, and Collect reads it to rebuild the strip
 * for the camera it is given. When emitting stops, the points already laid live out their time, so
 * the trail fades rather than vanishing.
 */
#include "engine/render/trail_renderer.h"

#include <vector>
#include "engine/core/describe.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(TrailRenderer, Renderer, FIELDS(time, minVertexDistance, startWidth, endWidth, startColor, endColor, emitting),
         METHODS(Clear));

void TrailRenderer::OnWake() {
    strip_.SetDynamic(true);
    shadowCasting = ShadowCasting::Off;
    // A material set earlier is left alone.
    if (SharedMaterials().empty()) SetSharedMaterial(std::make_shared<Material>(Shader::Find("Lines"), "Trail"));
}

void TrailRenderer::Prepare() {
    double now = Time::Now();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    Vec3 here = Owner().Position();
    // An object at rest adds nothing until its last point expires; the empty list then takes a new
    // one.
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    // Half the wider end, on all axes, because the strip may turn any way to face the camera.
    float width = std::max(startWidth, endWidth) * 0.5f;
    for (const Point& point : points_) bounds.Encapsulate(Bounds{point.position, Vec3(width)});
    if (emitting) bounds.Encapsulate(Bounds{Owner().Position(), Vec3(width)});
    return bounds;
}

void TrailRenderer::Collect(const Camera& camera, DrawList& list) {
    double now = Time::Now();
    std::vector<RibbonPoint> points;
    auto add = [&](const Vec3& position, double born) {
        // Age 0 is the object's end of the trail (start), age `time` the tail (end).
        float age = time > 0 ? static_cast<float>((now - born) / time) : 1;
        points.push_back({position, math::Lerp(startWidth, endWidth, age), math::Lerp(startColor, endColor, age)});
    };
    for (const Point& point : points_) add(point.position, point.born);
    // Joins the strip to the object itself, which may have moved less than the minimum distance
    // since the last point.
    if (emitting && !points_.empty() && points_.back().position != Owner().Position()) add(Owner().Position(), now);
    if (points.size() < 2) return;
    CameraView view = camera.View();
    Ribbon::Build(points, view.position, view.Forward(), view.orthographic, false, strip_);
    DrawItem item = MakeItem(0);
    item.mesh = &strip_;
    // The points are in world space already, so the object's own transform must not be applied
    // again.
    item.model = Mat4(1);
    list.Add(item);
}

}  // namespace mortwake
