#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/system.h"

namespace mortwake {

class Collider;
class Joint;
class RigidBody;

/// The physics of one world: it keeps the bodies of enabled colliders on their objects' poses, steps inside the
/// fixed step, writes simulated poses back and tells TriggerListeners of overlaps.
class PhysicsSystem : public System {
public:
    /// Reads the layer matrix from Physics/Layers.json in the resource roots, when there is one.
    PhysicsSystem();
    ~PhysicsSystem() override;

    std::vector<Phase> Phases() const override { return {Phase::FixedStep}; }
    void Run(Phase phase) override;

    PhysicsWorld& Bodies() { return bodies_; }
    /// Brings every enabled collider's body to its object's present pose, layer and trigger switch, and to its
    /// shape where the object moved. Casts call it, so that they see every move made so far. When nothing in the
    /// world moved since the last sync it does nothing, so a trigger switch flipped alone waits for the next
    /// fixed step or move.
    void SyncTransforms();
    /// SyncTransforms, and every shape and rigid body setting too; the fixed step calls it.
    void SyncAll();
    /// The collider of a body, or nullptr.
    Collider* ColliderOf(BodyId body) const;
    /// A scratch buffer of at least `count` hits, for casts that fill the caller's own buffer.
    std::span<CastHit> Scratch(size_t count);

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Destroyed(Collider& collider);
    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    void Register(Joint& joint);
    void Unregister(Joint& joint);

    void ApplyMotion(Collider& collider);
    void SyncCollider(Collider& collider, bool reshape);
    void SyncBody(RigidBody& body);
    void ConnectJoints();
    void WriteBackPoses();
    void DispatchTriggers();
    /// Tells the bodies whether anything hears their overlaps, when components or parents changed since the last
    /// time; a pair that nobody hears is left out of the trigger tests.
    void RefreshHearing();
    bool Heard(const Collider& collider) const;
    uint32_t GroupOf(const Collider& collider) const;
    template <typename T>
    static void RemoveAt(std::vector<T*>& list, T& item);

    PhysicsWorld bodies_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> rigidBodies_;
    std::vector<Joint*> joints_;
    std::vector<TriggerEvent> events_;
    std::vector<CastHit> scratch_;
    uint64_t syncedVersion_ = 0;  ///< The world's moved version at the last sync.
    /// The world's structure version when the bodies were last told who hears them; 0 after a change of our own.
    uint64_t heardVersion_ = 0;
    mutable uint32_t nextGroup_ = 0;
};

}  // namespace mortwake
