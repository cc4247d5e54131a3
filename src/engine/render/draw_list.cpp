#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace mortwake {

void DrawList::Sort(const Vec3& cameraPosition, const Vec3& cameraForward) {
    for (DrawItem& item : items_) {
        Vec3 center = item.mesh ? Vec3(item.model * Vec4(item.mesh->LocalBounds().center, 1)) : Vec3(item.model[3]);
        // Depth along the view rather than distance, so that quads in one plane (a page) keep their order.
        item.distance = glm::dot(center - cameraPosition, cameraForward);
    }
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.queue >= queue::kFirstTransparent) return a.distance > b.distance;
        // Opaque: near first, and draws of one material together when equally near.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.material < b.material;
    });
}

}  // namespace mortwake
