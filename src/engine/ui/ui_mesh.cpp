/*
 * Appends quads and convex polygons to one vertex list, with indices offset by the vertices
 * already there, so shapes can follow one another in the same mesh.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>

namespace mortwake {

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    const UiVertex corners[4] = {
        {{rect.x, rect.y}, {uv.x, uv.y}, color},
        {{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color},
        {{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color},
        {{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color},
    };
    AddQuad(corners);
}

void UiMesh::AddQuad(const UiVertex (&corners)[4]) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    // The two triangles share the diagonal from corner 0 to corner 2; a second quad gets 4, 5, 6
    // and 4, 6, 7.
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
}

void UiMesh::AddFan(const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect UiMesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
    // it.
    Vec2 min = vertices.front().position, max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace mortwake
