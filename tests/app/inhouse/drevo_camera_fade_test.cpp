/*
 * Steps the camera fade through hand-made frames and checks its alpha, its callbacks and when it
 * switches itself off. An alpha of 1 is full cover and 0 is none, and ten frames of the default
 * 0.1 seconds make one second.
 */
#include "app/inhouse/drevo_camera_fade.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class CameraFadeTest : public ::testing::Test {
protected:
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(seconds);
        }
    }
    World world;
    // Declared after `world`, so that the world exists by the time Instance() runs.
    DrevoCameraFade* fade = DrevoCameraFade::Instance();
    DrevoCameraFadeAlpha& Alpha() { return dynamic_cast<DrevoCameraFadeAlpha&>(fade->FadeAction()); }
};

TEST_F(CameraFadeTest, InOutCoversThenUncoversAndSwitchesOff) {
    EXPECT_FALSE(fade->Enabled());
    std::vector<char> calls;
    SceneObject& owner = world.CreateObject("Owner");
    fade->FadeInOut(1, {&owner, [&] { calls.push_back('a'); }}, {&owner, [&] { calls.push_back('b'); }});
    Frames(10);
    EXPECT_EQ(std::vector<char>{'a'}, calls);
    EXPECT_FLOAT_EQ(1, Alpha().alpha);
    Frames(10);
    EXPECT_EQ((std::vector<char>{'a', 'b'}), calls);
    EXPECT_NEAR(0, Alpha().alpha, 1e-5);
    // A spare frame for the switch-off, which is not tied to the very frame of the second
    // callback.
    Frames(1);
    EXPECT_FALSE(fade->Enabled());
}

TEST_F(CameraFadeTest, TheQuickFadeInIgnoresTheDefaultLengthAndStaysCovering) {
    fade->defDuration = 2;
    int done = 0;
    SceneObject& owner = world.CreateObject("Owner");
    fade->FadeIn({&owner, [&] { ++done; }});
    // Only 0.5 seconds, a quarter of defDuration, yet the callback has run; the next five frames
    // show that it runs once.
    Frames(5);
    EXPECT_EQ(1, done);
    Frames(5);
    EXPECT_EQ(1, done);
    EXPECT_TRUE(fade->Enabled());
    EXPECT_FALSE(fade->FadeAction().callback);
}

TEST_F(CameraFadeTest, AFadeOfNoLengthEndsAtOnceAndCallsBack) {
    int done = 0;
    SceneObject& owner = world.CreateObject("Owner");
    fade->FadeOut(0, {&owner, [&] { ++done; }});
    EXPECT_EQ(1, done);
    EXPECT_FALSE(fade->Enabled());
    // A negative length is taken like zero: alpha is 1 and the callback has run before any frame
    // is stepped.
    fade->FadeIn(-1, {&owner, [&] { ++done; }});
    EXPECT_EQ(2, done);
    EXPECT_FLOAT_EQ(1, Alpha().alpha);
}

}  // namespace
}  // namespace mortwake
