#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mortwake {

class Collider;

/// Puts the collider of its object under simulation: gravity, impulses, joints, sleep. Kinematic, it follows its
/// transform and pushes simulated bodies aside. Field changes are seen at the next fixed step.
class RigidBody : public Component {
public:
    float mass = 1;  ///< Kilograms.
    bool useGravity = true;
    bool isKinematic = false;

    /// The collider on its object that it moves, or nullptr.
    Collider* Shape() const;

    Vec3 Velocity() const;  ///< Metres a second.
    void SetVelocity(const Vec3& metresPerSecond);
    Vec3 AngularVelocity() const;  ///< Radians a second about each world axis.
    void SetAngularVelocity(const Vec3& radiansPerSecond);
    /// Newton seconds along world axes, or along its object's own axes.
    void AddImpulse(const Vec3& impulse);
    void AddRelativeImpulse(const Vec3& impulse);
    void AddImpulseAt(const Vec3& impulse, const Vec3& worldPoint);
    /// Changes the velocity by this much whatever the mass.
    void AddVelocityChange(const Vec3& metresPerSecond);
    bool Sleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsSystem;

    void OnEnable() override;
    void OnDisable() override;

    bool appliedKinematic_ = false;
    bool appliedGravity_ = true;
    float appliedMass_ = 1;
    int index_ = -1;
    /// Shared by the colliders it moves, which never meet one another; 0 until first asked.
    uint32_t group_ = 0;
};

}  // namespace mortwake
