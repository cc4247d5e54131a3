#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace mortwake {

class NavSurface;

/// Cuts its footprint out of the surface it stands on while it is enabled: an oil drum, a car, a barricade.
/// Carved again when it has moved more than `moveThreshold`.
class NavObstacle : public Component {
public:
    bool box = false;     ///< A box of `size`, turned with the object about y; otherwise an upright cylinder.
    Vec3 size{1};         ///< Box edge lengths, metres.
    float radius = 0.5f;  ///< Cylinder, metres.
    float height = 1;
    float moveThreshold = 0.1f;

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;

    NavSurface* surface_ = nullptr;
    NavObstacleId id_;
    Vec3 carvedAt_{0};
    int index_ = -1;
};

}  // namespace mortwake
