/*
 * Checks a frame counter and a tap gesture by feeding DrevoFPS hand-made frames and mouse events.
 * Tap() spends one frame on the press and one on the release, 0.2 seconds in all.
 */
#include "app/inhouse/drevo_fps.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class DrevoFpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        fps = &world.CreateObject("Fps").AddComponent<DrevoFPS>();
    }
    void Tap(Vec2 at) {
        Input::BeginFrame();
        Input::InjectMouseButton(MouseButton::Left, true, at);
        world.Step(0.1f);
        Input::BeginFrame();
        Input::InjectMouseButton(MouseButton::Left, false, at);
        world.Step(0.1f);
    }
    World world;
    DrevoFPS* fps = nullptr;
};

TEST_F(DrevoFpsTest, CountsFramesEveryHalfSecond) {
    // Six frames of 0.1 seconds pass the half-second mark, and the count is given per second: 10,
    // not 5 or 6.
    for (int i = 0; i < 6; ++i) {
        Input::BeginFrame();
        world.Step(0.1f);
    }
    EXPECT_EQ(10, fps->FpsNum());
}

TEST_F(DrevoFpsTest, FourQuickTapsInTheCornerShowTheSpeedButtons) {
    const Vec2 corner(50, 700);
    Input::BeginFrame();
    world.Step(1);  // a pause before the series
    for (int i = 0; i < 3; ++i) Tap(corner);
    EXPECT_FALSE(fps->speedBln);  // the first tap only started the timing
    Tap(corner);
    EXPECT_TRUE(fps->speedBln);
    Tap({900, 100});  // elsewhere: the series starts over
    for (int i = 0; i < 2; ++i) Tap(corner);
    // Still on, because two corner taps after the one elsewhere are too few to switch it again.
    EXPECT_TRUE(fps->speedBln);
}

}  // namespace
}  // namespace mortwake
