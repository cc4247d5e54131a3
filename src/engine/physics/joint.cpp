#include "engine/physics/joint.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

void Joint::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Register(*this);
}

void Joint::OnDisable() {
    if (PhysicsSystem* physics = GetWorld().TryGet<PhysicsSystem>()) physics->Unregister(*this);
}

}  // namespace mortwake
