#include "engine/physics/box_collider.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

Shape BoxCollider::LocalShape() const {
    return {.kind = ShapeKind::Box, .center = center, .size = size};
}

}  // namespace mortwake
