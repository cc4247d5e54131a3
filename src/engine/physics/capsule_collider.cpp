#include "engine/physics/capsule_collider.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

Shape CapsuleCollider::LocalShape() const {
    return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = height, .direction = direction};
}

}  // namespace mortwake
