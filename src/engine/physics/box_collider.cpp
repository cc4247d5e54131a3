#include "engine/physics/box_collider.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(BoxCollider, Collider, FIELDS(size));

Shape BoxCollider::LocalShape() const {
    return {.kind = ShapeKind::Box, .center = center, .size = size};
}

}  // namespace mortwake
