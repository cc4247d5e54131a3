/*
 * Checks PhysicsWorld and LayerMatrix directly, with no scene objects or components: bodies are
 * added from plain descriptions and addressed by id. Tests step the world by a constant time, then
 * read poses, velocities and casts, or let StepAndCount gather the trigger events of one pair.
 * Most expected numbers follow from the shapes' sizes and from simple mechanics, so changing a
 * size or position in a test means working its limits out again.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace mortwake {
namespace {

// Fifty steps make one simulated second; the step counts and expected speeds below are built on
// that.
constexpr float kStep = 1.0f / 50;

Shape Box(Vec3 size) {
    return {.kind = ShapeKind::Box, .size = size};
}
Shape Sphere(float radius) {
    return {.kind = ShapeKind::Sphere, .radius = radius};
}

/// Counts the trigger events of each phase between two bodies, in either order.
struct Tally {
    int enter = 0, stay = 0, exit = 0;
};

class PhysicsWorldTest : public testing::Test {
protected:
    PhysicsWorld world;

    // Leaves the motion at the description's default. Such bodies can still be moved from outside
    // with SetPose.
    BodyId AddStatic(Shape shape, Vec3 position, int layer = 0, bool trigger = false) {
        return world.Add({.shape = shape, .position = position, .layer = layer, .trigger = trigger});
    }

    // Adds up the events over all the steps, so an overlap that lasts through three further steps
    // gives stay 3. Only this pair is counted, which lets other bodies touch freely.
    Tally StepAndCount(BodyId a, BodyId b, int steps = 1) {
        Tally tally;
        for (int i = 0; i < steps; ++i) {
            world.Step(kStep);
            // Read after every step, inside the loop, so each step's events are counted before the
            // next step runs.
            for (const TriggerEvent& event : world.TriggerEvents()) {
                // The order of the two ids in an event is not relied on, so both orders count.
                if (!((event.a == a && event.b == b) || (event.a == b && event.b == a))) continue;
                int& count = event.phase == TriggerPhase::Enter  ? tally.enter
                             : event.phase == TriggerPhase::Stay ? tally.stay
                                                                 : tally.exit;
                ++count;
            }
        }
        return tally;
    }
};

TEST_F(PhysicsWorldTest, RaycastReturnsNearestHitWithPointNormalAndDistance) {
    int user = 0;
    BodyId wall = world.Add({.shape = Box({4, 4, 1}), .position = {0, 0, 10}, .user = &user});
    AddStatic(Box({4, 4, 1}), {0, 0, 20});

    CastHit hit;
    // The direction has length 2, but the distance is still in metres: 9.5 to the wall's near
    // face, not 4.75.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 2}, 100, hit));
    EXPECT_EQ(wall, hit.body);
    EXPECT_EQ(&user, world.User(hit.body));
    EXPECT_NEAR(9.5f, hit.distance, 1e-3f);
    EXPECT_NEAR(9.5f, hit.point.z, 1e-3f);
    EXPECT_NEAR(-1, hit.normal.z, 1e-3f);
    // The near face is at 9.5, so a reach of 9 stops short. An infinite reach is a proper value,
    // unlike a NaN one.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 9, hit));
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), hit));
}

TEST_F(PhysicsWorldTest, CastsFilterByLayerMaskAndMeetTriggersUnlessTold) {
    // The trigger stands in front of the wall, so each cast that returns the wall shows that the
    // filter passed the limb over and went on, rather than giving up at the first body.
    BodyId limb = AddStatic(Sphere(0.5f), {0, 0, 5}, 9, true);
    BodyId wall = AddStatic(Box({4, 4, 1}), {0, 0, 10}, 0);
    CastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(limb, hit.body);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, {.layerMask = 1u << 0}));
    EXPECT_EQ(wall, hit.body);
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, {.hitTriggers = false}));
    EXPECT_EQ(wall, hit.body);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, {.layerMask = 1u << 3}));
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 100, hit, {.layerMask = 1u << 9}));
    EXPECT_EQ(limb, hit.body);
}

TEST_F(PhysicsWorldTest, CastsSeePosesSetThisFrameWithoutAStep) {
    BodyId target = AddStatic(Sphere(0.5f), {50, 0, 0}, 0, true);
    world.Step(kStep);
    // Set after the step and followed by none, so the cast must not rely on a step to bring poses
    // up to date.
    world.SetPose(target, {0, 0, 5}, Quat(1, 0, 0, 0));
    CastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(target, hit.body);
    EXPECT_NEAR(4.5f, hit.distance, 1e-3f);
}

TEST_F(PhysicsWorldTest, RaycastAllSortsOneHitPerBodyAndKeepsTheNearestWhenFull) {
    std::vector<BodyId> plates;
    // Added from far to near, so results in order of adding would be the wrong way round.
    for (int i = 5; i >= 1; --i) plates.push_back(AddStatic(Box({2, 2, 0.1f}), {0, 0, float(i)}));
    std::array<CastHit, 32> hits;
    ASSERT_EQ(5, world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, hits));
    // Plate i + 1 is 0.1 thick, so its near face lies 0.05 before its centre: 0.95, 1.95 and so
    // on.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(i + 1 - 0.05f, hits[i].distance, 1e-3f);
    EXPECT_EQ(plates.back(), hits[0].body);

    // With room for two, the nearest two must stay, although the three farther plates were added
    // first.
    std::array<CastHit, 2> few;
    ASSERT_EQ(2, world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, few));
    EXPECT_NEAR(0.95f, few[0].distance, 1e-3f);
    EXPECT_NEAR(1.95f, few[1].distance, 1e-3f);
}

TEST_F(PhysicsWorldTest, SphereCastMeetsWhatTheRayMissesAndSkipsWhatItStartsIn) {
    // The post spans x 0.3 to 0.5, so a ray along x 0 passes it, while a sphere of radius 0.5
    // catches its near edge.
    BodyId post = AddStatic(Box({0.2f, 4, 0.2f}), {0.4f, 0, 5});
    CastHit hit;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, hit));
    EXPECT_EQ(post, hit.body);
    // The edge is 0.3 to the side at z 4.9, and the sphere touches it when its centre is 0.4 short
    // of that, at about 4.5.
    EXPECT_GT(hit.distance, 4.0f);
    EXPECT_LT(hit.distance, 5.0f);
    // This cast begins with the sphere around the post, and a body overlapped at the start is not
    // reported.
    EXPECT_FALSE(world.SphereCast({0.4f, 0, 5}, 0.5f, {0, 0, 1}, 10, hit));
}

TEST_F(PhysicsWorldTest, LinecastStopsAtItsEnd) {
    AddStatic(Box({2, 2, 1}), {0, 0, 10});
    CastHit hit;
    // The near face is at 9.5, between the ends of the two lines.
    EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 9}, hit));
    EXPECT_TRUE(world.Linecast({0, 0, 0}, {0, 0, 11}, hit));
}

TEST_F(PhysicsWorldTest, BadNumbersDoNoHarm) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    BodyId box = AddStatic(Box({1, 1, 1}), {0, 0, 5});
    // Each of these poses is unusable in its own way: a NaN position, a NaN rotation and a zero
    // quaternion, which stands for no rotation at all. The box has to end up exactly at its old
    // place.
    world.SetPose(box, {nan, 0, 0}, Quat(1, 0, 0, 0));
    world.SetPose(box, {0, 0, 5}, Quat(nan, 0, 0, 0));
    world.SetPose(box, {0, 0, 5}, Quat(0, 0, 0, 0));
    EXPECT_EQ(Vec3(0, 0, 5), world.Position(box));

    CastHit hit;
    std::array<CastHit, 4> hits;
    // Zero or NaN in the direction, the reach, the origin or the radius gives no hit instead of a
    // wrong one.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 10, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 0, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {nan, 0, 1}, 10, hit));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, nan, hit));
    EXPECT_EQ(0, world.RaycastAll({nan, 0, 0}, {0, 0, 1}, 10, hits));
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, 10, hit));
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, nan, {0, 0, 1}, 10, hit));
    // Both ends are the same point, so the line has no direction.
    EXPECT_FALSE(world.Linecast({0, 0, 4}, {0, 0, 4}, hit));

    // Adding at a NaN position still gives a body, and after a NaN impulse and a step its position
    // has to be finite.
    BodyId ball = world.Add({.shape = Sphere(0.5f), .position = {nan, 0, 0}, .motion = Motion::Dynamic});
    world.AddImpulse(ball, {nan, 0, 0});
    world.Step(kStep);
    EXPECT_TRUE(std::isfinite(world.Position(ball).x));
    // A default id names no body, and posing it must do nothing.
    world.SetPose(BodyId{}, {0, 0, 0}, Quat(1, 0, 0, 0));
}

TEST_F(PhysicsWorldTest, TriggerEntersStaysAndExitsForCollidersMovedFromOutside) {
    BodyId volume = AddStatic(Box({2, 2, 2}), {0, 0, 0}, 0, true);
    BodyId mover = AddStatic(Sphere(0.5f), {5, 0, 0});
    // The first step runs with the two apart, so the Enter that follows can only come from the
    // move.
    EXPECT_EQ(0, StepAndCount(volume, mover).enter);

    // The box ends at x 1 and the sphere now begins at 0.7, so they overlap. Neither body is
    // dynamic; the change of pose alone must raise the events.
    world.SetPose(mover, {1.2f, 0, 0}, Quat(1, 0, 0, 0));
    Tally entered = StepAndCount(volume, mover);
    EXPECT_EQ(1, entered.enter);
    Tally held = StepAndCount(volume, mover, 3);
    EXPECT_EQ(0, held.enter);
    EXPECT_EQ(3, held.stay);

    world.SetPose(mover, {5, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(1, StepAndCount(volume, mover).exit);
}

TEST_F(PhysicsWorldTest, APairThatNeitherSideHearsRaisesNothingAndOneHeardSideIsEnough) {
    BodyId volume = AddStatic(Box({2, 2, 2}), {0, 0, 0}, 0, true);
    BodyId mover = AddStatic(Sphere(0.5f), {0.5f, 0, 0}, 0, true);
    // The sphere is inside the volume from the start, so silence here is due to neither side being
    // heard, not to a missing overlap.
    world.SetHeard(volume, false);
    world.SetHeard(mover, false);
    EXPECT_EQ(0, StepAndCount(volume, mover, 2).enter);
    world.SetHeard(mover, true);
    // A small move from one place inside the volume to another. The Enter therefore comes from the
    // pair being heard now, not from the sphere arriving.
    world.SetPose(mover, {0.6f, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(1, StepAndCount(volume, mover).enter);
    // Heard by nobody again: the overlap leaves the books as an exit that nobody is told of.
    world.SetHeard(mover, false);
    world.SetPose(mover, {0.5f, 0, 0}, Quat(1, 0, 0, 0));
    EXPECT_EQ(1, StepAndCount(volume, mover).exit);
}

TEST_F(PhysicsWorldTest, TriggerNeedsTrueContactNotOverlappingBounds) {
    // The sphere sits off the box's corner: their bounds overlap but they do not touch.
    BodyId volume = AddStatic(Box({2, 2, 2}), {0, 0, 0}, 0, true);
    // The sphere's bounds start at 0.85, inside the box's 1. The corner is 0.35 away on each axis,
    // about 0.61 in all, which is more than the radius of 0.5.
    BodyId ball = AddStatic(Sphere(0.5f), {1.35f, 1.35f, 1.35f}, 0, true);
    EXPECT_EQ(0, StepAndCount(volume, ball, 2).enter);
    // Now the corner is 0.2 away on each axis, about 0.35 in all, so the sphere really touches it.
    world.SetPose(ball, {1.2f, 1.2f, 1.2f}, Quat(1, 0, 0, 0));
    EXPECT_EQ(1, StepAndCount(volume, ball).enter);
}

TEST_F(PhysicsWorldTest, EnablingInsideEntersAndDisablingRaisesNoExit) {
    BodyId victim = AddStatic(Sphere(0.5f), {0, 0, 0}, 9, true);
    BodyId blade = world.Add(
        {.shape = Box({0.1f, 0.1f, 1}), .position = {0, 0, 0.2f}, .layer = 10, .trigger = true, .enabled = false});
    // The blade lies within the victim but was added disabled, so nothing is raised.
    EXPECT_EQ(0, StepAndCount(victim, blade).enter);

    // Two rounds show that disabling forgets the overlap: if it were kept, the second blow would
    // be a Stay and not an Enter.
    for (int blow = 0; blow < 2; ++blow) {
        world.SetEnabled(blade, true);
        EXPECT_EQ(1, StepAndCount(victim, blade).enter) << "blow " << blow;
        world.SetEnabled(blade, false);
        Tally after = StepAndCount(victim, blade, 2);
        EXPECT_EQ(0, after.exit);
        EXPECT_EQ(0, after.stay);
    }
    world.SetEnabled(blade, true);
    world.Step(kStep);
    // Removing is treated like disabling. The id is used afterwards only to compare with the
    // events' ids.
    world.Remove(blade);
    EXPECT_EQ(0, StepAndCount(victim, blade).exit);
}

TEST_F(PhysicsWorldTest, TriggerSwitchedOnAndOffBetweenStepsStillEntersOnce) {
    BodyId victim = AddStatic(Sphere(0.5f), {0, 0, 0}, 9, true);
    BodyId blade = world.Add({.shape = Box({0.1f, 0.1f, 1}), .position = {0, 0, 0.2f}, .trigger = true});
    // Made and switched off before any step, as a weapon is set up, it lands nothing.
    world.DisableAfterStep(blade);
    EXPECT_FALSE(world.Lingering(blade));
    EXPECT_EQ(0, StepAndCount(victim, blade).enter);

    world.SetEnabled(blade, true);
    // Here no step has run since the blade was switched on, so the disabling waits for one. Until
    // then the body counts as disabled to its owner while it can still raise its Enter.
    world.DisableAfterStep(blade);
    EXPECT_FALSE(world.Enabled(blade));
    EXPECT_TRUE(world.Lingering(blade));
    CastHit hit;
    // A lingering body is already gone for casts. The mask leaves out the victim, which lies on
    // the same ray on layer 9.
    EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 1}, 10, hit, {.layerMask = 1u << 0}));
    // The one step that the blade lingers for raises its Enter, and after it the blade is fully
    // off, with neither Stay nor Exit.
    EXPECT_EQ(1, StepAndCount(victim, blade).enter);
    Tally after = StepAndCount(victim, blade, 2);
    EXPECT_EQ(0, after.stay + after.exit);
    EXPECT_FALSE(world.Lingering(blade));

    // Once it has been through a step, switching it off is at once.
    world.SetEnabled(blade, true);
    EXPECT_EQ(1, StepAndCount(victim, blade).enter);
    // The Enter was raised by the step before, so there is nothing left to wait for.
    world.DisableAfterStep(blade);
    EXPECT_FALSE(world.Lingering(blade));
    EXPECT_EQ(0, StepAndCount(victim, blade).stay);
}

TEST_F(PhysicsWorldTest, LayerMatrixKeepsApartLayersThatDoNotMeet) {
    LayerMatrix layers;
    // Layer 31 now meets layer 8 and nothing else. Player and prop overlap the sensor equally, so
    // only the layers tell them apart.
    layers.SetMask(31, 1u << 8);
    world.SetLayers(layers);
    BodyId sensor = AddStatic(Sphere(1), {0, 0, 0}, 31, true);
    BodyId player = AddStatic(Sphere(0.5f), {0.5f, 0, 0}, 8);
    BodyId prop = AddStatic(Sphere(0.5f), {-0.5f, 0, 0}, 12);
    // This step takes the Enter, so the next one has to show a Stay for the player.
    world.Step(kStep);
    EXPECT_EQ(1, StepAndCount(sensor, player).stay);
    EXPECT_EQ(0, StepAndCount(sensor, prop).stay);

    // A thrown prop falls through a layer it ignores and lands on one it meets.
    layers.SetCollides(12, 25, false);
    world.SetLayers(layers);
    // At z 10 the plates are clear of the spheres around the origin. The upper one has its top at
    // -0.5 and is ignored by layer 12; the lower one has its top at -4.5.
    AddStatic(Box({10, 1, 10}), {0, -1, 10}, 25);
    AddStatic(Box({10, 1, 10}), {0, -5, 10}, 0);
    BodyId thrown = world.Add({.shape = Sphere(0.25f), .position = {0, 1, 10}, .layer = 12, .motion = Motion::Dynamic});
    for (int i = 0; i < 150; ++i) world.Step(kStep);
    // A radius of 0.25 above the lower plate's top at -4.5 gives -4.25. The fall of 5.25 m takes
    // about one of the three simulated seconds, so the prop has time to settle.
    EXPECT_NEAR(-4.25f, world.Position(thrown).y, 0.1f);
}

TEST_F(PhysicsWorldTest, BodiesOfOneGroupNeverMeet) {
    BodyId upper = world.Add({.shape = Sphere(0.5f), .trigger = true, .group = 7});
    // Half a metre above the first sphere, with radii that add up to 1, this one would overlap it;
    // the shared group is what keeps the two from raising an Enter.
    BodyId lower = world.Add({.shape = Sphere(0.5f), .position = {0, 0.5f, 0}, .trigger = true, .group = 7});
    EXPECT_EQ(0, StepAndCount(upper, lower, 2).enter);
}

TEST_F(PhysicsWorldTest, RestingBodyInAVolumeKeepsReportingAfterItSleeps) {
    AddStatic(Box({10, 1, 10}), {0, -0.5f, 0});
    BodyId volume = AddStatic(Box({4, 4, 4}), {0, 1, 0}, 0, true);
    // Starts 0.05 above its resting height of 0.25 and already inside the volume, so it enters on
    // the first step and then has time to fall asleep.
    BodyId crate = world.Add({.shape = Box({0.5f, 0.5f, 0.5f}), .position = {0, 0.3f, 0}, .motion = Motion::Dynamic});
    Tally tally = StepAndCount(volume, crate, 300);
    EXPECT_TRUE(world.Sleeping(crate));
    EXPECT_EQ(1, tally.enter);
    // 300 steps are one Enter and 299 Stays. A total below that would mean the reports stopped
    // when the crate slept.
    EXPECT_EQ(299, tally.stay);
    EXPECT_EQ(0, tally.exit);
}

TEST_F(PhysicsWorldTest, DynamicBodyFallsTakesImpulsesAndSwitchesMotion) {
    BodyId ball = world.Add({.shape = Sphere(0.5f), .position = {0, 10, 0}, .motion = Motion::Dynamic, .mass = 2});
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    // Fifty steps are one second, after which a free fall has a speed of 9.81.
    EXPECT_NEAR(-9.81f, world.Velocity(ball).y, 0.05f);

    world.SetUseGravity(ball, false);
    world.SetVelocity(ball, {0, 0, 0});
    world.AddImpulse(ball, {4, 0, 0});
    // An impulse is divided by the mass: 4 on a mass of 2 gives 2. The velocity change below
    // ignores the mass and adds its 3 in full.
    EXPECT_NEAR(2, world.Velocity(ball).x, 1e-4f);
    world.AddVelocityChange(ball, {0, 0, 3});
    Vec3 before = world.Position(ball);
    world.Step(kStep);
    EXPECT_NEAR(before.y, world.Position(ball).y, 1e-4f);
    // One step at speed 3 covers 3 / 50 = 0.06 m. The height stays the same because gravity was
    // switched off.
    EXPECT_NEAR(before.z + 3 * kStep, world.Position(ball).z, 1e-3f);

    world.SetMotion(ball, Motion::Kinematic);
    Vec3 held = world.Position(ball);
    world.Step(kStep);
    // The ball still had speed when it was made kinematic, and that speed must not carry it any
    // further.
    EXPECT_EQ(held, world.Position(ball));

    world.SetMotion(ball, Motion::Dynamic);
    world.SetUseGravity(ball, true);
    world.SetVelocity(ball, {5, 5, 5});
    world.SetEnabled(ball, false);
    world.SetEnabled(ball, true);
    // A body that is disabled and enabled again starts at rest, with none of its old speed.
    EXPECT_EQ(Vec3(0), world.Velocity(ball));
}

TEST_F(PhysicsWorldTest, ImpulseOffCentreSpinsTheBody) {
    BodyId plank = world.Add({.shape = Box({2, 0.2f, 0.2f}), .motion = Motion::Dynamic, .useGravity = false});
    // Pushing up at the plank's end, 1 m along x, turns it from x towards y, which is a positive
    // spin about z.
    world.AddImpulseAt(plank, {0, 1, 0}, {1, 0, 0});
    EXPECT_GT(world.AngularVelocity(plank).z, 0.1f);
}

TEST_F(PhysicsWorldTest, ConeJointHoldsALimbToItsParent) {
    BodyId torso = AddStatic(Box({0.4f, 0.6f, 0.2f}), {0, 2, 0});
    world.SetMotion(torso, Motion::Kinematic);
    BodyId arm = world.Add({.shape = {.kind = ShapeKind::Capsule, .radius = 0.08f, .height = 0.6f, .direction = 0},
                            .position = {0.5f, 2.2f, 0},
                            .motion = Motion::Dynamic,
                            .group = 1});
    // The anchor is in world space here. It is the arm's inner end, since the centre is at x 0.5
    // and half the length is 0.3.
    JointId shoulder = world.AddJoint({.kind = JointKind::Cone,
                                       .a = torso,
                                       .b = arm,
                                       .anchor = {0.2f, 2.2f, 0},
                                       .axis = {1, 0, 0},
                                       .swingAngle = 60,
                                       .twistAngle = 20});
    ASSERT_TRUE(shoulder);
    // Four simulated seconds, enough for the arm to drop and settle within its swing limit.
    for (int i = 0; i < 200; ++i) world.Step(kStep);
    // The arm hangs from the shoulder: its centre stays 0.3 m from the anchor and below it.
    Vec3 centre = world.Position(arm);
    EXPECT_NEAR(0.3f, glm::length(centre - Vec3(0.2f, 2.2f, 0)), 0.03f);
    EXPECT_LT(centre.y, 2.2f);

    world.RemoveJoint(shoulder);
    for (int i = 0; i < 50; ++i) world.Step(kStep);
    // One second of free fall is nearly 5 m, so an arm that has really been let go is far below 1.
    EXPECT_LT(world.Position(arm).y, 1.0f);
    // A joint from a body to itself is refused, and the id returned tests false.
    EXPECT_FALSE(world.AddJoint({.a = arm, .b = arm}));
}

TEST_F(PhysicsWorldTest, HingeAndFixedJointsHoldToTheWorld) {
    struct Case {
        JointKind kind;
        float maxDrift;  ///< How far the body's centre may move, metres.
    };
    // Drift tells the kinds apart: the fixed door may move 2 cm, while the hinged one may swing. A
    // centre on a circle of radius 0.5 can get at most 1.0 from its start, so 1.1 allows the whole
    // swing.
    for (Case c : {Case{JointKind::Fixed, 0.02f}, Case{JointKind::Hinge, 1.1f}}) {
        BodyId door = world.Add({.shape = Box({1, 2, 0.1f}), .position = {0.5f, 1, 0}, .motion = Motion::Dynamic});
        // No body is given for side a, which ties the door to the world itself.
        ASSERT_TRUE(world.AddJoint(
            {.kind = c.kind, .b = door, .anchor = {0, 1, 0}, .axis = {0, 0, 1}, .lowAngle = -90, .highAngle = 90}));
        // Pushes along the hinge line, a direction in which neither kind of joint lets the door
        // slide.
        world.AddImpulse(door, {0, 0, 0.5f});
        for (int i = 0; i < 100; ++i) world.Step(kStep);
        Vec3 centre = world.Position(door);
        EXPECT_LT(glm::length(centre - Vec3(0.5f, 1, 0)), c.maxDrift) << int(c.kind);
        // Either way the door stays 0.5 m from its hinge line.
        EXPECT_NEAR(0.5f, glm::length(Vec2(centre.x, centre.y - 1)), 0.03f) << int(c.kind);
        // The joint is still attached when its body goes. Removing the door also keeps the first
        // case from colliding with the second, which starts in the same place.
        world.Remove(door);
    }
}

TEST_F(PhysicsWorldTest, MeshColliderStopsRaysAndFallingBodies) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Two triangles form a square floor at y 0. Their corners run so that both face up, towards
    // the ray and the ball; keep that order when editing them.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    AddStatic({.kind = ShapeKind::Mesh, .mesh = mesh}, {0, 0, 0});
    CastHit hit;
    ASSERT_TRUE(world.Raycast({1, 3, 1}, {0, -1, 0}, 10, hit));
    EXPECT_NEAR(3, hit.distance, 1e-3f);
    BodyId ball = world.Add({.shape = Sphere(0.5f), .position = {0, 2, 0}, .motion = Motion::Dynamic});
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    // The ball starts 1.5 m above its resting height of 0.5 and has two seconds to come down and
    // settle.
    EXPECT_NEAR(0.5f, world.Position(ball).y, 0.05f);
}

TEST(LayerMatrix, ReadsRowsAndRejectsBadLayers) {
    LayerMatrix layers;
    // Comments and trailing commas are accepted in the data.
    ASSERT_TRUE(layers.Read("{\n  // thrown props\n  \"12\": [0, 8, 9],\n  \"31\": [8],\n}"));
    EXPECT_TRUE(layers.Collides(12, 9));
    // Layer 25 has no row, but row 12 leaves it out, and that holds whichever layer is named
    // first. The same goes for 8 and 31 below, joined by row 31 alone.
    EXPECT_FALSE(layers.Collides(25, 12));
    EXPECT_TRUE(layers.Collides(8, 31));
    EXPECT_FALSE(layers.Collides(31, 0));
    EXPECT_TRUE(layers.Collides(0, 0));

    LayerMatrix unchanged = layers;
    // The first text has a good row before the bad one, which shows that a read is all or nothing:
    // row 3 must not be kept when layer 40 is refused. Layers run from 0 to 31, so 32 is already
    // out of range.
    for (const char* bad : {R"({"3": [1], "40": [2]})", R"({"3": [32]})", R"({"x": []})", R"([3, 1])", "{3: 1"}) {
        EXPECT_FALSE(layers.Read(bad)) << bad;
        EXPECT_EQ(unchanged, layers) << bad;
    }
    EXPECT_TRUE(layers.Read(R"({"5": []})"));
    // An empty row is valid and differs from having no row: layer 5 now meets nothing.
    EXPECT_EQ(0u, layers.Mask(5));
}

}  // namespace
}  // namespace mortwake
