#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"

namespace mortwake {

/// Where an agent crosses a link: the ends in world space, oriented the way it is going.
struct NavCrossing {
    NavLinkId link;
    Vec3 start{0}, end{0};
    int area = 0;
    void* user = nullptr;
};

/// Keeps one agent on a NavMesh: its place, its way to a destination and its crossing of links. The place is
/// kept in the mesh's space, so an agent rides a moving mesh. Moves are clamped to the surface; a link is entered
/// when the agent comes within its radius of the link's start, and left only by CompleteLink.
class NavWalker {
public:
    NavWalker() = default;
    explicit NavWalker(NavMesh* mesh) { SetMesh(mesh); }

    NavMesh* Mesh() const { return mesh_; }
    /// Changes mesh; the agent is off every mesh until it is warped onto the new one.
    void SetMesh(NavMesh* mesh);
    NavAreaMask Areas() const { return areas_; }
    void SetAreas(NavAreaMask areas);

    /// Puts the agent on the surface nearest `position`, within `maxDistance` metres. Drops the path.
    bool Warp(const Vec3& position, float maxDistance = 3);
    bool OnMesh() const { return polygon_ != 0; }
    Vec3 Position() const;

    /// Moves by a world displacement, sliding along the edges of the surface. Returns the new position.
    Vec3 Move(const Vec3& displacement);
    /// Moves toward a pose set from outside (game code, root motion), staying on the surface.
    Vec3 Follow(const Vec3& position) { return Move(position - Position()); }

    /// Finds the way at once. False, with no path, when there is none at all.
    bool SetDestination(const Vec3& target);
    void ResetPath();
    bool HasPath() const { return status_ != NavPathStatus::Invalid; }
    NavPathStatus PathStatus() const { return status_; }
    /// Corner 0 is the agent itself; the next is where to steer; link ends are corners.
    std::span<const Vec3> Corners() const;
    Vec3 SteeringTarget() const;
    /// Metres along the corners to the end of the path.
    float RemainingDistance() const;
    /// Walks up to `distance` metres along the path, stopping at the start of a link.
    void Advance(float distance);

    bool OnLink() const { return onLink_; }
    /// The link being crossed, in world space as the mesh stands now.
    NavCrossing Crossing() const;
    /// Puts the agent at the far end of the link it is on and goes on along the path.
    void CompleteLink();

private:
    void Refresh();
    /// Finds the agent's polygon again and plans the way on anew.
    void Relocate();
    bool Replan();
    void MoveLocal(const Vec3& target);
    void MergeVisited(std::span<const uint64_t> visited);
    void UpdateCorners();
    void EnterLink(int cornerIndex);

    NavMesh* mesh_ = nullptr;
    uint32_t meshVersion_ = 0;
    NavAreaMask areas_ = kAllNavAreas;
    uint64_t polygon_ = 0;
    Vec3 local_{0};  ///< In the mesh's space.
    Vec3 destination_{0};
    NavPathStatus status_ = NavPathStatus::Invalid;
    std::vector<uint64_t> path_;  ///< Polygons from the agent's own to the last.
    std::vector<Vec3> localCorners_;
    std::vector<uint64_t> cornerPolygons_;  ///< The link polygon that starts at each corner, or 0.
    mutable std::vector<Vec3> corners_;
    bool onLink_ = false;
    bool replanAfterLink_ = false;  ///< A destination was set while on the link.
    NavCrossing crossing_;          ///< Ends in the mesh's space.
};

}  // namespace mortwake
