#pragma once

#include "engine/nav/nav_mesh.h"

namespace mortwake {

/// Queries of the current world's navigation surfaces; each uses the surface nearest its first point.
class Navigation {
public:
    /// Fills `path`, complete or partial, and returns whether any way was found.
    static bool CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, NavPath& path);
    /// The nearest point of an allowed area within `maxDistance` metres.
    static bool FindNearest(const Vec3& point, float maxDistance, NavAreaMask areas, NavHit& hit);
};

}  // namespace mortwake
