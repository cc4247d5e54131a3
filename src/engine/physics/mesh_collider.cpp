/*
 * Turns a drawn mesh into the triangles that the physics takes and keeps them, so that repeated
 * calls return the same pointer and PhysicsSystem sees an unchanged shape.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/describe.h"
#include "engine/render/mesh.h"

namespace mortwake {

DESCRIBE(MeshCollider, Collider, FIELDS(mesh));

Shape MeshCollider::LocalShape() const {
    // Compared by pointer, not by contents: only assigning another mesh makes new triangles, and a
    // null one leaves the shape without any.
    if (mesh != trianglesOf_) {
        trianglesOf_ = mesh;
        triangles_.reset();
        if (mesh) {
            auto triangles = std::make_shared<TriangleMesh>();
            triangles->vertices = mesh->positions;
            triangles->indices = mesh->indices;
            triangles_ = std::move(triangles);
        }
    }
    return {.kind = ShapeKind::Mesh, .center = center, .mesh = triangles_};
}

}  // namespace mortwake
