/*
 * Gives static access to the current world's physics. A cast first brings the bodies up to the
 * objects' poses, then runs in the PhysicsWorld, and Fill turns each body met back into its
 * Collider. The layer and gravity calls need no poses, so they go to the physics world without a
 * sync.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// The current world's physics, brought up to this moment's poses.
PhysicsSystem& Synced() {
    PhysicsSystem& physics = World::Current().Get<PhysicsSystem>();
    // SyncTransforms returns at once when nothing has moved since the last sync, so a run of casts
    // pays for one pass.
    physics.SyncTransforms();
    return physics;
}

void Fill(RaycastHit& hit, const CastHit& found, const PhysicsSystem& physics) {
    // The physics world knows only body ids; the collider comes from the user pointer stored when
    // it was registered.
    hit.collider = physics.ColliderOf(found.body);
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
}

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      bool hitTriggers) {
    PhysicsSystem& physics = Synced();
    CastHit found;
    // A miss returns before Fill, so `hit` keeps whatever the caller had in it.
    if (!physics.Bodies().Raycast(origin, direction, maxDistance, found, {layerMask, hitTriggers})) return false;
    Fill(hit, found, physics);
    return true;
}

int Physics::RaycastAll(const Vec3& origin, const Vec3& direction, std::span<RaycastHit> hits, float maxDistance,
                        uint32_t layerMask, bool hitTriggers) {
    PhysicsSystem& physics = Synced();
    // Borrowed from the system to spare an allocation per call. It is as long as `hits`, so one
    // index serves both, and it is copied out at once because the next Scratch call hands out the
    // same elements.
    std::span<CastHit> found = physics.Scratch(hits.size());
    int count = physics.Bodies().RaycastAll(origin, direction, maxDistance, found, {layerMask, hitTriggers});
    for (int i = 0; i < count; ++i) Fill(hits[i], found[i], physics);
    return count;
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         uint32_t layerMask, bool hitTriggers) {
    PhysicsSystem& physics = Synced();
    CastHit found;
    if (!physics.Bodies().SphereCast(origin, radius, direction, maxDistance, found, {layerMask, hitTriggers})) {
        return false;
    }
    Fill(hit, found, physics);
    return true;
}

bool Physics::Linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, uint32_t layerMask, bool hitTriggers) {
    PhysicsSystem& physics = Synced();
    CastHit found;
    if (!physics.Bodies().Linecast(from, to, found, {layerMask, hitTriggers})) return false;
    Fill(hit, found, physics);
    return true;
}

const LayerMatrix& Physics::Layers() {
    return World::Current().Get<PhysicsSystem>().Bodies().Layers();
}

void Physics::SetLayers(const LayerMatrix& layers) {
    World::Current().Get<PhysicsSystem>().Bodies().SetLayers(layers);
}

Vec3 Physics::Gravity() {
    return World::Current().Get<PhysicsSystem>().Bodies().Gravity();
}

void Physics::SetGravity(const Vec3& gravity) {
    World::Current().Get<PhysicsSystem>().Bodies().SetGravity(gravity);
}

}  // namespace mortwake
