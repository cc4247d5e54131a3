#include "sdk/manager/fps_counter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

TEST(FPSCounterTest, AveragesInstantRatesPerIntervalAndSkipsFramesThatTookNoTime) {
    World world;
    FPSCounter& counter = world.CreateObject("fps").AddComponent<FPSCounter>();
    counter.timeleft = counter.updateInterval;
    counter.StartGame();
    float now = 0;
    counter.Sample(now);  // a first frame with no time: no infinite rate
    for (float dt : {0.25f, 0.25f, 0.5f}) counter.Sample(now += dt);
    EXPECT_EQ(1, counter.gameTime);
    EXPECT_EQ(3, counter.allGameFps);  // the mean of rates 4, 4 and 2 is 3.33, truncated
    EXPECT_EQ(3, counter.lowFps);
    for (float dt : {0.5f, 0.5f}) counter.Sample(now += dt);
    EXPECT_EQ(2, counter.gameTime);
    EXPECT_EQ(5, counter.allGameFps);
    EXPECT_EQ(2, counter.lowFps);
    EXPECT_FALSE(counter.HasFPS());
}

}  // namespace
}  // namespace mortwake
