/*
 * Checks how TimeSpeedCtrl drives the global time scale from a curve. Each step feeds the scale
 * back into the curve's own clock, so a slowed run also advances more slowly, and a scale of zero
 * freezes it. The controller writes the scale while a curve runs and leaves it alone before and
 * after.
 */
#include "battle/time_speed_ctrl.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

class TimeSpeedCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale is static and would otherwise carry over from an earlier test.
        Time::SetScale(1);
        slow = &world.CreateObject("TimeSpeed").AddComponent<TimeSpeedCtrl>();
        // One second long, rising from 0.5 to 1, so the scale at time t is 0.5 + 0.5 * t.
        slow->timeCurve = Curve::Line(1, 0.5f, 1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1f);
    }
    World world;
    TimeSpeedCtrl* slow = nullptr;
};

TEST_F(TimeSpeedCtrlTest, FollowsItsCurveInScaledTimeAndLeavesTheLastValue) {
    Step(2);
    EXPECT_FLOAT_EQ(1, Time::Scale());  // never touched before a curve runs
    slow->DoSlowTime();
    EXPECT_FLOAT_EQ(0.5f, Time::Scale());
    Step(1);  // 0.1 s of real time at scale 0.5
    EXPECT_FLOAT_EQ(0.05f, slow->duration);
    EXPECT_FLOAT_EQ(0.525f, Time::Scale());
    // This step runs at 0.525, so it adds 0.0525 and the clock reaches 0.1025.
    Step(1);
    EXPECT_FLOAT_EQ(0.05f + 0.0525f, slow->duration);
    Step(30);
    EXPECT_FALSE(slow->Running());
    EXPECT_FLOAT_EQ(1, Time::Scale());
    Time::SetScale(2);  // once done the curve changes nothing
    Step(3);
    EXPECT_FLOAT_EQ(2, Time::Scale());
}

TEST_F(TimeSpeedCtrlTest, AHandedCurveRestartsTheRunAndAZeroLengthOneSetsTheScaleOnce) {
    slow->DoSlowTime();
    Step(3);
    slow->DoSlowTime(Curve::Line(2, 0.25f, 1));
    EXPECT_FLOAT_EQ(0, slow->duration);
    EXPECT_FLOAT_EQ(0.25f, Time::Scale());
    EXPECT_FLOAT_EQ(2, slow->curveLength);
    EXPECT_EQ(0.25f, slow->tempCurve.Evaluate(0));

    Curve instant;
    // A single key at time 0 gives a length of zero.
    instant.AddKey(0, 0.4f);
    slow->DoSlowTime(instant);
    EXPECT_FLOAT_EQ(0.4f, Time::Scale());
    Time::SetScale(0.7f);
    Step(3);
    EXPECT_FLOAT_EQ(0.7f, Time::Scale());
}

TEST_F(TimeSpeedCtrlTest, APauseDuringTheCurveHoldsIt) {
    slow->DoSlowTime();
    Step(2);
    const float reached = slow->duration;
    Time::SetScale(0);  // the pause
    Step(5);
    EXPECT_FLOAT_EQ(0, Time::Scale());
    EXPECT_FLOAT_EQ(reached, slow->duration);
    Time::SetScale(1);  // the resume; the curve takes over again
    // The step starts at scale 1, so it adds the full 0.1.
    Step(1);
    EXPECT_FLOAT_EQ(reached + 0.1f, slow->duration);
    EXPECT_FLOAT_EQ(0.5f + 0.5f * slow->duration, Time::Scale());
}

}  // namespace
}  // namespace mortwake
