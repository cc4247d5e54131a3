/*
 * Ties a collider's life to the physics system: enabling registers it, disabling takes it out of
 * play, and destroying removes its body for good. ScaledShape turns the subclass's LocalShape into
 * the size the physics world gets.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(Collider, Component, FIELDS(isTrigger, center));

RigidBody* Collider::AttachedBody() const {
    // A body on the collider's own object comes before an ancestor's; a disabled one is passed
    // over and the search goes on upward.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body && body->Enabled()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* physics = GetWorld().TryGet<PhysicsSystem>()) physics->Unregister(*this);
}

void Collider::OnDestroy() {
    if (PhysicsSystem* physics = GetWorld().TryGet<PhysicsSystem>()) physics->Destroyed(*this);
}

Shape Collider::ScaledShape(const Vec3& scale) const {
    Shape shape = LocalShape();
    Vec3 size = glm::abs(scale);
    shape.center *= scale;
    switch (shape.kind) {
        case ShapeKind::Box: shape.size *= size; break;
        // A sphere stays a sphere: scale (1, 2, -3) multiplies the radius by 3.
        case ShapeKind::Sphere: shape.radius *= std::max({size.x, size.y, size.z}); break;
        case ShapeKind::Capsule: {
            int axis = std::clamp(shape.direction, 0, 2);
            // The larger scale of the two cross axes: for direction 1 (y) these are z and x.
            shape.radius *= std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
            shape.height *= size[axis];
            break;
        }
        case ShapeKind::Mesh:
            if (shape.mesh && scale != Vec3(1)) {
                // Copied before scaling, because the collider's cache shares the unscaled
                // triangles.
                auto scaled = std::make_shared<TriangleMesh>(*shape.mesh);
                for (Vec3& v : scaled->vertices) v *= scale;
                shape.mesh = std::move(scaled);
            }
            break;
    }
    return shape;
}

}  // namespace mortwake
