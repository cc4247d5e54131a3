/*
 * Checks physics from the level of scene objects: colliders, bodies and joints are added to
 * objects of a World, the world is stepped, and the outcome is read from listeners, object
 * positions and the Physics casts. The fixture gives each test a new world, and its Step feeds
 * frames exactly one fixed step long, so the lines a listener hears can be counted step by step.
 * The casts take no world argument, yet they find the fixture's objects. Where a test changes
 * something between a step and a cast, the missing step is the point: the cast has to see the
 * change by itself.
 */
#include "engine/physics/physics_system.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/trigger_listener.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

/// Writes "Enter other", "Stay other", "Exit other" lines; `onEnter` acts from inside the callback.
class Listener : public Component, public TriggerListener {
public:
    // Lines in the order the calls came, so a test can compare a whole history and not just its
    // totals.
    std::vector<std::string> heard;
    // Time::Delta() as read inside each enter callback, one entry per enter.
    std::vector<float> deltas;
    // May be left empty. It runs after the line is recorded, so `heard` holds the enter even when
    // the action destroys `other`.
    std::function<void(Collider&)> onEnter;

    int Count(const std::string& line) const { return int(std::count(heard.begin(), heard.end(), line)); }

private:
    // The name has to be read before `onEnter` runs, because the action may destroy the other
    // collider's object and leave `other` dangling.
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("Enter " + other.Owner().Name());
        deltas.push_back(Time::Delta());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { heard.push_back("Stay " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("Exit " + other.Owner().Name()); }
};

class PhysicsSystemTest : public testing::Test {
protected:
    // The `world` member is built before this body runs, so the reset also clears anything
    // recorded while it was being built.
    PhysicsSystemTest() { fault::Reset(); }
    // Every test thus also checks that nothing it did recorded a fault. This body runs while
    // `world` still exists, so it judges the test itself and not the world's teardown.
    ~PhysicsSystemTest() override { EXPECT_EQ(0, fault::Count()); }

    // With frames of one fixed step, Step(3) on a new overlap gives one Enter and two Stays. Tests
    // that need shorter frames call world.Step directly.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(Time::FixedDelta());
    }

    // Places the object before the component is added, so a collider never exists at the origin
    // first. The position is in world space even under a parent: an arm set to y 2.2 below a torso
    // at y 2 ends at 2.2, not 4.2.
    template <typename T>
    T& Add(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent);
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    World world;
};

// The foot's collider sits on a child of the object that has the body, so one overlap must reach
// three listeners: the door's, the foot's own and the one beside the body.
TEST_F(PhysicsSystemTest, ListenersOnTheObjectAndOnTheBodysObjectHearTransformMovedColliders) {
    auto& volume = Add<BoxCollider>("Door", {0, 0, 0});
    volume.isTrigger = true;
    Listener& door = volume.Owner().AddComponent<Listener>();

    SceneObject& player = world.CreateObject("Player");
    player.AddComponent<RigidBody>().isKinematic = true;
    Listener& body = player.AddComponent<Listener>();
    auto& foot = Add<SphereCollider>("Foot", {5, 0, 0}, &player);
    foot.isTrigger = true;
    Listener& footListener = foot.Owner().AddComponent<Listener>();
    Step();

    // Only the parent moves. The foot was 5 to its right, so it lands at x 0.5 and reaches into
    // the door; at -10 it goes to x -5 and is clear.
    player.SetPosition({-4.5f, 0, 0});
    Step(3);
    player.SetPosition({-10, 0, 0});
    Step();
    // Three steps in contact give one Enter and two Stays, and the first step after the move away
    // gives the Exit.
    std::vector<std::string> expected{"Enter Foot", "Stay Foot", "Stay Foot", "Exit Foot"};
    EXPECT_EQ(expected, door.heard);
    std::vector<std::string> heardByBody{"Enter Door", "Stay Door", "Stay Door", "Exit Door"};
    EXPECT_EQ(heardByBody, body.heard);
    EXPECT_EQ(heardByBody, footListener.heard);
    ASSERT_EQ(1u, door.deltas.size());
    EXPECT_EQ(Time::FixedDelta(), door.deltas[0]);
}

TEST_F(PhysicsSystemTest, CastsSeeThisFramesMovesAndNameTheCollidersObject) {
    auto& head = Add<SphereCollider>("Head", {50, 0, 0});
    head.isTrigger = true;
    head.Owner().SetTag("Enemy");
    head.Owner().SetLayer(9);
    Step();
    // Moved after the last step, with none to follow, so the cast itself has to pick up the new
    // pose.
    head.Owner().SetPosition({0, 0, 10});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 9));
    ASSERT_EQ(&head, hit.collider);
    EXPECT_EQ("Enemy", hit.collider->Owner().Tag());
    // The centre is at 10 and the radius is 0.5, so the near side is at 9.5.
    EXPECT_NEAR(9.5f, hit.distance, 1e-3f);
    // The last argument turns triggers off, and the head is the one thing on layer 9. The next
    // cast allows triggers but asks for layer 8.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 9, false));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 8));

    std::array<RaycastHit, 32> hits;
    Add<BoxCollider>("Wall", {0, 0, 20});
    EXPECT_EQ(2, Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, hits));
    EXPECT_EQ("Wall", hits[1].collider->Owner().Name());
    // A ray at x 0.8 would pass the head, whose radius is 0.5. A cast sphere of 0.5 reaches it,
    // since the two radii add up to 1.
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_EQ(&head, hit.collider);
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 12}, hit));
    // A zero direction is answered with no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));

    // A scaled object scales its collider.
    head.Owner().SetLocalScale(Vec3(4));
    // Scale 4 turns the radius of 0.5 into 2, so the near side moves from 9.5 to 8.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(8, hit.distance, 1e-3f);
}

TEST_F(PhysicsSystemTest, CastsAfterNoMoveKeepTheirPosesAndSeeAnAncestorsMoveAndALayerChange) {
    SceneObject& rig = world.CreateObject("Rig");
    auto& head = Add<SphereCollider>("Head", {0, 0, 10}, &rig);
    Step();
    RaycastHit hit;
    // Taken after the step, so only the casts and reads in the loop could change it.
    const uint64_t still = world.MovedVersion();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(9.5f, hit.distance, 1e-3f);
    }
    EXPECT_EQ(world.MovedVersion(), still) << "casts and reads move nothing";

    // The head keeps its offset of 10 from the rig, so it goes to z 15 and its near side to 14.5.
    // Its own transform is never written, so a check of the collider's object alone would miss
    // this.
    rig.SetPosition({0, 0, 5});  // only the parent moves
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(14.5f, hit.distance, 1e-3f);
    // A layer change moves nothing, yet the very next cast has to filter by the new layer.
    head.Owner().SetLayer(9);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 0));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 9));
}

// Overlaps that nobody listens to are left out, which must not cost a listener that comes later its enter, nor
// a listener on the body's object its calls.
TEST_F(PhysicsSystemTest, AListenerAddedLaterHearsWhatItsObjectAlreadyTouches) {
    auto& limb = Add<SphereCollider>("Limb", {0, 0, 0});
    limb.isTrigger = true;
    auto& other = Add<SphereCollider>("OtherLimb", {0.5f, 0, 0});
    other.isTrigger = true;
    // The spheres are 0.5 apart with radii that add up to 1, so they touch through all three steps
    // while no listener exists.
    Step(3);
    Listener& late = limb.Owner().AddComponent<Listener>();
    Step(2);
    // The overlap is old, but for the new listener it starts with an Enter, as if the two had just
    // met.
    std::vector<std::string> expected{"Enter OtherLimb", "Stay OtherLimb"};
    EXPECT_EQ(expected, late.heard);

    SceneObject& carrier = world.CreateObject("Carrier");
    carrier.AddComponent<RigidBody>().isKinematic = true;
    // The hand is 0.5 from the limb and about 0.71 from the other limb, so it touches both. Only
    // the limb has a listener at this point.
    auto& hand = Add<SphereCollider>("Hand", {0, 0, 0.5f}, &carrier);
    hand.isTrigger = true;
    Step();
    Listener& held = carrier.AddComponent<Listener>();
    Step();
    // The limb was heard all along, so its overlap with the hand goes on; the other limb's starts now.
    EXPECT_EQ(1, held.Count("Stay Limb"));
    EXPECT_EQ(1, held.Count("Enter OtherLimb"));
}

TEST_F(PhysicsSystemTest, EveryBlowEntersAndCallbacksMayDisableOrDestroy) {
    auto& victim = Add<CapsuleCollider>("Victim", {0, 1, 0});
    victim.isTrigger = true;
    Listener& hurt = victim.Owner().AddComponent<Listener>();
    auto& blade = Add<BoxCollider>("Blade", {0, 1, 0.3f});
    blade.isTrigger = true;
    // Switched off before any step has run, so the setup itself lands no blow.
    blade.SetEnabled(false);
    Step();

    // Switching a collider off drops its overlaps without an Exit, and switching it on again
    // starts them anew. That is why three blows give three Enters and no Exit.
    for (int blow = 0; blow < 3; ++blow) {
        blade.SetEnabled(true);
        Step();
        blade.SetEnabled(false);
        Step();
    }
    EXPECT_EQ(3, hurt.Count("Enter Blade"));
    EXPECT_EQ(0, hurt.Count("Exit Blade"));

    // The first listener ends the blade; nobody hears of it again, and nothing breaks.
    hurt.onEnter = [](Collider& other) { other.SetEnabled(false); };
    // Added after `hurt`, and expected to hear nothing: once the first callback has switched the
    // blade off, the remaining listeners are skipped.
    Listener& second = victim.Owner().AddComponent<Listener>();
    blade.SetEnabled(true);
    Step(2);
    EXPECT_EQ(0, second.Count("Enter Blade"));

    // Harsher than switching off: the bullet's object is gone before the callback returns, so
    // whoever makes the calls may not touch it afterwards.
    hurt.onEnter = [this](Collider& other) { world.DestroyImmediate(other.Owner()); };
    auto& bullet = Add<SphereCollider>("Bullet", {0, 1, 0});
    bullet.isTrigger = true;
    Step(2);
    EXPECT_EQ(1, hurt.Count("Enter Bullet"));
    EXPECT_EQ(0, second.Count("Enter Bullet"));
    EXPECT_EQ(0, hurt.Count("Exit Bullet"));
}

TEST_F(PhysicsSystemTest, BlowShorterThanAStepIsNotLost) {
    auto& victim = Add<CapsuleCollider>("Victim", {0, 1, 0});
    victim.isTrigger = true;
    Listener& hurt = victim.Owner().AddComponent<Listener>();
    auto& blade = Add<BoxCollider>("Blade", {0, 1, 0.3f});
    blade.isTrigger = true;
    blade.SetEnabled(false);
    Step();
    // Frames of 4 ms: the blade is on for one of them, with no fixed step in it.
    blade.SetEnabled(true);
    world.Step(0.004f);
    blade.SetEnabled(false);
    // Ten more frames add 40 ms, in which a fixed step falls due. The blade is already off by
    // then, and its one Enter must still arrive, with no Stay or Exit behind it.
    for (int i = 0; i < 10; ++i) world.Step(0.004f);
    EXPECT_EQ(1, hurt.Count("Enter Blade"));
    EXPECT_EQ(0, hurt.Count("Stay Blade") + hurt.Count("Exit Blade"));

    // An object put away at once, as into a pool, lands nothing.
    blade.SetEnabled(true);
    world.Step(0.004f);
    // Deactivating the whole object differs from disabling the collider: the pending blow is
    // dropped, so the count stays at the 1 from before.
    blade.Owner().SetActive(false);
    for (int i = 0; i < 10; ++i) world.Step(0.004f);
    EXPECT_EQ(1, hurt.Count("Enter Blade"));
}

TEST_F(PhysicsSystemTest, RunTimeBodyFallsLandsAndComesBackAtRestFromThePool) {
    // A floor 1 high with its centre at -0.5 has its top at 0, so a crate 1 high comes to rest
    // with its centre at 0.5.
    Add<BoxCollider>("Floor", {0, -0.5f, 0}).size = {20, 1, 20};
    auto& crate = Add<BoxCollider>("Crate", {0, 3, 0});
    RigidBody& body = crate.Owner().AddComponent<RigidBody>();
    Step(100);
    EXPECT_NEAR(0.5f, crate.Owner().Position().y, 0.05f);

    body.AddImpulse({0, 5, 0});
    // The impulse shows in the velocity at once, without a step.
    EXPECT_NEAR(5, body.Velocity().y, 1e-3f);
    crate.Owner().SetActive(false);
    crate.Owner().SetActive(true);
    // Deactivating has to clear the velocity, or a pooled object would come back still moving at
    // 5.
    EXPECT_EQ(Vec3(0), body.Velocity());

    body.isKinematic = true;
    crate.Owner().SetPosition({3, 3, 0});
    Step(20);
    // Compared exactly: a kinematic body stays where its object was put, whatever gravity does.
    EXPECT_EQ(Vec3(3, 3, 0), crate.Owner().Position());
    // Dynamic again but without gravity, the crate has to hang at height 3 and not pick up an old
    // speed.
    body.isKinematic = false;
    body.useGravity = false;
    Step(20);
    EXPECT_NEAR(3, crate.Owner().Position().y, 1e-3f);
    body.AddRelativeImpulse({1, 0, 0});
    EXPECT_NEAR(1, body.Velocity().x, 1e-3f);
}

TEST_F(PhysicsSystemTest, RagdollLimbHangsFromItsJoint) {
    auto& torso = Add<BoxCollider>("Torso", {0, 2, 0});
    torso.size = {0.4f, 0.6f, 0.2f};
    RigidBody& torsoBody = torso.Owner().AddComponent<RigidBody>();
    // Kinematic, so the torso holds still and carries the arm's weight.
    torsoBody.isKinematic = true;
    auto& arm = Add<CapsuleCollider>("Arm", {0.5f, 2.2f, 0}, &torso.Owner());
    arm.radius = 0.08f;
    arm.height = 0.6f;
    arm.direction = 0;
    arm.Owner().AddComponent<RigidBody>();
    Joint& shoulder = arm.Owner().AddComponent<Joint>();
    shoulder.connectedBody = torsoBody;
    // In the arm's own space: half of its 0.6 length back along x, which is the world point (0.2,
    // 2.2, 0). The arm's centre can then only move on a circle of radius 0.3 around that point.
    shoulder.anchor = {-0.3f, 0, 0};
    shoulder.swingAngle = 60;
    Step(200);
    Vec3 centre = arm.Owner().Position();
    EXPECT_NEAR(0.3f, glm::length(centre - Vec3(0.2f, 2.2f, 0)), 0.03f);
    // Being below the anchor shows that the arm really swung down; the distance check alone would
    // also pass for an arm frozen in place.
    EXPECT_LT(centre.y, 2.2f);

    // A limb made anew, as a pooled ragdoll's is, is held again.
    SceneObject& limb = arm.Owner();
    // Destroys the collider only; the object, its body and its joint stay. The object was taken
    // from `arm` first, because `arm` is dangling after this call.
    world.DestroyImmediate(arm);
    auto& again = limb.AddComponent<CapsuleCollider>();
    again.radius = 0.08f;
    again.height = 0.6f;
    again.direction = 0;
    // The arm had sagged, so it is put back to the starting pose before the joint has to hold it
    // again.
    limb.SetPosition({0.5f, 2.2f, 0});
    Step(200);
    EXPECT_NEAR(0.3f, glm::length(limb.Position() - Vec3(0.2f, 2.2f, 0)), 0.03f);
}

TEST_F(PhysicsSystemTest, ObjectPosedAtNotANumberHarmsNothing) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    auto& crate = Add<BoxCollider>("Crate", {0, 0, 5});
    crate.Owner().AddComponent<RigidBody>();
    // Stands behind the crate so that the ray has something to hit wherever the crate is held to
    // be. The casts made in between ask only for a hit and a finite distance.
    Add<BoxCollider>("Wall", {0, 0, 10});
    Step();
    crate.Owner().SetPosition({nan, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    Step(3);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(std::isfinite(hit.distance));
    // A proper pose has to bring the crate back into the casts, in front of the wall.
    crate.Owner().SetPosition({0, 0, 5});
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(&crate, hit.collider);
}

TEST_F(PhysicsSystemTest, LayerMatrixComesFromData) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    fs::path base = fs::temp_directory_path() / ("layers-" + std::to_string(getpid()));
    fs::create_directories(base / "Resources/Physics");
    ASSERT_TRUE(Files::Replace(base / "Resources/Physics/Layers.json", "// test rows\n{\"12\": [0, 8]}"));
    Files::SetResourceBase(base);
    // Has to be asked for while the resource base points at the test folder. The checks below come
    // after the folder is deleted, so the rows must be in memory by then.
    const LayerMatrix& layers = Physics::Layers();
    Files::SetResourceBase(Files::ProgramFolder().parent_path());
    fs::remove_all(base);
    EXPECT_TRUE(layers.Collides(12, 8));
    // Row 12 lists only 0 and 8, so 25 is shut out. Layers 25 and 26 have no row, and a pair
    // without rows collides.
    EXPECT_FALSE(layers.Collides(12, 25));
    EXPECT_TRUE(layers.Collides(25, 26));
}

TEST_F(PhysicsSystemTest, DesignersWriteCollidersBodiesAndJointsInData) {
    SceneObject& limb = world.CreateObject("Limb");
    // The object stays inactive, so this is about the fields alone and no step is run.
    limb.SetActive(false);
    auto& capsule = limb.AddComponent<CapsuleCollider>();
    auto& body = limb.AddComponent<RigidBody>();
    auto& joint = limb.AddComponent<Joint>();
    struct Case {
        Component* component;
        const char* json;
    };
    for (const Case& c : {Case{&capsule, R"({"isTrigger": true, "radius": 0.1, "direction": 2})"},
                          Case{&body, R"({"mass": 4, "isKinematic": true})"},
                          Case{&joint, R"({"kind": "Hinge", "lowAngle": -10, "axis": [0, 1, 0]})"}}) {
        ReadContext context;
        // The loop holds plain Component pointers, so the field table is looked up from the object
        // itself. Enums are written by name and vectors as arrays of three.
        ASSERT_TRUE(Describe::ReadFields(*Types::OfObject(*c.component), c.component, *Json::Parse(c.json), context))
            << c.json;
    }
    EXPECT_TRUE(capsule.isTrigger);
    EXPECT_EQ(0.1f, capsule.radius);
    EXPECT_EQ(2, capsule.direction);
    EXPECT_EQ(4, body.mass);
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(JointKind::Hinge, joint.kind);
    EXPECT_EQ(Vec3(0, 1, 0), joint.axis);
}

}  // namespace
}  // namespace mortwake
