/*
 * Copies the target's z to its owner every frame, and once at SetTarget.
 */
#include "enemies/nav_mesh_breaker.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(NavMeshBreaker, Component, FIELDS(target));

NavMeshBreaker& NavMeshBreaker::SetTarget(SceneObject* followed) {
    target = followed;
    Follow();
    return *this;
}

void NavMeshBreaker::OnFrame() {
    Follow();
}

void NavMeshBreaker::Follow() {
    const SceneObject* followed = target.TryGet();
    if (!followed) return;
    const Vec3 here = Owner().Position();
    // Only z is taken: a breaker at (1, 0, 12) with its target at (4, 2, 30) moves to (1, 0, 30).
    Owner().SetPosition(Vec3(here.x, here.y, followed->Position().z));
}

}  // namespace mortwake
