#include "engine/nav/nav_agent.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(NavAgent, Component, FIELDS(speed, areaMask, drivesTransform), METHODS(ResetPath, CompleteLink));

namespace {

/// How far from the surface an agent may be put and still be placed on it, metres.
constexpr float kPlaceDistance = 3;

}  // namespace

bool NavAgent::SetDestination(const Vec3& target) {
    if (!walker_.OnMesh() && !PlaceOnSurface(Owner().Position())) return false;
    walker_.SetAreas(areaMask);
    return walker_.SetDestination(target);
}

void NavAgent::ResetPath() {
    walker_.ResetPath();
}

bool NavAgent::Warp(const Vec3& position) {
    if (!PlaceOnSurface(position)) return false;
    WriteBack();
    return true;
}

void NavAgent::Move(const Vec3& displacement) {
    if (!walker_.OnMesh() && !PlaceOnSurface(Owner().Position())) return;
    walker_.Move(displacement);
    WriteBack();
}

NavLinkCrossing NavAgent::CurrentLink() const {
    NavLinkCrossing crossing;
    if (!walker_.OnLink()) return crossing;
    NavCrossing on = walker_.Crossing();
    crossing.start = on.start;
    crossing.end = on.end;
    crossing.area = on.area;
    crossing.endNodePosition = on.end;
    // The component is only trusted while its link is still on the mesh.
    if (walker_.Mesh() && walker_.Mesh()->Link(on.link)) crossing.link = static_cast<NavLink*>(on.user);
    if (crossing.link) {
        SceneObject* start = crossing.link->start.TryGet();
        SceneObject* end = crossing.link->end.TryGet();
        // Crossed backwards, the link lands on its start node.
        if (start && end && glm::length(start->Position() - on.end) < glm::length(end->Position() - on.end)) {
            std::swap(start, end);
        }
        if (end) {
            crossing.endNodePosition = end->Position();
            crossing.endNodeRotation = end->Rotation();
        }
    }
    return crossing;
}

void NavAgent::CompleteLink() {
    walker_.CompleteLink();
    WriteBack();
}

void NavAgent::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
    writtenVersion_ = 0;
}

void NavAgent::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
    walker_.SetMesh(nullptr);
    surface_ = nullptr;
}

void NavAgent::Update(float seconds) {
    SceneObject& object = Owner();
    if (!walker_.OnMesh() && !PlaceOnSurface(object.Position())) return;
    walker_.SetAreas(areaMask);

    // A pose set by game code or root motion since the agent last wrote it is taken up, clamped to the surface;
    // one that is not a number is undone.
    Vec3 position = object.Position();
    bool finite = std::isfinite(position.x + position.y + position.z);
    if (object.TransformVersion() != writtenVersion_ && finite) walker_.Follow(position);
    if (drivesTransform && walker_.HasPath() && !walker_.OnLink()) walker_.Advance(speed * seconds);
    WriteBack();
}

bool NavAgent::PlaceOnSurface(const Vec3& position) {
    NavSystem& navigation = GetWorld().Get<NavSystem>();
    NavSurface* surface = navigation.SurfaceAt(position, kPlaceDistance);
    if (!surface) return false;
    surface_ = surface;
    walker_.SetMesh(&surface->Mesh());
    walker_.SetAreas(areaMask);
    return walker_.Warp(position, kPlaceDistance);
}

void NavAgent::WriteBack() {
    SceneObject& object = Owner();
    // On a link the crossing is the game's to play; elsewhere the object stands where the agent does.
    if (!walker_.OnLink() && walker_.OnMesh()) {
        Vec3 position = walker_.Position();
        if (position != object.Position()) object.SetPosition(position);
    }
    writtenVersion_ = object.TransformVersion();
}

}  // namespace mortwake
