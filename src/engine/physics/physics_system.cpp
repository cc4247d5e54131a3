/*
 * Carries state between scene components and the bodies of a PhysicsWorld. Each fixed step pushes
 * poses, shapes and settings in, refreshes which colliders have listeners, connects joints, steps,
 * writes simulated poses back and then tells the trigger listeners. Casts between steps use the
 * lighter SyncTransforms. A collider's body is made at its first enabling and kept through
 * disabling until Destroyed. The seen and applied fields hold what was last pushed, so that
 * unchanged values cost only a comparison.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/platform/files.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

constexpr const char* kLayersFile = "Physics/Layers.json";

// Meshes are compared by pointer, which holds because MeshCollider returns the same triangles
// until it is given another mesh.
bool SameShape(const Shape& a, const Shape& b) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.mesh == b.mesh;
}

/// Whether the collider's overlaps still count: it is enabled, or disabled since the last step and waiting for it.
bool InPlay(const PhysicsWorld& bodies, const Collider& collider) {
    return collider.IsAlive() && (bodies.Enabled(collider.Body()) || bodies.Lingering(collider.Body()));
}

/// Calls every enabled TriggerListener on `object` about `self` meeting `other`, until a callback disables or
/// destroys either collider.
void Tell(const PhysicsWorld& bodies, SceneObject& object, Collider& self, Collider& other, TriggerPhase phase) {
    // A callback may add components, so the list is read afresh on each turn.
    for (size_t i = 0; i < object.Components().size() && InPlay(bodies, self) && InPlay(bodies, other); ++i) {
        Component* component = object.Components()[i].get();
        auto* listener = dynamic_cast<TriggerListener*>(component);
        if (!listener || !component->IsActiveAndEnabled()) continue;
        switch (phase) {
            case TriggerPhase::Enter:
                detail::GuardHook(*component, "OnTriggerEnter", [&] { listener->OnTriggerEnter(other); });
                break;
            case TriggerPhase::Stay:
                detail::GuardHook(*component, "OnTriggerStay", [&] { listener->OnTriggerStay(other); });
                break;
            case TriggerPhase::Exit:
                detail::GuardHook(*component, "OnTriggerExit", [&] { listener->OnTriggerExit(other); });
                break;
        }
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
    colliders_.reserve(1024);
    rigidBodies_.reserve(256);
    events_.reserve(1024);
    for (const auto& root : Files::ResourceRoots()) {
        std::error_code error;
        auto file = root / kLayersFile;
        // With an error code, exists reports a failure as false instead of throwing, and the next
        // root is tried.
        if (!std::filesystem::exists(file, error)) continue;
        std::optional<std::string> text = Files::Read(file);
        LayerMatrix layers;
        if (text && layers.Read(*text)) {
            bodies_.SetLayers(layers);
        } else {
            log::Error("{}: the layer matrix could not be read; every layer meets every layer", file.string());
        }
        // The first root that has the file decides, even if its text cannot be read; later roots
        // are not tried.
        break;
    }
}

PhysicsSystem::~PhysicsSystem() = default;

template <typename T>
void PhysicsSystem::RemoveAt(std::vector<T*>& list, T& item) {
    // The slot must really hold this item, so a second removal, as when Destroyed follows
    // Unregister, changes nothing.
    if (item.index_ < 0 || item.index_ >= int(list.size()) || list[item.index_] != &item) return;
    // The last item fills the gap, which avoids shifting but changes the order: removing B from
    // [A, B, C, D] gives [A, D, C], and D's index becomes 1.
    list[item.index_] = list.back();
    list[item.index_]->index_ = item.index_;
    list.pop_back();
    // Must come last: an item at the end of the list has just had its own index written again
    // above.
    item.index_ = -1;
}

void PhysicsSystem::Run(Phase phase) {
    if (phase != Phase::FixedStep) return;
    // The order matters. Joints take their anchors from poses the bodies must already share, and
    // poses are written back before the callbacks so that listeners see where the step left
    // things.
    SyncAll();
    RefreshHearing();
    ConnectJoints();
    bodies_.Step(Time::FixedDelta());
    WriteBackPoses();
    DispatchTriggers();
}

void PhysicsSystem::SyncTransforms() {
    // Nothing moved since the last sync: every body already stands where its object does.
    const uint64_t moved = GetWorld().MovedVersion();
    if (moved == syncedVersion_) return;
    // With false, the shape fields are compared only for colliders that moved, which keeps casts
    // cheap.
    for (Collider* collider : colliders_) SyncCollider(*collider, false);
    syncedVersion_ = moved;
}

void PhysicsSystem::SyncAll() {
    // Read before the syncs, so that a move made while they run still counts as new for the next
    // SyncTransforms.
    const uint64_t moved = GetWorld().MovedVersion();
    for (RigidBody* body : rigidBodies_) SyncBody(*body);
    // Runs even when nothing has moved, because fields such as a box's size are plain members and
    // setting them notifies no one.
    for (Collider* collider : colliders_) SyncCollider(*collider, true);
    syncedVersion_ = moved;
}

// Looks at the same objects DispatchTriggers tells: the collider's own and that of its attached
// body. A disabled listener counts here; Tell checks whether it is enabled at the time of the
// call.
bool PhysicsSystem::Heard(const Collider& collider) const {
    auto listens = [](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->IsAlive() && dynamic_cast<const TriggerListener*>(component.get())) return true;
        }
        return false;
    };
    if (listens(collider.Owner())) return true;
    const RigidBody* body = collider.AttachedBody();
    return body && &body->Owner() != &collider.Owner() && listens(body->Owner());
}

void PhysicsSystem::RefreshHearing() {
    const uint64_t version = GetWorld().StructureVersion();
    // Searching every collider's components is slow, so it waits for a new structure version.
    // Registering or unregistering a rigid body also zeroes heardVersion_, because that changes
    // what AttachedBody finds for colliders below it.
    if (version == heardVersion_) return;
    for (Collider* collider : colliders_) bodies_.SetHeard(collider->body_, Heard(*collider));
    heardVersion_ = version;
}

Collider* PhysicsSystem::ColliderOf(BodyId body) const {
    // The cast back from void* is right only because Register stores a Collider*, not a pointer to
    // the derived class.
    return static_cast<Collider*>(bodies_.User(body));
}

std::span<CastHit> PhysicsSystem::Scratch(size_t count) {
    // Grows but never shrinks. Growing may move the storage, so a span from an earlier call must
    // not be used after a later one.
    if (scratch_.size() < count) scratch_.resize(count);
    return {scratch_.data(), count};
}

void PhysicsSystem::Register(Collider& collider) {
    SceneObject& object = collider.Owner();
    if (!bodies_.Contains(collider.body_)) {
        Vec3 scale = object.LossyScale();
        // What is pushed is also recorded as seen, so the SyncCollider call below finds nothing
        // changed on a new body.
        collider.seenShape_ = collider.LocalShape();
        collider.seenScale_ = scale;
        collider.seenTrigger_ = collider.isTrigger;
        collider.seenLayer_ = object.Layer();
        collider.seenVersion_ = object.TransformVersion();
        collider.body_ = bodies_.Add({.shape = collider.ScaledShape(scale),
                                      .position = object.Position(),
                                      .rotation = object.Rotation(),
                                      .layer = object.Layer(),
                                      .trigger = collider.isTrigger,
                                      .group = GroupOf(collider),
                                      .user = &collider});
    } else {
        bodies_.SetEnabled(collider.body_, true);
        bodies_.SetGroup(collider.body_, GroupOf(collider));
        // Forgets the pose seen before disabling, so that SyncCollider below pushes the present
        // one.
        collider.seenVersion_ = 0;
    }
    if (collider.index_ < 0) {
        collider.index_ = int(colliders_.size());
        colliders_.push_back(&collider);
    }
    SyncCollider(collider, true);
    ApplyMotion(collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (bodies_.Contains(collider.body_)) {
        // A blade switched off by its own animation, on a live object, still lands the blow it was enabled for.
        if (collider.Owner().ActiveInHierarchy()) {
            bodies_.DisableAfterStep(collider.body_);
        } else {
            // When the object itself is inactive there is no last step, and the body is switched
            // off at once.
            bodies_.SetEnabled(collider.body_, false);
        }
    }
    RemoveAt(colliders_, collider);
}

void PhysicsSystem::Destroyed(Collider& collider) {
    RemoveAt(colliders_, collider);
    // The body must go with the collider, as its user pointer would otherwise dangle.
    bodies_.Remove(collider.body_);
    collider.body_ = {};
}

void PhysicsSystem::Register(RigidBody& body) {
    heardVersion_ = 0;  // Colliders below may now tell this body's object.
    if (body.index_ < 0) {
        body.index_ = int(rigidBodies_.size());
        rigidBodies_.push_back(&body);
    }
    // A collider registered before its rigid body was made static, so it gets its real motion now.
    // In the opposite order, Register(Collider&) does this.
    if (Collider* shape = body.Shape()) ApplyMotion(*shape);
    // The colliders below it now belong to it and no longer meet it.
    for (Collider* collider : body.Owner().GetComponentsInChildren<Collider>()) {
        // A collider that has never been enabled has no body yet and gets its group when it
        // registers.
        if (bodies_.Contains(collider->body_)) bodies_.SetGroup(collider->body_, GroupOf(*collider));
    }
}

void PhysicsSystem::Unregister(RigidBody& body) {
    heardVersion_ = 0;
    RemoveAt(rigidBodies_, body);
    // An object that is ending needs no new motion. Otherwise ApplyMotion looks at the body again
    // and makes the shape static if the body is no longer active.
    if (body.Owner().IsEnding()) return;
    if (Collider* shape = body.Shape()) ApplyMotion(*shape);
}

void PhysicsSystem::Register(Joint& joint) {
    // Only listed here, since either body may not be simulated yet; ConnectJoints tries again at
    // each fixed step.
    if (joint.index_ < 0) {
        joint.index_ = int(joints_.size());
        joints_.push_back(&joint);
    }
}

void PhysicsSystem::Unregister(Joint& joint) {
    bodies_.RemoveJoint(joint.joint_);
    joint.joint_ = {};
    RemoveAt(joints_, joint);
}

void PhysicsSystem::ApplyMotion(Collider& collider) {
    if (!bodies_.Contains(collider.body_)) return;
    // Only a rigid body on the collider's own object gives it motion. A collider that merely has
    // one on an ancestor stays static in the physics world and is moved by SetPose as its object
    // moves.
    RigidBody* body = collider.Owner().GetComponent<RigidBody>();
    if (!body || !body->IsActiveAndEnabled()) {
        bodies_.SetMotion(collider.body_, Motion::Static);
        return;
    }
    bodies_.SetMass(collider.body_, body->mass);
    bodies_.SetUseGravity(collider.body_, body->useGravity);
    bodies_.SetMotion(collider.body_, body->isKinematic ? Motion::Kinematic : Motion::Dynamic);
    // Recorded so that SyncBody can tell when one of these fields has been edited since.
    body->appliedKinematic_ = body->isKinematic;
    body->appliedGravity_ = body->useGravity;
    body->appliedMass_ = body->mass;
}

void PhysicsSystem::SyncCollider(Collider& collider, bool reshape) {
    SceneObject& object = collider.Owner();
    uint64_t version = object.TransformVersion();
    bool moved = version != collider.seenVersion_;
    if (moved || reshape) {
        Shape local = collider.LocalShape();
        Vec3 scale = moved ? object.LossyScale() : collider.seenScale_;
        // Compares the local shapes, not the scaled ones: ScaledShape makes a new copy of a scaled
        // mesh, which would differ by pointer every time.
        if (!SameShape(local, collider.seenShape_) || scale != collider.seenScale_) {
            bodies_.SetShape(collider.body_, collider.ScaledShape(scale));
            collider.seenShape_ = local;
            collider.seenScale_ = scale;
        }
    }
    if (moved) {
        bodies_.SetPose(collider.body_, object.Position(), object.Rotation());
        collider.seenVersion_ = version;
    }
    if (collider.isTrigger != collider.seenTrigger_) {
        bodies_.SetTrigger(collider.body_, collider.isTrigger);
        collider.seenTrigger_ = collider.isTrigger;
    }
    if (object.Layer() != collider.seenLayer_) {
        bodies_.SetLayer(collider.body_, object.Layer());
        collider.seenLayer_ = object.Layer();
    }
}

void PhysicsSystem::SyncBody(RigidBody& body) {
    if (body.isKinematic == body.appliedKinematic_ && body.useGravity == body.appliedGravity_ &&
        body.mass == body.appliedMass_) {
        return;
    }
    if (Collider* shape = body.Shape()) {
        ApplyMotion(*shape);
    } else {
        // There is no shape to apply these to, so they are only recorded, which stops the attempt
        // from repeating each step. A shape that registers later reads the body's current values.
        body.appliedKinematic_ = body.isKinematic;
        body.appliedGravity_ = body.useGravity;
        body.appliedMass_ = body.mass;
    }
}

void PhysicsSystem::ConnectJoints() {
    for (Joint* joint : joints_) {
        // A joint ends with either body, and takes hold again once both are back.
        if (bodies_.ContainsJoint(joint->joint_)) continue;
        RigidBody* own = joint->Owner().GetComponent<RigidBody>();
        Collider* ownShape = own && own->IsActiveAndEnabled() ? own->Shape() : nullptr;
        if (!ownShape || !bodies_.Contains(ownShape->body_)) continue;
        // Stays empty when there is no connected body, which ties the joint to the world.
        BodyId connected;
        if (RigidBody* other = joint->connectedBody.TryGet()) {
            Collider* otherShape = other->IsActiveAndEnabled() ? other->Shape() : nullptr;
            // The other body exists but is not simulated, so the joint waits for a later step
            // instead of taking hold of the world.
            if (!otherShape || !bodies_.Contains(otherShape->body_)) continue;
            connected = otherShape->body_;
        }
        SceneObject& object = joint->Owner();
        // The anchor and axis are given in world space, from the object's pose at the moment of
        // connecting; later edits to the joint's fields do not reach a joint that already holds.
        joint->joint_ = bodies_.AddJoint({.kind = joint->kind,
                                          .a = connected,
                                          .b = ownShape->body_,
                                          .anchor = object.TransformPoint(joint->anchor),
                                          .axis = object.TransformDirection(joint->axis),
                                          .lowAngle = joint->lowAngle,
                                          .highAngle = joint->highAngle,
                                          .swingAngle = joint->swingAngle,
                                          .twistAngle = joint->twistAngle});
    }
}

void PhysicsSystem::WriteBackPoses() {
    for (RigidBody* body : rigidBodies_) {
        // A kinematic body follows its object, so its pose flows only the other way.
        if (body->isKinematic) continue;
        Collider* shape = body->Shape();
        // A sleeping body has not moved, and skipping it leaves its object's transform version
        // alone.
        if (!shape || !bodies_.Contains(shape->body_) || !bodies_.Enabled(shape->body_) ||
            bodies_.Sleeping(shape->body_)) {
            continue;
        }
        SceneObject& object = body->Owner();
        object.SetPose(bodies_.Position(shape->body_), bodies_.Rotation(shape->body_));
        // Takes the version left by SetPose as seen, so that the next sync does not push this same
        // pose back into the body.
        shape->seenVersion_ = object.TransformVersion();
    }
}

void PhysicsSystem::DispatchTriggers() {
    std::span<const TriggerEvent> events = bodies_.TriggerEvents();
    // Copied because callbacks may change the physics world while the loop runs; events_ keeps its
    // capacity from step to step.
    events_.assign(events.begin(), events.end());
    // Starts from the body id, not a kept Collider pointer, because a callback for an earlier
    // event may have destroyed the collider.
    auto live = [this](BodyId body) { return ColliderOf(body) && InPlay(bodies_, *ColliderOf(body)); };
    auto tellSide = [this](Collider& self, Collider& other, TriggerPhase phase) {
        Tell(bodies_, self.Owner(), self, other, phase);
        // Checked again, since listeners on the collider's own object may have ended it. The
        // body's object is told only when it is a different one, so that its listeners do not hear
        // the same side twice.
        RigidBody* body = InPlay(bodies_, self) ? self.AttachedBody() : nullptr;
        if (body && &body->Owner() != &self.Owner()) Tell(bodies_, body->Owner(), self, other, phase);
    };
    for (const TriggerEvent& event : events_) {
        if (!live(event.a) || !live(event.b)) continue;
        tellSide(*ColliderOf(event.a), *ColliderOf(event.b), event.phase);
        // The first side's callbacks may have disabled or destroyed either collider.
        if (!live(event.a) || !live(event.b)) continue;
        tellSide(*ColliderOf(event.b), *ColliderOf(event.a), event.phase);
    }
}

uint32_t PhysicsSystem::GroupOf(const Collider& collider) const {
    RigidBody* body = collider.AttachedBody();
    if (!body) return 0;
    // Numbers are given on first need and shared by all colliders attached to the body, which
    // keeps them from meeting each other; 0 means no body.
    if (body->group_ == 0) body->group_ = ++nextGroup_;
    return body->group_;
}

}  // namespace mortwake
