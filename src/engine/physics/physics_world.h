#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace mortwake {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// Triangles in a collider's own space; shared by every collider that uses them, and kept alive by them.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< Three to a triangle.
};

/// A collider's form in its own space, already scaled.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};  ///< Offset from the pose, in the pose's rotated frame.
    Vec3 size{1};    ///< Box edge lengths, metres.
    float radius = 0.5f;
    float height = 2;   ///< Capsule length from cap tip to cap tip; at least twice the radius.
    int direction = 1;  ///< Capsule axis: 0 x, 1 y, 2 z.
    std::shared_ptr<const TriangleMesh> mesh;
};

/// How a body moves: with its pose set from outside, pushed by the set pose into other bodies, or simulated.
enum class Motion { Static, Kinematic, Dynamic };

/// A handle to a body of a PhysicsWorld; a removed body's handle is never valid again.
struct BodyId {
    uint32_t index = ~0u;
    uint32_t generation = 0;

    explicit operator bool() const { return index != ~0u; }
    friend bool operator==(const BodyId&, const BodyId&) = default;
};

struct BodySettings {
    Shape shape;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    Motion motion = Motion::Static;
    float mass = 1;  ///< Kilograms; used while the motion is Dynamic.
    bool useGravity = true;
    /// Bodies with the same non-zero group never meet: the parts of one ragdoll or one character.
    uint32_t group = 0;
    void* user = nullptr;
};

/// One thing a cast met.
struct CastHit {
    BodyId body;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< Metres along the cast from its origin.
};

/// What a cast may meet.
struct CastFilter {
    uint32_t layerMask = LayerMatrix::kAllLayers;
    bool hitTriggers = true;
};

enum class TriggerPhase { Enter, Stay, Exit };

/// A change in, or the going on of, an overlap between two bodies of which at least one is a trigger.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    BodyId a, b;
};

enum class JointKind {
    Fixed,
    Hinge,  ///< Turns about `axis` between `lowAngle` and `highAngle`.
    Cone,   ///< Swings off `axis` up to `swingAngle` and twists about it up to `twistAngle`: a ragdoll limb.
};

/// Joins body `b` to body `a` (or to the world when `a` is empty) at a point given in world space.
struct JointSettings {
    JointKind kind = JointKind::Cone;
    BodyId a, b;
    Vec3 anchor{0};
    Vec3 axis{1, 0, 0};
    float lowAngle = -45, highAngle = 45;    ///< Degrees.
    float swingAngle = 30, twistAngle = 20;  ///< Degrees.
};

struct JointId {
    uint32_t index = ~0u;
    uint32_t generation = 0;

    explicit operator bool() const { return index != ~0u; }
    friend bool operator==(const JointId&, const JointId&) = default;
};

/// A world of colliders and rigid bodies over plain poses: steps, casts and the bookkeeping of trigger overlaps.
/// Poses set from outside are seen at once by casts. Bad input (NaN poses, zero-length casts, dead handles)
/// logs and changes nothing.
class PhysicsWorld {
public:
    static constexpr int kMaxBodies = 1 << 16;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    BodyId Add(const BodySettings& settings);
    /// Removes the body and its joints; its overlaps end without an exit.
    void Remove(BodyId body);
    bool Contains(BodyId body) const;

    void* User(BodyId body) const;
    void SetShape(BodyId body, const Shape& shape);
    Vec3 Position(BodyId body) const;
    Quat Rotation(BodyId body) const;
    /// Moves the body at once, without sweeping; a dynamic body keeps its velocity.
    void SetPose(BodyId body, const Vec3& position, const Quat& rotation);

    bool Enabled(BodyId body) const;
    /// A disabled body meets nothing; its overlaps end without an exit. Enabled inside a volume, it enters it.
    void SetEnabled(BodyId body, bool enabled);
    /// Disables a body at once, except a trigger made before the last step and enabled since: that one stays in
    /// play through the next step, which raises the enters of the overlaps it had, and leaves at the step after.
    /// A blow shorter than a step is not lost. It meets no cast meanwhile.
    void DisableAfterStep(BodyId body);
    /// Disabled by DisableAfterStep and waiting for the next step.
    bool Lingering(BodyId body) const;
    int Layer(BodyId body) const;
    void SetLayer(BodyId body, int layer);
    void SetGroup(BodyId body, uint32_t group);
    bool Trigger(BodyId body) const;
    void SetTrigger(BodyId body, bool trigger);
    /// Whether anything listens to the body's trigger overlaps (every body does until told otherwise). The overlaps
    /// of a pair that nobody hears are not worked out, and raise no events.
    void SetHeard(BodyId body, bool heard);

    void SetMotion(BodyId body, Motion motion);
    void SetMass(BodyId body, float kilograms);
    void SetUseGravity(BodyId body, bool useGravity);
    Vec3 Velocity(BodyId body) const;
    void SetVelocity(BodyId body, const Vec3& metresPerSecond);
    Vec3 AngularVelocity(BodyId body) const;  ///< Radians a second about each world axis.
    void SetAngularVelocity(BodyId body, const Vec3& radiansPerSecond);
    /// Newton seconds, at the centre of mass or at a world point. Wakes the body.
    void AddImpulse(BodyId body, const Vec3& impulse);
    void AddImpulseAt(BodyId body, const Vec3& impulse, const Vec3& worldPoint);
    /// Changes the velocity by `metresPerSecond` whatever the mass. Wakes the body.
    void AddVelocityChange(BodyId body, const Vec3& metresPerSecond);
    bool Sleeping(BodyId body) const;
    void Sleep(BodyId body);
    void WakeUp(BodyId body);

    JointId AddJoint(const JointSettings& settings);
    /// Removes the joint; a joint also ends with either of its bodies.
    void RemoveJoint(JointId joint);
    bool ContainsJoint(JointId joint) const;

    Vec3 Gravity() const;
    void SetGravity(const Vec3& metresPerSecondSquared);
    const LayerMatrix& Layers() const;
    void SetLayers(const LayerMatrix& layers);

    /// Advances by `seconds` and works out the trigger events, which stay readable until the next step.
    void Step(float seconds);
    std::span<const TriggerEvent> TriggerEvents() const;

    /// The nearest thing along the ray within `maxDistance` metres.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, CastHit& hit,
                 const CastFilter& filter = {});
    /// Every body the ray meets, nearest first, one hit each; keeps the nearest when `hits` is too short.
    int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<CastHit> hits,
                   const CastFilter& filter = {});
    /// The first thing a sphere of `radius` meets moving along `direction`. Bodies it starts inside of are missed.
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, CastHit& hit,
                    const CastFilter& filter = {});
    /// The first thing on the segment from `from` to `to`.
    bool Linecast(const Vec3& from, const Vec3& to, CastHit& hit, const CastFilter& filter = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mortwake
