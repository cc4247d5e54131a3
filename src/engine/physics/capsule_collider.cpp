/*
 * Hands the capsule's own fields to the physics as a shape, unscaled; Collider::ScaledShape
 * applies the object's scale afterwards.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(CapsuleCollider, Collider, FIELDS(radius, height, direction));

Shape CapsuleCollider::LocalShape() const {
    return {.kind = ShapeKind::Capsule, .center = center, .radius = radius, .height = height, .direction = direction};
}

}  // namespace mortwake
