#pragma once

#include <span>

#include "engine/nav/nav_walker.h"
#include "engine/scene/component.h"

namespace mortwake {

class NavLink;
class NavSurface;

/// The link an agent stands at: its ends, its area (which says climb or jump), and the node it lands on.
struct NavLinkCrossing {
    Vec3 start{0}, end{0};
    int area = 0;
    NavLink* link = nullptr;  ///< The component that made the link, when one did.
    Vec3 endNodePosition{0};
    Quat endNodeRotation{1, 0, 0, 0};
};

/// Keeps its object on the navigation surface. It walks its object along a path by itself, or, with
/// `drivesTransform` off, follows the moves of game code and root motion and only keeps them on the surface.
/// At a link it stops and reports it; whoever plays the crossing calls CompleteLink.
class NavAgent : public Component {
public:
    float speed = 3.5f;  ///< Metres a second while it walks by itself.
    NavAreaMask areaMask = kAllNavAreas;
    bool drivesTransform = true;

    /// Finds the way at once; the corners are ready on return.
    bool SetDestination(const Vec3& target);
    void ResetPath();
    /// Puts the agent, and its object, on the surface nearest `position`.
    bool Warp(const Vec3& position);
    /// Moves by a displacement clamped to the surface, object included.
    void Move(const Vec3& displacement);

    bool OnMesh() const { return walker_.OnMesh(); }
    bool HasPath() const { return walker_.HasPath(); }
    NavPathStatus PathStatus() const { return walker_.PathStatus(); }
    /// Corner 0 is the agent itself; link ends are corners.
    std::span<const Vec3> Corners() const { return walker_.Corners(); }
    Vec3 SteeringTarget() const { return walker_.SteeringTarget(); }
    float RemainingDistance() const { return walker_.RemainingDistance(); }

    bool OnLink() const { return walker_.OnLink(); }
    NavLinkCrossing CurrentLink() const;
    void CompleteLink();

    NavSurface* Surface() const { return surface_; }

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;
    /// One frame: find the surface, take up moves made from outside, walk, and put the object where the agent is.
    void Update(float seconds);
    bool PlaceOnSurface(const Vec3& position);
    void WriteBack();

    NavWalker walker_;
    NavSurface* surface_ = nullptr;
    uint64_t writtenVersion_ = 0;
    int index_ = -1;
};

}  // namespace mortwake
