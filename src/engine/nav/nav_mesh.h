#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace mortwake {

/// Areas a path may use, one bit each: 513 is areas 0 and 9. Areas are 0..15.
using NavAreaMask = uint32_t;
inline constexpr NavAreaMask kAllNavAreas = 0xffff;
inline constexpr int kNavAreaCount = 16;
/// The area of solid geometry that stands in the way but is never walked on, such as a building's roof.
inline constexpr int kNavNotWalkable = -1;

/// Triangles to bake a mesh from, gathered in the mesh's own space with an area each.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< Three to a triangle.
    std::vector<uint8_t> areas;     ///< One a triangle, 0..15, or kNotWalkableMark.

    static constexpr uint8_t kNotWalkableMark = 0xff;  ///< How kNavNotWalkable is stored.

    /// `area` is 0..15 or kNavNotWalkable.
    void AddTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices, const Mat4& toMesh,
                      int area = 0);
    /// A box of edge lengths `size`, placed by `toMesh`.
    void AddBox(const Vec3& size, const Mat4& toMesh, int area = 0);
};

/// How a mesh is baked: the agent it is for, and the grid it is sampled on. Metres and degrees.
struct NavBakeSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;  ///< The highest step walked up.
    float maxSlope = 45;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    int tileCells = 48;  ///< Cells along a tile's edge; a link may reach from one tile to the next only.
    int maxObstacles = 256;
};

enum class NavPathStatus { Invalid, Partial, Complete };

/// A way found across a mesh: its corners from start to end, off-mesh link ends included.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;
};

/// A point on the mesh.
struct NavHit {
    Vec3 position{0};
    float distance = 0;
    int area = 0;
};

/// A link across a gap the mesh does not cover: a climb, a jump, a ladder. Its area tells the agent how to cross.
struct NavLinkSettings {
    Vec3 start{0}, end{0};
    int area = 0;
    bool bidirectional = true;
    float radius = 0.5f;  ///< How far from each end the mesh may be.
    void* user = nullptr;
};

struct NavLinkId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const NavLinkId&, const NavLinkId&) = default;
};

struct NavObstacleId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const NavObstacleId&, const NavObstacleId&) = default;
};

/// A walkable surface baked from geometry, with links added at run time and obstacles that carve it. It may move
/// (a container's deck): it is baked in its own space and every call speaks world space through its pose.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Replaces the surface with one baked from `geometry`; links and obstacles carry over. False when nothing
    /// could be baked, with the reason logged.
    bool Bake(const NavGeometry& geometry, const NavBakeSettings& settings = {});
    bool Baked() const;
    const NavBakeSettings& Settings() const;
    /// Counts rebuilds of any tile of the surface, so that those who hold places on it know to look again.
    uint32_t Version() const;

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPose(const Vec3& position, const Quat& rotation);
    Vec3 ToLocal(const Vec3& world) const;
    Vec3 ToWorld(const Vec3& local) const;

    /// The nearest point of an allowed area within `maxDistance` metres.
    bool FindNearest(const Vec3& point, float maxDistance, NavAreaMask areas, NavHit& hit) const;
    /// Fills `path`; a partial path ends at the reachable point nearest `to`. Returns whether any way was found.
    bool CalculatePath(const Vec3& from, const Vec3& to, NavAreaMask areas, NavPath& path) const;

    NavLinkId AddLink(const NavLinkSettings& settings);
    void RemoveLink(NavLinkId link);
    bool LinkActive(NavLinkId link) const;
    /// An inactive link is closed to paths found from now on.
    void SetLinkActive(NavLinkId link, bool active);
    const NavLinkSettings* Link(NavLinkId link) const;

    /// An upright cylinder or a box turned about y that cuts its footprint out of the surface.
    NavObstacleId AddCylinderObstacle(const Vec3& bottomCentre, float radius, float height);
    NavObstacleId AddBoxObstacle(const Vec3& centre, const Vec3& halfExtents, float yawDegrees);
    void RemoveObstacle(NavObstacleId obstacle);
    /// Rebuilds what obstacles and links changed. Until then, paths do not see them.
    void Update();

private:
    friend class NavWalker;
    struct Impl;

    dtNavMesh* Detour() const;
    dtNavMeshQuery* Query() const;
    void MakeFilter(NavAreaMask areas, dtQueryFilter& filter) const;
    /// The link whose off-mesh polygon is `polygon`, or an empty id.
    NavLinkId LinkOfPolygon(uint64_t polygon) const;
    /// Half the size of the box searched for the surface under a point, in the mesh's space.
    Vec3 SearchExtents() const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace mortwake
