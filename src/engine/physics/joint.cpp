/*
 * Lists the joint with the physics system while it is enabled. The constraint itself is made
 * later, by PhysicsSystem::ConnectJoints during a fixed step, and ends in Unregister.
 */
#include "engine/physics/joint.h"

#include "engine/core/describe.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE_ENUM(JointKind, Fixed, Hinge, Cone);
DESCRIBE(Joint, Component, FIELDS(kind, connectedBody, anchor, axis, lowAngle, highAngle, swingAngle, twistAngle));

void Joint::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Register(*this);
}

void Joint::OnDisable() {
    if (PhysicsSystem* physics = GetWorld().TryGet<PhysicsSystem>()) physics->Unregister(*this);
}

}  // namespace mortwake
