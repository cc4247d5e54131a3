/*
 * Passes velocity, impulse and sleep calls on to the physics body of the collider on the same
 * object. No handle is kept here: each call looks the body up anew through Find. When nothing is
 * found, readers answer zero or false and the other calls do nothing. Enabling and disabling the
 * component register and unregister it with the PhysicsSystem.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(RigidBody, Component, FIELDS(mass, useGravity, isKinematic), METHODS(Sleep, WakeUp));

namespace {

/// The world and body of a rigid body that is simulated now, or nothing.
struct Simulated {
    PhysicsWorld* world = nullptr;
    BodyId body;
    explicit operator bool() const { return world != nullptr; }
};

Simulated Find(const RigidBody& rigidBody) {
    Collider* shape = rigidBody.Shape();
    PhysicsSystem* physics = rigidBody.GetWorld().TryGet<PhysicsSystem>();
    // The null checks must come first, since the last test reads through both pointers. Contains
    // turns away a handle whose body has been removed.
    if (!shape || !physics || !rigidBody.IsActiveAndEnabled() || !physics->Bodies().Contains(shape->Body())) return {};
    return {&physics->Bodies(), shape->Body()};
}

}  // namespace

Collider* RigidBody::Shape() const {
    return Owner().GetComponent<Collider>();
}

Vec3 RigidBody::Velocity() const {
    Simulated found = Find(*this);
    return found ? found.world->Velocity(found.body) : Vec3(0);
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (Simulated found = Find(*this)) found.world->SetVelocity(found.body, velocity);
}

Vec3 RigidBody::AngularVelocity() const {
    Simulated found = Find(*this);
    return found ? found.world->AngularVelocity(found.body) : Vec3(0);
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (Simulated found = Find(*this)) found.world->SetAngularVelocity(found.body, velocity);
}

void RigidBody::AddImpulse(const Vec3& impulse) {
    if (Simulated found = Find(*this)) found.world->AddImpulse(found.body, impulse);
}

void RigidBody::AddRelativeImpulse(const Vec3& impulse) {
    // The owner's rotation turns the impulse into world axes: with the object turned 90 degrees
    // about y, (0, 0, 5) goes out as (5, 0, 0).
    AddImpulse(Owner().Rotation() * impulse);
}

void RigidBody::AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint) {
    if (Simulated found = Find(*this)) found.world->AddImpulseAt(found.body, impulse, worldPoint);
}

void RigidBody::AddVelocityChange(const Vec3& velocity) {
    if (Simulated found = Find(*this)) found.world->AddVelocityChange(found.body, velocity);
}

bool RigidBody::Sleeping() const {
    Simulated found = Find(*this);
    // False can mean awake or not simulated at all; the && keeps a null world from being read.
    return found && found.world->Sleeping(found.body);
}

void RigidBody::Sleep() {
    if (Simulated found = Find(*this)) found.world->Sleep(found.body);
}

void RigidBody::WakeUp() {
    if (Simulated found = Find(*this)) found.world->WakeUp(found.body);
}

void RigidBody::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Register(*this);
}

void RigidBody::OnDisable() {
    // A world without a PhysicsSystem leaves nothing to unregister from.
    if (PhysicsSystem* physics = GetWorld().TryGet<PhysicsSystem>()) physics->Unregister(*this);
}

}  // namespace mortwake
