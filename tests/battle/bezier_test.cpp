/*
 * Checks one curve from (0,0,0) to (4,0,0) by its shape, its dashes and the object it moves,
 * stepping the world by a tenth of a second.
 */
#include "battle/bezier.h"

#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

TEST(Bezier, DrawsItsCurveDashedAndCarriesAnObjectAlongItAtOneCurveASecond) {
    World world;
    SceneObject& from = world.CreateObject("From");
    SceneObject& to = world.CreateObject("To");
    to.SetPosition({4, 0, 0});
    SceneObject& carried = world.CreateObject("Grenade");
    auto& curve = from.AddComponent<Bezier>();
    curve.target = &to;
    curve.deltaY = 2;
    curve.moveObject = &carried;
    world.Step(0.1f);  // the curve is built after the first frame
    ASSERT_TRUE(curve.Built());
    EXPECT_EQ(Vec3(2, 2, 0), curve.control);
    // With the control point at (2,2,0), halfway gives half the control plus a quarter of each
    // end: (2,1,0).
    EXPECT_EQ(Vec3(2, 1, 0), curve.Evaluate(0.5f));
    auto dashes = from.GetComponentsInChildren<LineRenderer>();
    ASSERT_EQ(static_cast<size_t>(Bezier::kSamples / 2), dashes.size());
    EXPECT_EQ(curve.Evaluate(0.02f), dashes[1]->positions.at(0));  // gaps between 0.01 and 0.02
    EXPECT_EQ(curve.Evaluate(0.03f), dashes[1]->positions.at(1));

    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_NEAR(1, curve.percent, 1e-5f);
    // Here x is 4 times the percent, so 0.9 gives 3.6.
    EXPECT_NEAR(3.6f, carried.Position().x, 1e-4f);  // placed at 0.9, then moved on
    world.Step(0.1f);
    // The step before places the object at exactly 4, so a second one is needed to pass the end.
    world.Step(0.1f);
    EXPECT_GT(carried.Position().x, 4.0f);  // past the end along the extension
    EXPECT_LT(carried.Position().y, 0.0f);
    curve.reset = true;
    world.Step(0.1f);
    EXPECT_EQ(Vec3(0), carried.Position());
    EXPECT_FALSE(curve.reset);
}

}  // namespace
}  // namespace mortwake
