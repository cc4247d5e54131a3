#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace mortwake {

class Mesh;

/// A collider of triangles, taken from a drawn mesh: level geometry. On a simulated body it becomes the hull of its
/// points.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> mesh;  ///< In its object's space.

protected:
    Shape LocalShape() const override;

private:
    /// The triangles of `mesh` as the physics world takes them, made again when `mesh` is another.
    mutable std::shared_ptr<const TriangleMesh> triangles_;
    mutable std::shared_ptr<Mesh> trianglesOf_;
};

}  // namespace mortwake
