/*
 * Builds a band of quads in three steps: copy the path and close it if it loops, measure the
 * distance along it, then emit two vertices a point and two triangles a segment. Both exits mark
 * the mesh changed, so a path under two points leaves it empty.
 */
#include "engine/render/ribbon.h"

#include <vector>

#include "engine/render/mesh.h"

namespace mortwake {

void Ribbon::Build(std::span<const RibbonPoint> points, const Vec3& eye, const Vec3& forward, bool orthographic,
                   bool loop, Mesh& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    std::vector<RibbonPoint> path(points.begin(), points.end());
    // The repeated first point gives the seam its own vertices at U 1; two points stay open.
    if (loop && path.size() > 2) path.push_back(path.front());
    if (path.size() < 2) {
        mesh.MarkChanged();
        return;
    }
    float length = 0;
    std::vector<float> along(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i) {
        length += glm::length(path[i].position - path[i - 1].position);
        along[i] = length;
    }
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3& here = path[i].position;
        Vec3 before = path[i > 0 ? i - 1 : i].position;
        Vec3 after = path[i + 1 < path.size() ? i + 1 : i].position;
        // Both ends of a closed path take neighbours across the seam, so their tangents agree.
        if (loop && path.size() > 2 && (i == 0 || i + 1 == path.size())) {
            before = path[path.size() - 2].position;
            after = path[1].position;
        }
        Vec3 tangent = math::Normalize(after - before);
        Vec3 toEye = orthographic ? -forward : math::Normalize(eye - here);
        Vec3 side = math::Normalize(glm::cross(tangent, toEye));
        // A tangent along the line of sight gives no sideways direction, so world up replaces the
        // view direction.
        if (side == Vec3(0)) side = math::Normalize(glm::cross(tangent, math::kUp));
        Vec3 offset = side * (path[i].width * 0.5f);
        float u = length > 0 ? along[i] / length : 0;
        for (float sign : {-1.0f, 1.0f}) {
            mesh.positions.push_back(here + offset * sign);
            mesh.normals.push_back(toEye);
            mesh.uvs.push_back({u, sign < 0 ? 1.0f : 0.0f});
            mesh.colors.push_back(path[i].color.ToVec4());
        }
        if (i == 0) continue;
        // For i = 2, a is 2 and the triangles are 2, 3, 5 and 2, 5, 4.
        uint32_t a = static_cast<uint32_t>(2 * (i - 1));
        for (uint32_t index : {a, a + 1, a + 3, a, a + 3, a + 2}) mesh.indices.push_back(index);
    }
    mesh.MarkChanged();
}

}  // namespace mortwake
