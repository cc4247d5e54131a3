/*
 * Runs rigid bodies, joints, trigger overlaps and casts on the Bullet library, behind ids made of
 * a slot index and a generation. Setters look up the slot, check the numbers and change the
 * library's object; a change to which pairs may meet takes the body out of the library's world and
 * puts it back. Step simulates, tests the trigger pairs, merges them with the last step's sorted
 * list into enter, stay and exit events, and clears the moved marks last, because the trigger test
 * reads them. Casts query the same world between steps.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace mortwake {
namespace {

/// A cast longer than this is cut to it, so that an infinite one stays finite inside the library.
constexpr float kMaxCastDistance = 10000;
/// Below this, in metres, a size or a cast direction is taken as zero.
constexpr float kTiny = 1e-6f;

btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// Quat takes w first, while btQuaternion takes it last, so the order changes here and in ToBt.
// Identity is Quat(1, 0, 0, 0) on one side and (0, 0, 0, 1) on the other.
Quat FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// One key for a pair whichever way round it comes: the smaller index goes into the high half.
// Indices 7 and 3 give (3 << 32) | 7, and so do 3 and 7. Forget and UpdateTriggers split the key
// the same way, so the layout must change in all three places together.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}

}  // namespace

// The library's world and the slots around it. The filter points back at this object, and the
// world points at the dispatcher, broadphase and solver inside it, so an Impl must stay at one
// address; PhysicsWorld holds it on the heap.
struct PhysicsWorld::Impl {
    // One slot, reused after Remove. The library's object is on the heap because Bullet keeps its
    // address, while the slot itself moves when the vector grows.
    struct Body {
        std::unique_ptr<btRigidBody> object;
        std::unique_ptr<btCollisionShape> shape;
        // Holds bare pointers into the vertex and index arrays of `form.mesh`, so that mesh has to
        // outlive it, and it has to outlive a triangle shape built on it.
        std::unique_ptr<btTriangleIndexVertexArray> meshArray;
        Shape form;
        // From the object's pose to the middle of its shape. Bullet turns a body about its own
        // origin, so the shape's centre becomes the centre of mass.
        btTransform offset = btTransform::getIdentity();
        int layer = 0;
        bool trigger = false;
        bool heard = true;
        bool enabled = true;
        bool useGravity = true;
        /// Set by a pose, shape or filter change; cleared by each step.
        bool moved = true;
        /// In the library's world through a step's trigger bookkeeping since it was last enabled.
        bool stepped = false;
        /// Disabled, but kept in play until the next step has raised the enters of its overlaps.
        bool lingering = false;
        /// Made before the last step: set up and switched off in one go, a body has landed nothing.
        bool settled = false;
        Motion motion = Motion::Static;
        float mass = 1;
        uint32_t group = 0;
        void* user = nullptr;
        // Goes up by one at each Add into this slot, so an id from an earlier tenant no longer
        // matches. The first body in a slot has generation 1.
        uint32_t generation = 0;
        bool alive = false;
    };

    // A joint lives on while one of its bodies is out of play: `alive` says that the slot is
    // taken, `inWorld` that the library is solving it.
    struct Joint {
        std::unique_ptr<btTypedConstraint> constraint;
        BodyId a, b;
        uint32_t generation = 0;
        bool alive = false;
        bool inWorld = false;
    };

    /// Lets two bodies meet only when their layers do and they are not parts of one group.
    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        // Stands in for the library's own group and mask test, which would drop pairs of still
        // bodies; a trigger volume needs those to notice a kinematic body. The answer is asked
        // when a pair is found, not at each step, hence Rejoin after a layer or group change.
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            const Body& a = impl->BodyOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
            const Body& b = impl->BodyOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
            if (a.group != 0 && a.group == b.group) return false;
            return impl->layers.Collides(a.layer, b.layer);
        }
    };

    /// Works out contacts only for pairs that push each other apart. A trigger, or two bodies that no contact
    /// moves (still or kinematic), need none from the step: triggers have a test of their own after it.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        // A pair refused here gets no contacts but stays in the pair cache, which is where
        // UpdateTriggers finds it. The base class goes on to refuse two sleeping bodies and bodies
        // linked by a constraint that switches their collision off.
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
            if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
            if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
            return btCollisionDispatcher::needsCollision(a, b);
        }
    };

    // The world is built on the members above it and destroyed before them, so they have to be
    // declared first. The slots below are destroyed before the world, which is why the destructor
    // empties it by hand.
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Filter filter;
    LayerMatrix layers;
    // One sphere shared by the sphere casts and resized for each, so two of them must not run on
    // one world at the same time.
    btSphereShape castSphere{0.5f};

    // Grows in Add, which moves the slots: a Body pointer or reference must not be kept across an
    // Add. Library objects therefore carry their slot index, not a pointer to the slot.
    std::vector<Body> bodies;
    std::vector<uint32_t> freeBodies;
    int bodyCount = 0;
    std::vector<Joint> joints;
    std::vector<uint32_t> freeJoints;

    /// Keys of the pairs touching after the last step, sorted.
    std::vector<uint64_t> touching;
    std::vector<uint64_t> nowTouching;
    std::vector<TriggerEvent> events;

    Impl() {
        filter.impl = this;
        // Has to be in place before the first body joins, or the pairs found until then would miss
        // the layer test.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity({0, -9.81f, 0});
        // Poses set from outside update their own bounds at once; the step only needs to refresh moving bodies.
        world.setForceUpdateAllAabbs(false);
        // Room for 1024 entries up front, so that a step allocates nothing here until a list
        // outgrows that.
        touching.reserve(1024);
        nowTouching.reserve(1024);
        events.reserve(1024);
    }

    // Constraints go before bodies, since each refers to the bodies it ties, and both go while the
    // world still exists and their objects are still alive.
    ~Impl() {
        for (Joint& joint : joints) {
            if (joint.inWorld) world.removeConstraint(joint.constraint.get());
        }
        for (Body& body : bodies) {
            if (body.alive && body.object->isInWorld()) world.removeRigidBody(body.object.get());
        }
    }

    // Relies on the user index that Add writes into the object before it joins the world.
    Body& BodyOf(const btCollisionObject* object) { return bodies[object->getUserIndex()]; }

    // Gives nullptr for an index out of range, an empty slot or a stale generation. If slot 4 held
    // generation 1, was removed and filled again, the id {4, 1} finds nothing, while {4, 2} finds
    // the new body.
    Body* Find(BodyId id) {
        if (id.index >= bodies.size() || !bodies[id.index].alive || bodies[id.index].generation != id.generation) {
            return nullptr;
        }
        return &bodies[id.index];
    }

    Body* FindOrWarn(BodyId id, const char* what) {
        Body* body = Find(id);
        if (!body) log::Warning("PhysicsWorld::{}: no such body", what);
        return body;
    }

    BodyId IdOf(uint32_t index) const { return {index, bodies[index].generation}; }

    // --- Shapes ---------------------------------------------------------------------------------------------

    static Shape Sanitised(Shape shape) {
        auto positive = [](float value, float fallback) {
            if (!std::isfinite(value)) return fallback;
            return std::max(std::abs(value), kTiny);
        };
        if (!Finite(shape.center)) shape.center = Vec3(0);
        shape.size = {positive(shape.size.x, 1), positive(shape.size.y, 1), positive(shape.size.z, 1)};
        shape.radius = positive(shape.radius, 0.5f);
        // A capsule cannot be shorter than its two caps. With radius 0.5 a height of 0.6 becomes
        // 1, so the straight part that BuildShape works out is 0 and not negative.
        shape.height = std::max(positive(shape.height, 2), 2 * shape.radius);
        shape.direction = std::clamp(shape.direction, 0, 2);
        return shape;
    }

    // Reads `motion` for meshes, so that has to be set before this runs. It replaces the shape but
    // does not tell the library's object; the caller hands over the new pointer while the body is
    // out of the world.
    void BuildShape(Body& body) {
        const Shape& form = body.form;
        body.meshArray.reset();
        switch (form.kind) {
            // Bullet wants half extents, so a box of size 2 is passed as 1 along each axis.
            case ShapeKind::Box: body.shape = std::make_unique<btBoxShape>(ToBt(form.size * 0.5f)); break;
            case ShapeKind::Sphere: body.shape = std::make_unique<btSphereShape>(form.radius); break;
            case ShapeKind::Capsule: {
                // The library measures a capsule without its caps: height 2 and radius 0.5 leave a
                // straight part of 1. Direction 0 is the x axis, 1 is y and 2 is z.
                float length = form.height - 2 * form.radius;
                if (form.direction == 0) {
                    body.shape = std::make_unique<btCapsuleShapeX>(form.radius, length);
                } else if (form.direction == 2) {
                    body.shape = std::make_unique<btCapsuleShapeZ>(form.radius, length);
                } else {
                    body.shape = std::make_unique<btCapsuleShape>(form.radius, length);
                }
                break;
            }
            case ShapeKind::Mesh: BuildMesh(body); break;
        }
        body.offset = btTransform(btQuaternion::getIdentity(), ToBt(form.center));
    }

    // Picks the library's shape for a mesh by motion: a hull for a simulated body, the triangles
    // themselves for a still or kinematic one. SetMotion rebuilds mesh shapes for this reason.
    void BuildMesh(Body& body) {
        const TriangleMesh* mesh = body.form.mesh.get();
        // The library reads the arrays through bare pointers and does not check the indices, so an
        // index past the vertices must be caught here. Seven indices fail as well, since they are
        // not whole triangles.
        bool usable = mesh && mesh->indices.size() >= 3 && mesh->indices.size() % 3 == 0 &&
                      std::all_of(mesh->indices.begin(), mesh->indices.end(),
                                  [&](uint32_t i) { return i < mesh->vertices.size(); });
        if (!usable) {
            log::Warning("PhysicsWorld: a mesh collider needs whole triangles of valid indices; it meets nothing");
            // A compound without children keeps the body valid, with a pose and an id, though
            // nothing can touch it.
            body.shape = std::make_unique<btCompoundShape>();
            return;
        }
        if (body.motion == Motion::Dynamic) {
            // A simulated body cannot be a triangle soup; it takes the hull of its points.
            auto hull = std::make_unique<btConvexHullShape>();
            // `false` puts off the bounds, which would otherwise be worked out again for each
            // point; recalcLocalAabb does it once after the last.
            for (const Vec3& v : mesh->vertices) hull->addPoint(ToBt(v), false);
            hull->recalcLocalAabb();
            body.shape = std::move(hull);
            return;
        }
        // Describes the mesh's arrays in place, without copying them. The strides and type tags
        // must match TriangleMesh: three 32-bit indices per triangle, and a vertex that starts
        // with three floats.
        btIndexedMesh triangles;
        triangles.m_numTriangles = int(mesh->indices.size() / 3);
        triangles.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        triangles.m_triangleIndexStride = 3 * sizeof(uint32_t);
        triangles.m_numVertices = int(mesh->vertices.size());
        triangles.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
        triangles.m_vertexStride = sizeof(Vec3);
        triangles.m_indexType = PHY_INTEGER;
        triangles.m_vertexType = PHY_FLOAT;
        body.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        body.meshArray->addIndexedMesh(triangles, PHY_INTEGER);
        body.shape = std::make_unique<btBvhTriangleMeshShape>(body.meshArray.get(), true);
    }

    // --- Membership of the library's world ------------------------------------------------------------------

    void ApplyMotion(Body& body) {
        btRigidBody& object = *body.object;
        int flags = object.getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (body.motion == Motion::Dynamic) {
            btVector3 inertia(0, 0, 0);
            body.shape->calculateLocalInertia(body.mass, inertia);
            object.setMassProps(body.mass, inertia);
            object.setCollisionFlags(flags);
            // Forced, because a plain setActivationState cannot undo the DISABLE_DEACTIVATION that
            // Join gives a kinematic body. Without it, a body turned from kinematic to dynamic
            // would never fall asleep.
            object.forceActivationState(ACTIVE_TAG);
            object.setDeactivationTime(0);
        } else {
            // Zero mass makes the library mark the object as static by itself. The flags are
            // therefore written after this call; in the other order a kinematic body would end up
            // static too.
            object.setMassProps(0, btVector3(0, 0, 0));
            flags |= body.motion == Motion::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                      : btCollisionObject::CF_STATIC_OBJECT;
            object.setCollisionFlags(flags);
            object.forceActivationState(ACTIVE_TAG);
            object.setLinearVelocity({0, 0, 0});
            object.setAngularVelocity({0, 0, 0});
        }
        object.updateInertiaTensor();
        // The flag only stops the library from putting the world's gravity on this body. The
        // gravity it does feel is set apart, in Join, SetUseGravity and SetGravity.
        int bodyFlags = object.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!body.useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
        object.setFlags(bodyFlags);
    }

    // Puts the body into play along with the joints that waited for it. Does nothing for a
    // disabled body or one already in the world, so callers need not check. The pose must be set
    // before, because the library takes the bounds from it on entry.
    void Join(Body& body) {
        if (!body.enabled || body.object->isInWorld()) return;
        body.stepped = false;
        world.addRigidBody(body.object.get());
        // Keeps the library from putting a kinematic body to sleep. The step refreshes the bounds
        // of active bodies alone, and a sleeping one would be passed over.
        if (body.motion == Motion::Kinematic) body.object->setActivationState(DISABLE_DEACTIVATION);
        body.object->setGravity(body.useGravity ? world.getGravity() : btVector3(0, 0, 0));
        body.moved = true;
        for (Joint& joint : joints) {
            // A joint goes in with the last of its bodies to arrive. If a is in play and b is not,
            // it waits here until b joins.
            if (joint.alive && !joint.inWorld && Ends(joint, body) && BothInWorld(joint)) {
                // `true` turns off collision between the two linked bodies, which often overlap at
                // the joint.
                world.addConstraint(joint.constraint.get(), true);
                joint.inWorld = true;
            }
        }
    }

    /// Takes the body and its joints out of the library's world, keeping its overlaps.
    void Detach(Body& body) {
        if (!body.object->isInWorld()) return;
        // Joints come out first, so that the solver is not left with a constraint on a body
        // outside its world. They stay alive, and Join puts them back.
        for (Joint& joint : joints) {
            if (joint.alive && joint.inWorld && Ends(joint, body)) {
                world.removeConstraint(joint.constraint.get());
                joint.inWorld = false;
            }
        }
        world.removeRigidBody(body.object.get());
    }

    // For a body that goes out of play: its overlaps are dropped without exits, so a listener
    // hears no Exit when a body is disabled or removed. The index comes from the slot's address,
    // so `body` must be an element of `bodies`.
    void Leave(Body& body) {
        Detach(body);
        Forget(uint32_t(&body - bodies.data()));
    }

    /// Leaves and joins again, so that filters and motion changes are seen by the pair cache.
    void Rejoin(Body& body) {
        bool was = body.object->isInWorld();
        Detach(body);
        ApplyMotion(body);
        if (was) Join(body);
        body.moved = true;
    }

    bool Ends(const Joint& joint, const Body& body) const {
        uint32_t index = uint32_t(&body - bodies.data());
        return joint.a.index == index || joint.b.index == index;
    }

    // An empty `a` stands for the fixed world and counts as present. Find checks the generation as
    // well, so a slot with a new tenant does not pass for the old body.
    bool BothInWorld(const Joint& joint) {
        Body* a = Find(joint.a);
        Body* b = Find(joint.b);
        return (!joint.a || (a && a->object->isInWorld())) && b && b->object->isInWorld();
    }

    /// Drops the body's overlaps without exits.
    void Forget(uint32_t index) {
        // Erasing keeps the order, so the list stays sorted for the binary search and the merge in
        // UpdateTriggers.
        std::erase_if(touching,
                      [index](uint64_t key) { return uint32_t(key >> 32) == index || uint32_t(key) == index; });
    }

    // --- Poses ----------------------------------------------------------------------------------------------

    btTransform PoseTransform(const Vec3& position, const Quat& rotation) const {
        return btTransform(ToBt(rotation), ToBt(position));
    }

    // Turns an object's pose into the library's and is the inverse of Pose. With centre (0, 1, 0),
    // no rotation and position (0, 5, 0), the library's object sits at (0, 6, 0), and Pose gives
    // (0, 5, 0) back.
    void Place(Body& body, const Vec3& position, const Quat& rotation) {
        btTransform transform = PoseTransform(position, rotation) * body.offset;
        btRigidBody& object = *body.object;
        object.setWorldTransform(transform);
        // A kinematic body keeps its last pose as the interpolation start, from which the step derives its velocity.
        if (body.motion != Motion::Kinematic) object.setInterpolationWorldTransform(transform);
        if (body.motion == Motion::Dynamic) object.activate(true);
        // The new bounds reach the pair cache at once, so a cast made before the next step finds
        // the body in its new place. A body out of play gets its bounds when it joins.
        if (object.isInWorld()) world.updateSingleAabb(&object);
        body.moved = true;
    }

    btTransform Pose(const Body& body) const { return body.object->getWorldTransform() * body.offset.inverse(); }

    // --- Triggers -------------------------------------------------------------------------------------------

    struct ContactProbe : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // The library may report points for shapes that are close but still apart, with a
            // positive distance. Touching or sinking in, zero or less, is what counts.
            if (point.getDistance() <= 0) touching = true;
            return 0;
        }
    };

    // Whether a pair with this body needs a fresh test. A simulated body moves without Place being
    // called, so being awake counts as moving.
    bool Moving(const Body& body) const {
        return body.moved || (body.motion == Motion::Dynamic && body.object->isActive());
    }

    // Finds the trigger pairs that touch now and compares them with those of the last step. The
    // pair cache knows only that bounds overlap, so each candidate gets an exact test unless both
    // bodies stayed put.
    void UpdateTriggers() {
        nowTouching.clear();
        btOverlappingPairCache* cache = world.getPairCache();
        int count = cache->getNumOverlappingPairs();
        btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
        for (int i = 0; i < count; ++i) {
            auto* objectA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* objectB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            const Body& a = BodyOf(objectA);
            const Body& b = BodyOf(objectB);
            // A pair matters when at least one side is a trigger and at least one is heard. A pair
            // that loses its last listener is skipped here, drops out of the new list and so ends
            // with an Exit.
            if ((!a.trigger && !b.trigger) || (!a.heard && !b.heard)) continue;
            uint64_t key = PairKey(objectA->getUserIndex(), objectB->getUserIndex());
            bool now;
            if (Moving(a) || Moving(b)) {
                ContactProbe probe;
                world.contactPairTest(objectA, objectB, probe);
                now = probe.touching;
            } else {
                // Neither moved, so the overlap is as it was: a body at rest in a volume goes on reporting.
                now = std::binary_search(touching.begin(), touching.end(), key);
            }
            if (now) nowTouching.push_back(key);
        }
        // Pairs come in the cache's order. The merge below, and the binary search of the next
        // step, need them sorted and without repeats.
        std::sort(nowTouching.begin(), nowTouching.end());
        nowTouching.erase(std::unique(nowTouching.begin(), nowTouching.end()), nowTouching.end());

        events.clear();
        auto emit = [this](TriggerPhase phase, uint64_t key) {
            events.push_back({phase, IdOf(uint32_t(key >> 32)), IdOf(uint32_t(key))});
        };
        auto before = touching.begin();
        auto now = nowTouching.begin();
        // Walks both sorted lists at once. With keys 3 and 8 before and 5 and 8 now, 3 is the
        // smaller and is gone: Exit. Then 5 is new: Enter. Then 8 is in both: Stay, and both sides
        // move on.
        while (before != touching.end() || now != nowTouching.end()) {
            if (now == nowTouching.end() || (before != touching.end() && *before < *now)) {
                emit(TriggerPhase::Exit, *before++);
            } else if (before == touching.end() || *now < *before) {
                emit(TriggerPhase::Enter, *now++);
            } else {
                emit(TriggerPhase::Stay, *now++);
                ++before;
            }
        }
        // A swap, not a copy: the old list's storage is cleared and filled again at the next step.
        std::swap(touching, nowTouching);
    }

    // --- Casts ----------------------------------------------------------------------------------------------

    bool Passes(const btCollisionObject* object, const CastFilter& cast) {
        const Body& body = BodyOf(object);
        return body.enabled && ((cast.layerMask >> body.layer) & 1u) && (cast.hitTriggers || !body.trigger);
    }

    /// Checks a cast's numbers; on success `direction` is a unit vector and `distance` finite.
    static bool ValidCast(const Vec3& origin, Vec3& direction, float& distance, const char* what) {
        float length = glm::length(direction);
        if (!Finite(origin) || !std::isfinite(length) || std::isnan(distance)) {
            log::Warning("Physics::{}: the cast is not a number", what);
            return false;
        }
        if (length < kTiny || distance <= 0) return false;
        direction /= length;
        distance = std::min(distance, kMaxCastDistance);
        return true;
    }

    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        Impl* impl;
        CastFilter cast;
        Nearest(Impl* impl, const CastFilter& cast, const btVector3& from, const btVector3& to)
            : ClosestRayResultCallback(from, to), impl(impl), cast(cast) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl->Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), cast);
        }
    };

    /// Keeps the nearest hit of each body, sorted, in a buffer the caller owns.
    struct Every : btCollisionWorld::RayResultCallback {
        Impl* impl;
        CastFilter cast;
        btVector3 from, to;
        float length;
        std::span<CastHit> hits;
        int count = 0;
        Every(Impl* impl, const CastFilter& cast, const btVector3& from, const btVector3& to, float length,
              std::span<CastHit> hits)
            : impl(impl), cast(cast), from(from), to(to), length(length), hits(hits) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl->Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), cast);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const btCollisionObject* object = result.m_collisionObject;
            btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                  : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            CastHit hit;
            hit.body = impl->IdOf(object->getUserIndex());
            hit.distance = result.m_hitFraction * length;
            hit.point = FromBt(from.lerp(to, result.m_hitFraction));
            hit.normal = FromBt(normal.normalized());
            Insert(hit);
            // The fraction stays at its starting value of 1, so the library does not shorten the
            // ray and goes on to report hits behind this one. Returning the hit's own fraction
            // would lose them.
            return m_closestHitFraction;
        }
        // Keeps the buffer sorted by distance with one entry per body. With room for three and
        // distances 2, 5 and 9, a new body at 4 goes to place 1, 5 moves to place 2 and 9 falls
        // out. When the buffer is full, a hit beyond its last is ignored.
        void Insert(const CastHit& hit) {
            for (int i = 0; i < count; ++i) {
                // A mesh can report several triangles for one ray. A farther hit on a body already
                // listed is dropped; a nearer one takes the old entry out first and is then placed
                // by its own distance.
                if (hits[i].body != hit.body) continue;
                if (hits[i].distance <= hit.distance) return;
                std::move(hits.begin() + i + 1, hits.begin() + count, hits.begin() + i);
                --count;
                break;
            }
            int at = int(std::upper_bound(hits.begin(), hits.begin() + count, hit,
                                          [](const CastHit& x, const CastHit& y) { return x.distance < y.distance; }) -
                         hits.begin());
            if (at >= int(hits.size())) return;
            int last = std::min(count, int(hits.size()) - 1);
            std::move_backward(hits.begin() + at, hits.begin() + last, hits.begin() + last + 1);
            hits[at] = hit;
            count = std::min(count + 1, int(hits.size()));
        }
    };

    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        Impl* impl;
        CastFilter cast;
        Sweep(Impl* impl, const CastFilter& cast, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), impl(impl), cast(cast) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl->Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject), cast);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // A sphere that starts inside a body does not hit it.
            if (result.m_hitFraction <= 0) return m_closestHitFraction;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }
    };
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// The order matters: the shape comes before the object, ApplyMotion needs both, Place needs the
// offset that BuildShape set, and Join comes last so that the body enters the world with its final
// flags and bounds. At the limit it logs an error and returns an empty id.
BodyId PhysicsWorld::Add(const BodySettings& settings) {
    if (impl_->bodyCount >= kMaxBodies) {
        log::Error("PhysicsWorld: more than {} bodies", kMaxBodies);
        return {};
    }
    uint32_t index;
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = uint32_t(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    Impl::Body& body = impl_->bodies[index];
    body.alive = true;
    ++body.generation;
    body.form = Impl::Sanitised(settings.shape);
    body.layer = std::clamp(settings.layer, 0, LayerMatrix::kLayerCount - 1);
    body.trigger = settings.trigger;
    body.heard = true;
    body.enabled = settings.enabled;
    body.motion = settings.motion;
    // A mass that is not finite or not positive becomes 1 kg without a warning, whereas SetMass
    // refuses it and keeps the old one.
    body.mass = std::isfinite(settings.mass) && settings.mass > 0 ? settings.mass : 1;
    body.useGravity = settings.useGravity;
    body.group = settings.group;
    body.user = settings.user;
    body.moved = true;
    body.stepped = false;
    body.lingering = false;
    body.settled = false;
    impl_->BuildShape(body);
    // Built with no mass, which ApplyMotion corrects, and with no motion state, so poses are read
    // from the object itself.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.shape.get());
    body.object = std::make_unique<btRigidBody>(info);
    body.object->setUserIndex(int(index));
    impl_->ApplyMotion(body);
    bool finite = Finite(settings.position) && Finite(settings.rotation) && glm::length(settings.rotation) > kTiny;
    if (!finite) log::Warning("PhysicsWorld::Add: the pose is not a number; the body starts at the origin");
    impl_->Place(body, finite ? settings.position : Vec3(0),
                 finite ? glm::normalize(settings.rotation) : Quat(1, 0, 0, 0));
    impl_->Join(body);
    ++impl_->bodyCount;
    return {index, body.generation};
}

// A stale id is ignored without a warning, so removing twice does no harm. The id stops matching
// at once, and the slot goes to the free list for the next Add.
void PhysicsWorld::Remove(BodyId id) {
    Impl::Body* body = impl_->Find(id);
    if (!body) return;
    impl_->Leave(*body);
    // Joints on this body die with it, since each constraint refers to the object that is about to
    // be freed. RemoveJoint only marks slots as free and does not resize the vector, so the loop
    // may go on.
    for (Impl::Joint& joint : impl_->joints) {
        if (joint.alive && impl_->Ends(joint, *body))
            RemoveJoint({uint32_t(&joint - impl_->joints.data()), joint.generation});
    }
    impl_->Forget(id.index);
    // Users go before what they use: the object, then its shape, then the array view under the
    // shape, then the mesh data.
    body->object.reset();
    body->shape.reset();
    body->meshArray.reset();
    body->form.mesh.reset();
    body->alive = false;
    body->user = nullptr;
    impl_->freeBodies.push_back(id.index);
    --impl_->bodyCount;
}

bool PhysicsWorld::Contains(BodyId body) const {
    return impl_->Find(body) != nullptr;
}
void* PhysicsWorld::User(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? body->user : nullptr;
}

void PhysicsWorld::SetShape(BodyId id, const Shape& shape) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetShape");
    if (!body) return;
    // Read before the shape changes, because Pose takes off the old centre. Place then adds the
    // new one, so the body keeps its position even when the shape's centre moves.
    btTransform pose = impl_->Pose(*body);
    bool was = body->object->isInWorld();
    // Detach and not Leave: overlaps are kept, so a trigger that changes size does not send a
    // false Enter for what it already touched.
    impl_->Detach(*body);
    body->form = Impl::Sanitised(shape);
    impl_->BuildShape(*body);
    body->object->setCollisionShape(body->shape.get());
    impl_->ApplyMotion(*body);
    impl_->Place(*body, FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    if (was) impl_->Join(*body);
}

Vec3 PhysicsWorld::Position(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? FromBt(impl_->Pose(*body).getOrigin()) : Vec3(0);
}

Quat PhysicsWorld::Rotation(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? FromBt(impl_->Pose(*body).getRotation()) : Quat(1, 0, 0, 0);
}

void PhysicsWorld::SetPose(BodyId id, const Vec3& position, const Quat& rotation) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetPose");
    if (!body) return;
    float length = glm::length(rotation);
    // Written as !(length > kTiny) so that a NaN length is refused too; any comparison with NaN is
    // false.
    if (!Finite(position) || !Finite(rotation) || !(length > kTiny)) {
        log::Warning("PhysicsWorld::SetPose: the pose is not a number; the body stays where it was");
        return;
    }
    impl_->Place(*body, position, rotation / length);
}

bool PhysicsWorld::Enabled(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body && body->enabled;
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetEnabled");
    if (!body) return;
    // A lingering body never left the library's world, so cancelling the pending exit is enough
    // and its joints and overlaps go on.
    if (enabled && body->lingering) {
        body->lingering = false;
        body->enabled = true;
        return;
    }
    if (body->enabled == enabled) return;
    body->enabled = enabled;
    if (enabled) {
        impl_->Join(*body);
    } else {
        impl_->Leave(*body);
        // A body taken out of play comes back at rest, as a pooled object must.
        body->object->setLinearVelocity({0, 0, 0});
        body->object->setAngularVelocity({0, 0, 0});
        body->object->clearForces();
    }
}

// Lets a trigger that is switched on and off between two steps still report what it overlaps.
// Enabled and then disabled before step 5, it stays for that step, which raises its enters; step 6
// takes it out, without exits, before it simulates.
void PhysicsWorld::DisableAfterStep(BodyId id) {
    Impl::Body* body = impl_->FindOrWarn(id, "DisableAfterStep");
    if (!body || !body->enabled) return;
    // Lingering has a point only for a trigger made before the last step that has not been through
    // a step since it joined. Any other body leaves now.
    if (!body->trigger || body->stepped || !body->settled || !body->object->isInWorld()) {
        SetEnabled(id, false);
        return;
    }
    body->enabled = false;
    body->lingering = true;
}

bool PhysicsWorld::Lingering(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body && body->lingering;
}

int PhysicsWorld::Layer(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? body->layer : 0;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetLayer");
    if (!body || body->layer == layer) return;
    // Out of range is refused here, while Add clamps: layer 40 leaves this body as it was but
    // would put a new one on the last layer.
    if (layer < 0 || layer >= LayerMatrix::kLayerCount) {
        log::Warning("PhysicsWorld::SetLayer: layer {} is not in 0..31", layer);
        return;
    }
    body->layer = layer;
    impl_->Rejoin(*body);
}

// Bodies of one group do not meet each other, neither as contacts nor as triggers. Group 0 means
// no group, so two bodies with 0 can still meet.
void PhysicsWorld::SetGroup(BodyId id, uint32_t group) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetGroup");
    if (!body || body->group == group) return;
    body->group = group;
    impl_->Rejoin(*body);
}

bool PhysicsWorld::Trigger(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body && body->trigger;
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetTrigger");
    if (!body || body->trigger == trigger) return;
    body->trigger = trigger;
    impl_->Rejoin(*body);
}

void PhysicsWorld::SetHeard(BodyId id, bool heard) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetHeard");
    if (!body || body->heard == heard) return;
    body->heard = heard;
    // Its overlaps were not kept while nobody heard them, so the next step works them out afresh.
    body->moved = true;
}

void PhysicsWorld::SetMotion(BodyId id, Motion motion) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetMotion");
    if (!body || body->motion == motion) return;
    // A mesh has a different library shape for each sort of motion, so it is built anew. The
    // motion is stored first because BuildMesh reads it. SetShape may be given the body's own
    // form, as Sanitised works on a copy.
    bool meshChanges = body->form.kind == ShapeKind::Mesh;
    body->motion = motion;
    if (meshChanges) {
        SetShape(id, body->form);
    } else {
        impl_->Rejoin(*body);
    }
}

void PhysicsWorld::SetMass(BodyId id, float kilograms) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetMass");
    if (!body) return;
    if (!std::isfinite(kilograms) || kilograms <= 0) {
        log::Warning("PhysicsWorld::SetMass: {} kg is not a positive mass", kilograms);
        return;
    }
    body->mass = kilograms;
    // A body that is not simulated just remembers the mass; ApplyMotion uses it once the motion
    // turns dynamic.
    if (body->motion == Motion::Dynamic) impl_->ApplyMotion(*body);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetUseGravity");
    if (!body) return;
    body->useGravity = useGravity;
    impl_->ApplyMotion(*body);
    body->object->setGravity(useGravity ? impl_->world.getGravity() : btVector3(0, 0, 0));
    body->object->activate(true);
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? FromBt(body->object->getLinearVelocity()) : Vec3(0);
}

void PhysicsWorld::SetVelocity(BodyId id, const Vec3& velocity) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetVelocity");
    if (!body || body->motion != Motion::Dynamic) return;
    if (!Finite(velocity)) {
        log::Warning("PhysicsWorld::SetVelocity: the velocity is not a number");
        return;
    }
    body->object->setLinearVelocity(ToBt(velocity));
    // The library does not move a sleeping body, so the new velocity would have no effect until
    // something else woke it.
    body->object->activate(true);
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body ? FromBt(body->object->getAngularVelocity()) : Vec3(0);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& velocity) {
    Impl::Body* body = impl_->FindOrWarn(id, "SetAngularVelocity");
    if (!body || body->motion != Motion::Dynamic) return;
    if (!Finite(velocity)) {
        log::Warning("PhysicsWorld::SetAngularVelocity: the velocity is not a number");
        return;
    }
    body->object->setAngularVelocity(ToBt(velocity));
    body->object->activate(true);
}

void PhysicsWorld::AddImpulse(BodyId id, const Vec3& impulse) {
    Impl::Body* body = impl_->FindOrWarn(id, "AddImpulse");
    if (!body || body->motion != Motion::Dynamic) return;
    if (!Finite(impulse)) {
        log::Warning("PhysicsWorld::AddImpulse: the impulse is not a number");
        return;
    }
    body->object->applyCentralImpulse(ToBt(impulse));
    body->object->activate(true);
}

void PhysicsWorld::AddImpulseAt(BodyId id, const Vec3& impulse, const Vec3& worldPoint) {
    Impl::Body* body = impl_->FindOrWarn(id, "AddImpulseAt");
    if (!body || body->motion != Motion::Dynamic) return;
    if (!Finite(impulse) || !Finite(worldPoint)) {
        log::Warning("PhysicsWorld::AddImpulseAt: the impulse is not a number");
        return;
    }
    // The library wants the point relative to the centre of mass, in world axes. With the centre
    // at (0, 6, 0), an impulse at (1, 6, 0) has the arm (1, 0, 0); upwards it lifts the body and
    // also turns it about z.
    btVector3 relative = ToBt(worldPoint) - body->object->getCenterOfMassPosition();
    body->object->applyImpulse(ToBt(impulse), relative);
    body->object->activate(true);
}

void PhysicsWorld::AddVelocityChange(BodyId id, const Vec3& velocity) {
    Impl::Body* body = impl_->FindOrWarn(id, "AddVelocityChange");
    if (!body || body->motion != Motion::Dynamic) return;
    if (!Finite(velocity)) {
        log::Warning("PhysicsWorld::AddVelocityChange: the change is not a number");
        return;
    }
    body->object->setLinearVelocity(body->object->getLinearVelocity() + ToBt(velocity));
    body->object->activate(true);
}

bool PhysicsWorld::Sleeping(BodyId id) const {
    Impl::Body* body = impl_->Find(id);
    return body && body->motion == Motion::Dynamic && !body->object->isActive();
}

void PhysicsWorld::Sleep(BodyId id) {
    Impl::Body* body = impl_->FindOrWarn(id, "Sleep");
    if (!body || body->motion != Motion::Dynamic) return;
    // Velocities are cleared first, or the body would go on with its old motion when it wakes.
    body->object->setLinearVelocity({0, 0, 0});
    body->object->setAngularVelocity({0, 0, 0});
    body->object->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    Impl::Body* body = impl_->FindOrWarn(id, "WakeUp");
    if (body && body->motion == Motion::Dynamic) body->object->activate(true);
}

// Ties b to a, or to the fixed world when `a` is empty. The joint holds the bodies as they stand
// at this moment, so they must be in their rest poses before the call.
JointId PhysicsWorld::AddJoint(const JointSettings& settings) {
    Impl::Body* b = impl_->Find(settings.b);
    Impl::Body* a = settings.a ? impl_->Find(settings.a) : nullptr;
    if (!b || (settings.a && !a) || a == b) {
        log::Warning("PhysicsWorld::AddJoint: a joint needs two different live bodies, or one and the world");
        return {};
    }
    Vec3 axis = math::Normalize(settings.axis);
    if (!Finite(settings.anchor) || axis == Vec3(0)) {
        log::Warning("PhysicsWorld::AddJoint: the anchor or the axis is not usable");
        return {};
    }
    // The joint's frame in world space: its x (cone) or z (hinge) runs along the axis.
    btVector3 along = ToBt(axis), side, up;
    // Gives two unit vectors square to the axis and to each other. The matrix constructor takes
    // rows, so each vector is spread over the three rows to become a column.
    btPlaneSpace1(along, side, up);
    btMatrix3x3 basis =
        settings.kind == JointKind::Hinge
            ? btMatrix3x3(side.x(), up.x(), along.x(), side.y(), up.y(), along.y(), side.z(), up.z(), along.z())
            : btMatrix3x3(along.x(), side.x(), up.x(), along.y(), side.y(), up.y(), along.z(), side.z(), up.z());
    btTransform frame(basis, ToBt(settings.anchor));
    btRigidBody& bodyB = *b->object;
    btRigidBody& bodyA = a ? *a->object : btTypedConstraint::getFixedBody();
    // The same world frame seen from each body. As long as the two agree the joint is at rest, so
    // a new joint does not pull on its bodies.
    btTransform inA = bodyA.getWorldTransform().inverse() * frame;
    btTransform inB = bodyB.getWorldTransform().inverse() * frame;
    float radians = math::kDegToRad;

    std::unique_ptr<btTypedConstraint> constraint;
    switch (settings.kind) {
        case JointKind::Fixed: constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, inA, inB); break;
        case JointKind::Hinge: {
            auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, inA, inB);
            hinge->setLimit(settings.lowAngle * radians, settings.highAngle * radians);
            constraint = std::move(hinge);
            break;
        }
        case JointKind::Cone: {
            auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, inA, inB);
            cone->setLimit(settings.swingAngle * radians, settings.swingAngle * radians, settings.twistAngle * radians);
            constraint = std::move(cone);
            break;
        }
    }
    uint32_t index;
    if (!impl_->freeJoints.empty()) {
        index = impl_->freeJoints.back();
        impl_->freeJoints.pop_back();
    } else {
        index = uint32_t(impl_->joints.size());
        impl_->joints.emplace_back();
    }
    Impl::Joint& joint = impl_->joints[index];
    joint.constraint = std::move(constraint);
    joint.a = settings.a;
    joint.b = settings.b;
    joint.alive = true;
    ++joint.generation;
    // With a body out of play the joint is only stored; Join adds it when the body comes back.
    if (impl_->BothInWorld(joint)) {
        impl_->world.addConstraint(joint.constraint.get(), true);
        joint.inWorld = true;
    }
    return {index, joint.generation};
}

void PhysicsWorld::RemoveJoint(JointId id) {
    if (id.index >= impl_->joints.size()) return;
    Impl::Joint& joint = impl_->joints[id.index];
    if (!joint.alive || joint.generation != id.generation) return;
    if (joint.inWorld) impl_->world.removeConstraint(joint.constraint.get());
    joint.inWorld = false;
    joint.alive = false;
    joint.constraint.reset();
    impl_->freeJoints.push_back(id.index);
}

bool PhysicsWorld::ContainsJoint(JointId id) const {
    return id.index < impl_->joints.size() && impl_->joints[id.index].alive &&
           impl_->joints[id.index].generation == id.generation;
}

Vec3 PhysicsWorld::Gravity() const {
    return FromBt(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    if (!Finite(gravity)) {
        log::Warning("PhysicsWorld::SetGravity: the gravity is not a number");
        return;
    }
    impl_->world.setGravity(ToBt(gravity));
    // The library passes a new gravity on to active bodies in its world. Sleeping and disabled
    // ones would keep the old value, so each simulated body is set here and woken, to fall or
    // float under the new one.
    for (Impl::Body& body : impl_->bodies) {
        if (body.alive && body.motion == Motion::Dynamic) {
            body.object->setGravity(body.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
            body.object->activate(true);
        }
    }
}

const LayerMatrix& PhysicsWorld::Layers() const {
    return impl_->layers;
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers) {
    if (layers == impl_->layers) return;
    // Stored before the first Rejoin, because the filter reads it as each body comes back. Pairs
    // found under the old matrix would otherwise stay in the cache.
    impl_->layers = layers;
    for (Impl::Body& body : impl_->bodies) {
        if (body.alive) impl_->Rejoin(body);
    }
}

// A step of 0 seconds is allowed: nothing is simulated, but trigger events are worked out for
// poses set since the last step.
void PhysicsWorld::Step(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log::Warning("PhysicsWorld::Step: {} s is not a step", seconds);
        return;
    }
    // Bodies that lingered through the last step, and have been heard, leave now.
    for (Impl::Body& body : impl_->bodies) {
        if (body.lingering && body.stepped) {
            body.lingering = false;
            impl_->Leave(body);
        }
    }
    // With 0 as the substep limit, the library takes the whole time as one step and does not split
    // it or save up a remainder, so the caller decides the step size.
    if (seconds > 0) impl_->world.stepSimulation(seconds, 0, seconds);
    impl_->UpdateTriggers();
    // Must follow UpdateTriggers, which reads `moved`. Empty slots are visited too, hence the
    // check for an object.
    for (Impl::Body& body : impl_->bodies) {
        body.moved = false;
        body.stepped = body.object && body.object->isInWorld();
        body.settled = body.alive;
    }
}

std::span<const TriggerEvent> PhysicsWorld::TriggerEvents() const {
    return impl_->events;
}

// `hit` is written only when something was hit, so the caller's value survives a miss.
bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, CastHit& hit,
                           const CastFilter& filter) {
    Vec3 unit = direction;
    if (!Impl::ValidCast(origin, unit, maxDistance, "Raycast")) return false;
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    Impl::Nearest nearest(impl_.get(), filter, from, to);
    impl_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return false;
    hit.body = impl_->IdOf(nearest.m_collisionObject->getUserIndex());
    hit.point = FromBt(nearest.m_hitPointWorld);
    hit.normal = FromBt(nearest.m_hitNormalWorld.normalized());
    // `maxDistance` was cut by ValidCast, and the fraction is of that cut length: an infinite cast
    // runs 10000 m, so a fraction of 0.001 means 10 m.
    hit.distance = nearest.m_closestHitFraction * maxDistance;
    return true;
}

int PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, std::span<CastHit> hits,
                             const CastFilter& filter) {
    Vec3 unit = direction;
    if (hits.empty() || !Impl::ValidCast(origin, unit, maxDistance, "RaycastAll")) return 0;
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    Impl::Every every(impl_.get(), filter, from, to, maxDistance, hits);
    impl_->world.rayTest(from, to, every);
    return every.count;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, CastHit& hit,
                              const CastFilter& filter) {
    Vec3 unit = direction;
    if (!Impl::ValidCast(origin, unit, maxDistance, "SphereCast")) return false;
    if (!std::isfinite(radius) || radius <= 0) {
        log::Warning("Physics::SphereCast: radius {} is not a positive size", radius);
        return false;
    }
    impl_->castSphere.setUnscaledRadius(radius);
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    Impl::Sweep sweep(impl_.get(), filter, from, to);
    btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    impl_->world.convexSweepTest(&impl_->castSphere, start, end, sweep);
    if (!sweep.hasHit()) return false;
    hit.body = impl_->IdOf(sweep.m_hitCollisionObject->getUserIndex());
    hit.point = FromBt(sweep.m_hitPointWorld);
    hit.normal = FromBt(sweep.m_hitNormalWorld.normalized());
    // This is how far the sphere's centre travels, not how far away the hit point is. A sphere of
    // radius 0.5 sent straight at a wall 5 m off reports 4.5, with the point on the wall.
    hit.distance = sweep.m_closestHitFraction * maxDistance;
    return true;
}

bool PhysicsWorld::Linecast(const Vec3& from, const Vec3& to, CastHit& hit, const CastFilter& filter) {
    if (!Finite(from) || !Finite(to)) {
        log::Warning("Physics::Linecast: the segment is not a number");
        return false;
    }
    // The segment gives both direction and length. Two equal ends give length 0, which ValidCast
    // turns into a silent miss, and a segment longer than 10000 m is tested up to that length.
    return Raycast(from, to - from, glm::length(to - from), hit, filter);
}

}  // namespace mortwake
