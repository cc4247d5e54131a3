/*
 * Builds the sphere's shape from its centre and radius as they stand, applying no scale here.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SphereCollider, Collider, FIELDS(radius));

Shape SphereCollider::LocalShape() const {
    return {.kind = ShapeKind::Sphere, .center = center, .radius = radius};
}

}  // namespace mortwake
