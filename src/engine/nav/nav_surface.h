#pragma once

#include <memory>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace mortwake {

/// The walkable surface of a level or of a moving deck, baked from the solid box and mesh colliders below its
/// object (and, if asked, the meshes it draws there), never drawn by hand. It is baked in its object's space and
/// follows the object, so a deck carries its agents along. Bake again once buildings that arrive after the scene are in
/// place.
class NavSurface : public Component {
public:
    NavBakeSettings settings;
    uint32_t layerMask = 0xffffffffu;  ///< Layers of the colliders that count as ground and walls.
    /// Of those, the layers that only stand in the way: nobody walks on their tops (the roofs of buildings).
    uint32_t obstacleLayerMask = 0;
    bool bakeOnStart = true;
    bool bakeMeshes = false;  ///< Also bake the triangles of the unskinned MeshRenderers below it.

    /// Bakes from what lies below its object as it stands now. Returns whether a surface came of it.
    bool Bake();
    /// Bakes from geometry given in its object's space.
    bool BakeGeometry(const NavGeometry& geometry);
    NavMesh& Mesh() { return *mesh_; }
    const NavMesh& Mesh() const { return *mesh_; }

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    std::unique_ptr<NavMesh> mesh_ = std::make_unique<NavMesh>();
    int index_ = -1;
};

}  // namespace mortwake
