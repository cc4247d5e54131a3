#include "engine/scene/looping_motion.h"

#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class LoopingMotionTest : public ::testing::Test {
protected:
    LoopingMotionTest() {
        fault::Reset();
        body.SetLocalPosition({0, 1, 0});
        motion.target = body;
        motion.axis = {0, 0, 2};  // not a unit vector on purpose
        motion.degreesPerSecond = 90;
        motion.bobOffset = {0, 0.5f, 0};
        motion.bobSeconds = 1;
    }
    ~LoopingMotionTest() override { EXPECT_EQ(fault::Count(), 0); }

    /// Steps of a quarter second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.25f);
    }
    float Spin() const { return math::ToEuler(body.LocalRotation()).z; }

    World world;
    SceneObject& root = world.CreateObject("Thrown");
    SceneObject& body = world.CreateObject("Body", &root);
    LoopingMotion& motion = root.AddComponent<LoopingMotion>();
};

TEST_F(LoopingMotionTest, StaysStillUntilPlayed) {
    Step(4);
    EXPECT_FALSE(motion.IsPlaying());
    EXPECT_NEAR(Spin(), 0, 1e-3f);
    EXPECT_NEAR(body.LocalPosition().y, 1, 1e-4f);
}

TEST_F(LoopingMotionTest, SpinsAndBobsWhilePlayingAndHoldsItsPoseWhenPaused) {
    motion.Play();
    EXPECT_TRUE(motion.IsPlaying());
    Step(2);  // half a second: 45 degrees, half way out
    EXPECT_NEAR(Spin(), 45, 0.05f);
    EXPECT_NEAR(body.LocalPosition().y, 1.25f, 1e-4f);
    Step(4);  // one and a half seconds: 135 degrees, half way back
    EXPECT_NEAR(Spin(), 135, 0.05f);
    EXPECT_NEAR(body.LocalPosition().y, 1.25f, 1e-4f);

    motion.Pause();
    EXPECT_FALSE(motion.IsPlaying());
    Step(4);
    EXPECT_NEAR(Spin(), 135, 0.05f);
    EXPECT_NEAR(body.LocalPosition().y, 1.25f, 1e-4f);

    motion.Play();  // goes on from the held pose, and keeps looping past a full turn
    Step(8);        // three and a half seconds in all
    EXPECT_NEAR(Spin(), 315, 0.05f);
    EXPECT_NEAR(body.LocalPosition().y, 1.25f, 1e-4f);
    EXPECT_EQ(root.LocalPosition(), Vec3(0));  // only the target moves
}

}  // namespace
}  // namespace mortwake
