/*
 * Drives particle systems by hand and checks counts, states and bounds without drawing anything.
 * Most tests call Simulate on a system directly, which keeps the arithmetic exact; the pause test
 * goes through World::Step because the time scale acts there. Playing, pausing and stopping pass
 * from a parent to its children, while simulating does not.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& Make(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = world_.CreateObject(name, parent);
        auto& system = object.AddComponent<ParticleSystem>();
        // Nothing starts by itself, so a test decides when time begins to run. The world owns the
        // object, so the returned reference is good for as long as the fixture's world keeps it.
        system.playOnAwake = false;
        return system;
    }
    World world_;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitAndAOneShotEndsAfterItsDuration) {
    ParticleSystem& flash = Make("Flash");
    flash.looping = false;
    flash.duration = 0.5f;
    flash.rate = 20;
    // Equal bounds fix the lifetime at 2 s, so no particle dies before the last step and the
    // counts are plain sums.
    flash.startLifetime = {2, 2};
    flash.bursts = {{0, 5}};
    EXPECT_FLOAT_EQ(flash.Duration(), 0.5f);
    flash.Play();
    flash.Simulate(0.25f);
    // The burst at time 0 gives 5 and the rate gives 20 * 0.25 = 5.
    EXPECT_EQ(flash.ParticleCount(), 5 + 5);
    flash.Simulate(0.5f);  // Only the 0.25 s left of the cycle emits.
    EXPECT_EQ(flash.ParticleCount(), 5 + 10);
    EXPECT_FALSE(flash.IsEmitting());
    EXPECT_TRUE(flash.IsBusy());
    // The clock is now at 2.75 s. The last particle was born by 0.5 s and is gone by 2.5 s, so the
    // system is no longer busy.
    flash.Simulate(2);
    EXPECT_EQ(flash.ParticleCount(), 0);
    EXPECT_FALSE(flash.IsBusy());
}

TEST_F(ParticleSystemTest, OnlyASystemOnRealTimeMovesWhileTheGameIsPaused) {
    ParticleSystem& scaled = Make("Sparks");
    ParticleSystem& real = Make("Glow");
    real.unscaledTime = true;
    for (ParticleSystem* system : {&scaled, &real}) {
        system->rate = 10;
        system->Play();
    }
    Time::SetScale(0);
    for (int frame = 0; frame < 10; ++frame) world_.Step(0.1f);
    // The scale is global and must return to 1 before the test ends, or later tests would run with
    // time stopped.
    Time::SetScale(1);
    EXPECT_EQ(0, scaled.ParticleCount());
    EXPECT_NEAR(10, real.ParticleCount(), 1);  // a second of real time at ten a second
}

TEST_F(ParticleSystemTest, PlayPauseAndStopReachChildren) {
    ParticleSystem& parent = Make("Explosion");
    ParticleSystem& child = Make("Smoke", &parent.Owner());
    for (ParticleSystem* system : {&parent, &child}) system->rate = 10;
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Simulate(0.5f);
    // Stepped separately: 10 * 0.5 = 5 shows that the parent's Simulate did not advance the child
    // as well.
    child.Simulate(0.5f);
    EXPECT_EQ(child.ParticleCount(), 5);

    parent.Pause();
    EXPECT_TRUE(child.IsPaused());
    Bounds before = child.WorldBounds();
    child.Simulate(1);
    EXPECT_EQ(child.ParticleCount(), 5) << "paused particles neither age nor move";
    EXPECT_EQ(child.WorldBounds().center, before.center);

    parent.Play();
    EXPECT_FLOAT_EQ(child.CycleTime(), 0.5f) << "play after pause resumes";
    parent.Stop(true, true);
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying()) << "without children only the parent plays";
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndGravityPullsThemDown) {
    ParticleSystem& a = Make("A");
    ParticleSystem& b = Make("B");
    for (ParticleSystem* system : {&a, &b}) {
        system->shape = ParticleShape::Sphere;
        system->startSpeed = {1, 3};
        system->gravity = 1;
        // No seed is set, so equal bounds rely on both systems starting from the same default
        // seed.
        system->Emit(20);
        system->Simulate(0.5f);
    }
    EXPECT_EQ(a.WorldBounds().center, b.WorldBounds().center);
    EXPECT_EQ(a.WorldBounds().extents, b.WorldBounds().extents);
    // Speeds of at most 3 m/s for half a second, and half of g times a quarter: the centre has fallen.
    EXPECT_LT(a.WorldBounds().center.y, -0.5f);
}

TEST_F(ParticleSystemTest, ASeedGivesTheSameParticlesOnEveryMachine) {
    // Numbers taken from one run: the seeded source and its spreads are exact everywhere, so any machine that
    // differs here would replay a different run.
    ParticleSystem& system = Make("Sparks");
    system.shape = ParticleShape::Sphere;
    system.radius = 1;
    system.startSpeed = {1, 3};
    // Without gravity and drag the positions depend only on the random start and velocity, so a
    // change in how many random numbers are drawn, or in which order, shows in the bounds.
    system.gravity = 0;
    system.drag = 0;
    system.seed = 7;
    system.Emit(3);
    system.Simulate(0.5f);
    Bounds bounds = system.WorldBounds();
    const Vec3 center(1.24968457f, -0.178266048f, -0.0826631188f), extents(0.656694651f, 1.08106363f, 1.22899961f);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FLOAT_EQ(bounds.center[axis], center[axis]) << axis;
        EXPECT_FLOAT_EQ(bounds.extents[axis], extents[axis]) << axis;
    }
}

}  // namespace
}  // namespace mortwake
