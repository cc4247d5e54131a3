#include "engine/physics/sphere_collider.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

Shape SphereCollider::LocalShape() const {
    return {.kind = ShapeKind::Sphere, .center = center, .radius = radius};
}

}  // namespace mortwake
