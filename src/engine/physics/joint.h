#pragma once

#include "engine/core/ref.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace mortwake {

class RigidBody;

/// Holds the rigid body of its object to another one, or to the world: a ragdoll's shoulder, a door's hinge.
/// It takes hold at the first fixed step at which both bodies are simulated.
class Joint : public Component {
public:
    JointKind kind = JointKind::Cone;
    Ref<RigidBody> connectedBody;            ///< Empty: the world.
    Vec3 anchor{0};                          ///< In its object's space.
    Vec3 axis{1, 0, 0};                      ///< In its object's space; the limb's length for a cone.
    float lowAngle = -45, highAngle = 45;    ///< Degrees, for a hinge.
    float swingAngle = 30, twistAngle = 20;  ///< Degrees, for a cone.

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;

    JointId joint_;
    int index_ = -1;
};

}  // namespace mortwake
