// A thrown trap: inert on its curve, armed on arrival.

#include <gtest/gtest.h>

#include "enemies/bezier_move.h"
#include "enemies/enemy_stage.h"
#include "engine/physics/sphere_collider.h"

namespace mortwake::testing {
namespace {

class ThrownTrapTest : public EnemyStage {};

TEST_F(ThrownTrapTest, TheTrapsVolumeAndEffectStayOffInFlightAndComeOnAtArrival) {
    SceneObject& trap = world.CreateObject("Trap");
    auto& volume = trap.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    SceneObject& glow = trap.AddChild("Glow");
    auto& flight = trap.AddComponent<BezierMove>();
    // The volume and the glow are handed over before Init, because Init itself switches both off:
    // the two checks after it run without a single frame stepped.
    flight.bezierTime = 1;
    flight.trapCollider = &volume;
    flight.effect = &glow;
    flight.Init({Vec3(0, 2, 0), Vec3(2, 3, 0), Vec3(4, 0, 0)});
    EXPECT_FALSE(volume.Enabled()) << "a trap in flight catches nobody";
    EXPECT_FALSE(glow.ActiveSelf());
    Step(40);  // 40 of 45 frames: not yet a second.
    EXPECT_TRUE(flight.isStart);
    EXPECT_FALSE(volume.Enabled());
    // Five frames of the second remain, about 0.11 s, so 0.2 s is enough for the landing and still
    // catches a late one.
    ASSERT_TRUE(StepUntil([&] { return !flight.isStart; }, 0.2f));
    EXPECT_TRUE(volume.Enabled());
    EXPECT_TRUE(glow.ActiveSelf());
    // The flight ends on the last control point.
    EXPECT_NEAR(0, glm::length(trap.Position() - Vec3(4, 0, 0)), 1e-4f);
}

}  // namespace
}  // namespace mortwake::testing
