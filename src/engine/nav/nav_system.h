#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace mortwake {

class NavAgent;
class NavLink;
class NavObstacle;
class NavSurface;

/// The navigation of one world: each frame it moves surfaces with their objects, applies links and obstacles,
/// then moves the agents.
class NavSystem : public System {
public:
    std::vector<Phase> Phases() const override { return {Phase::Navigation}; }
    void Run(Phase phase) override;

    const std::vector<NavSurface*>& Surfaces() const { return surfaces_; }
    /// The baked surface nearest `position` within `maxDistance` metres, or nullptr.
    NavSurface* SurfaceAt(const Vec3& position, float maxDistance) const;

private:
    friend class NavSurface;
    friend class NavAgent;
    friend class NavLink;
    friend class NavObstacle;

    void Register(NavSurface& surface);
    void Unregister(NavSurface& surface);
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    void Register(NavLink& link);
    void Unregister(NavLink& link);
    void Register(NavObstacle& obstacle);
    void Unregister(NavObstacle& obstacle);

    void UpdateLinks();
    void UpdateObstacles();
    void Carve(NavObstacle& obstacle);
    template <typename T>
    static void RemoveAt(std::vector<T*>& list, T& item);

    std::vector<NavSurface*> surfaces_;
    std::vector<NavAgent*> agents_;
    std::vector<NavLink*> links_;
    std::vector<NavObstacle*> obstacles_;
};

}  // namespace mortwake
