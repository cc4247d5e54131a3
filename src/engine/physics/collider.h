#pragma once

#include <cstdint>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace mortwake {

class RigidBody;

/// A shape that follows its object, bones included, and meets other shapes: solid, or a trigger volume that
/// reports overlaps to TriggerListeners. The trigger switch and the object's layer and pose are seen by the next cast;
/// shape fields by the next fixed step, or by the next cast once the object has moved.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};  ///< In its object's space.

    /// The rigid body that moves this collider: on its object or on the nearest ancestor that has one.
    RigidBody* AttachedBody() const;
    /// Its body in the physics world; empty until it is first enabled.
    BodyId Body() const { return body_; }

protected:
    /// The shape in its object's space, before the object's scale.
    virtual Shape LocalShape() const = 0;

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The shape with the object's scale applied.
    Shape ScaledShape(const Vec3& scale) const;

    BodyId body_;
    uint64_t seenVersion_ = 0;
    Vec3 seenScale_{0};
    Shape seenShape_;
    bool seenTrigger_ = false;
    int seenLayer_ = -1;
    int index_ = -1;  ///< Place in the system's list while enabled.
};

}  // namespace mortwake
