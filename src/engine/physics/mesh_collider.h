#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace mortwake {

/// A collider of triangles: level geometry. On a simulated body it becomes the hull of its points.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const TriangleMesh> mesh;  ///< In its object's space.

protected:
    Shape LocalShape() const override;
};

}  // namespace mortwake
