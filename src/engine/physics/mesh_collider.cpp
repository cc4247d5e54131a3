#include "engine/physics/mesh_collider.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

Shape MeshCollider::LocalShape() const {
    return {.kind = ShapeKind::Mesh, .center = center, .mesh = mesh};
}

}  // namespace mortwake
