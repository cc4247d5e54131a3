#include "engine/nav/nav_surface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(NavBakeSettings, void,
         FIELDS(agentRadius, agentHeight, agentClimb, maxSlope, cellSize, cellHeight, tileCells, maxObstacles));
DESCRIBE(NavSurface, Component, FIELDS(settings, layerMask, obstacleLayerMask, bakeOnStart, bakeMeshes), METHODS(Bake));

bool NavSurface::Bake() {
    SceneObject& object = Owner();
    Mat4 toSurface = glm::inverse(glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(object.Rotation()));
    NavGeometry geometry;
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        const SceneObject& source = collider->Owner();
        if (collider->isTrigger || !((layerMask >> source.Layer()) & 1u)) continue;
        // Whatever is simulated moves away: it is no ground to bake.
        if (RigidBody* body = collider->AttachedBody(); body && !body->isKinematic) continue;
        Mat4 toMesh = toSurface * source.LocalToWorld() * glm::translate(Mat4(1), collider->center);
        const int area = (obstacleLayerMask >> source.Layer()) & 1u ? kNavNotWalkable : 0;
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            geometry.AddBox(box->size, toMesh, area);
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(collider); mesh && mesh->mesh) {
            geometry.AddTriangles(mesh->mesh->positions, mesh->mesh->indices, toMesh, area);
        }
    }
    if (bakeMeshes) {
        for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
            const SceneObject& source = renderer->Owner();
            if (!renderer->mesh || renderer->mesh->Skinned() || !((layerMask >> source.Layer()) & 1u)) continue;
            geometry.AddTriangles(renderer->mesh->positions, renderer->mesh->indices,
                                  toSurface * source.LocalToWorld());
        }
    }
    if (geometry.indices.empty()) {
        log::Warning("{}: nothing solid below it to bake", Path());
        return false;
    }
    return BakeGeometry(geometry);
}

bool NavSurface::BakeGeometry(const NavGeometry& geometry) {
    mesh_->SetPose(Owner().Position(), Owner().Rotation());
    return mesh_->Bake(geometry, settings);
}

void NavSurface::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
}

void NavSurface::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
}

void NavSurface::OnStart() {
    if (bakeOnStart && !mesh_->Baked()) Bake();
}

}  // namespace mortwake
