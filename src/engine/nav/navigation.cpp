/*
 * Answers path and nearest-point queries by asking the current world's NavSystem for a surface
 * near the query's first point and handing the query to that surface's mesh. With no surface in
 * reach, the answer is false.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// How far from a surface the start of a query may be, metres.
constexpr float kQueryReach = 3;

}  // namespace

bool Navigation::CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, NavPath& path) {
    // Reset first, so that a reused `path` holds no old corners when no surface is in reach.
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    NavSurface* surface = World::Current().Get<NavSystem>().SurfaceAt(from, kQueryReach);
    return surface && surface->Mesh().CalculatePath(from, to, areas, path);
}

bool Navigation::FindNearest(const Vec3& point, float maxDistance, NavAreaMask areas, NavHit& hit) {
    NavSurface* surface = World::Current().Get<NavSystem>().SurfaceAt(point, maxDistance);
    return surface && surface->Mesh().FindNearest(point, maxDistance, areas, hit);
}

}  // namespace mortwake
