#include "engine/nav/nav_system.h"

#include <cmath>
#include <limits>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// How far from a surface a link's node or an obstacle may stand and still belong to it, metres.
constexpr float kBelongDistance = 3;

}  // namespace

template <typename T>
void NavSystem::RemoveAt(std::vector<T*>& list, T& item) {
    if (item.index_ < 0 || item.index_ >= int(list.size()) || list[item.index_] != &item) return;
    list[item.index_] = list.back();
    list[item.index_]->index_ = item.index_;
    list.pop_back();
    item.index_ = -1;
}

void NavSystem::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    for (NavSurface* surface : surfaces_) {
        surface->Mesh().SetPose(surface->Owner().Position(), surface->Owner().Rotation());
    }
    UpdateLinks();
    UpdateObstacles();
    for (NavSurface* surface : surfaces_) surface->Mesh().Update();
    float seconds = Time::Delta();
    for (NavAgent* agent : agents_) agent->Update(seconds);
}

NavSurface* NavSystem::SurfaceAt(const Vec3& position, float maxDistance) const {
    if (!std::isfinite(position.x + position.y + position.z)) return nullptr;
    NavSurface* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (NavSurface* surface : surfaces_) {
        NavHit hit;
        if (surface->Mesh().FindNearest(position, maxDistance, kAllNavAreas, hit) && hit.distance < best) {
            best = hit.distance;
            nearest = surface;
        }
    }
    return nearest;
}

void NavSystem::Register(NavSurface& surface) {
    if (surface.index_ >= 0) return;
    surface.index_ = int(surfaces_.size());
    surfaces_.push_back(&surface);
}

void NavSystem::Unregister(NavSurface& surface) {
    RemoveAt(surfaces_, surface);
    for (NavAgent* agent : agents_) {
        if (agent->surface_ != &surface) continue;
        agent->walker_.SetMesh(nullptr);
        agent->surface_ = nullptr;
    }
    for (NavLink* link : links_) {
        if (link->surface_ != &surface) continue;
        surface.Mesh().RemoveLink(link->id_);
        link->surface_ = nullptr;
        link->id_ = {};
    }
    for (NavObstacle* obstacle : obstacles_) {
        if (obstacle->surface_ != &surface) continue;
        surface.Mesh().RemoveObstacle(obstacle->id_);
        obstacle->surface_ = nullptr;
        obstacle->id_ = {};
    }
}

void NavSystem::Register(NavAgent& agent) {
    if (agent.index_ >= 0) return;
    agent.index_ = int(agents_.size());
    agents_.push_back(&agent);
}

void NavSystem::Unregister(NavAgent& agent) {
    RemoveAt(agents_, agent);
}

void NavSystem::Register(NavLink& link) {
    if (link.index_ >= 0) return;
    link.index_ = int(links_.size());
    links_.push_back(&link);
}

void NavSystem::Unregister(NavLink& link) {
    if (link.surface_) link.surface_->Mesh().RemoveLink(link.id_);
    link.surface_ = nullptr;
    link.id_ = {};
    RemoveAt(links_, link);
}

void NavSystem::Register(NavObstacle& obstacle) {
    if (obstacle.index_ >= 0) return;
    obstacle.index_ = int(obstacles_.size());
    obstacles_.push_back(&obstacle);
}

void NavSystem::Unregister(NavObstacle& obstacle) {
    if (obstacle.surface_) obstacle.surface_->Mesh().RemoveObstacle(obstacle.id_);
    obstacle.surface_ = nullptr;
    obstacle.id_ = {};
    RemoveAt(obstacles_, obstacle);
}

void NavSystem::UpdateLinks() {
    for (NavLink* link : links_) {
        if (link->surface_) {
            if (link->activated != link->appliedActivated_) {
                link->surface_->Mesh().SetLinkActive(link->id_, link->activated);
                link->appliedActivated_ = link->activated;
            }
            continue;
        }
        SceneObject* start = link->start.TryGet();
        SceneObject* end = link->end.TryGet();
        if (!start || !end) continue;
        // A link joins the surface its start stands on, once that surface is baked.
        NavSurface* surface = SurfaceAt(start->Position(), kBelongDistance);
        if (!surface) continue;
        NavMesh& mesh = surface->Mesh();
        link->id_ = mesh.AddLink({.start = mesh.ToLocal(start->Position()),
                                  .end = mesh.ToLocal(end->Position()),
                                  .area = link->area,
                                  .bidirectional = link->bidirectional,
                                  .radius = link->radius,
                                  .user = link});
        if (!link->id_) continue;
        link->surface_ = surface;
        mesh.SetLinkActive(link->id_, link->activated);
        link->appliedActivated_ = link->activated;
    }
}

void NavSystem::UpdateObstacles() {
    for (NavObstacle* obstacle : obstacles_) {
        Vec3 position = obstacle->Owner().Position();
        if (obstacle->surface_ && glm::length(position - obstacle->carvedAt_) <= obstacle->moveThreshold) continue;
        if (obstacle->surface_) obstacle->surface_->Mesh().RemoveObstacle(obstacle->id_);
        obstacle->surface_ = nullptr;
        obstacle->id_ = {};
        Carve(*obstacle);
    }
}

void NavSystem::Carve(NavObstacle& obstacle) {
    SceneObject& object = obstacle.Owner();
    NavSurface* surface = SurfaceAt(object.Position(), kBelongDistance);
    if (!surface) return;
    NavMesh& mesh = surface->Mesh();
    Vec3 base = mesh.ToLocal(object.Position());
    if (obstacle.box) {
        Vec3 forward = glm::inverse(mesh.Rotation()) * object.Forward();
        float yaw = std::atan2(forward.x, forward.z) * math::kRadToDeg;
        obstacle.id_ = mesh.AddBoxObstacle(base + Vec3(0, obstacle.size.y / 2, 0), obstacle.size / 2.0f, yaw);
    } else {
        obstacle.id_ = mesh.AddCylinderObstacle(base, obstacle.radius, obstacle.height);
    }
    if (!obstacle.id_) return;
    obstacle.surface_ = surface;
    obstacle.carvedAt_ = object.Position();
}

}  // namespace mortwake
