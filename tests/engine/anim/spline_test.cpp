/*
 * Checks splines against positions, lengths and angles that can be worked out by hand. Most tests
 * share one road and ask for points by a parameter from 0 to 1, which is shared out either by
 * length or evenly by node; others go the opposite way, from a point to its closest parameter. The
 * last test builds a path from scene objects and reads it through its component, with no world
 * step.
 */
#include "engine/anim/spline.h"

#include "engine/anim/spline_path.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace mortwake {
namespace {

// A road: straight for 100 m, a bend, then on along x. Values are speeds.
Spline MakeRoad() {
    Spline spline;
    // Quat takes w first, so the first two nodes are unturned and face z; the last two face x.
    spline.SetNodes({{{0, 0, 0}, Quat(1, 0, 0, 0), 10},
                     {{0, 0, 100}, Quat(1, 0, 0, 0), 20},
                     {{30, 0, 130}, math::AngleAxis(90, math::kUp), 30},
                     {{200, 0, 130}, math::AngleAxis(90, math::kUp), 40}});
    return spline;
}

// Compares by distance, so a tolerance of 0 demands the exact point.
void ExpectNear(const Vec3& expected, const Vec3& actual, float tolerance) {
    EXPECT_NEAR(0, glm::length(expected - actual), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Spline, PassesThroughItsNodesAndMeasuresItsSegments) {
    for (auto type : {Spline::DistanceType::Length, Spline::DistanceType::Nodes}) {
        Spline road = MakeRoad();
        road.SetDistance(type);
        float total = 0;
        for (int i = 0; i < 4; ++i) {
            ExpectNear(road.Nodes()[i].position, road.PositionAt(road.NodeParameter(i)), 1e-3f);
            EXPECT_NEAR(road.Nodes()[i].value, road.ValueAt(road.NodeParameter(i)), 1e-3f);
            // An open road of four nodes has three segments. The fourth length asked for here must
            // add nothing, or the total would not match.
            total += road.SegmentLength(i);
        }
        EXPECT_NEAR(road.Length(), total, 1e-3f);
        EXPECT_GT(road.SegmentLength(0), 99.9f);
        EXPECT_FLOAT_EQ(1, road.NodeParameter(3));
    }
    Spline byNodes = MakeRoad();
    byNodes.SetDistance(Spline::DistanceType::Nodes);
    // Three segments share the range evenly, so node 1 is at a third however long its segment is.
    EXPECT_FLOAT_EQ(1 / 3.0f, byNodes.NodeParameter(1));
    Spline byLength = MakeRoad();
    // No distance type is set on this road: measuring by length is the default.
    EXPECT_NEAR(byLength.SegmentLength(0) / byLength.Length(), byLength.NodeParameter(1), 1e-5f);
    // By length, equal steps of parameter are equal steps of road.
    float metre = 1 / byLength.Length();
    EXPECT_NEAR(1, glm::length(byLength.PositionAt(0.4f + metre) - byLength.PositionAt(0.4f)), 1e-3f);
}

TEST(Spline, OrientationFollowsTheNodesAndTheTransform) {
    Spline road = MakeRoad();
    road.SetDistance(Spline::DistanceType::Nodes);
    // By nodes, 0.5 is the middle of the second segment, between 0 and 90 degrees.
    EXPECT_NEAR(45, math::Angle(math::kForward, road.RotationAt(0.5f) * math::kForward), 1e-3f);
    ExpectNear({0, 0, 1}, road.TangentAt(0), 1e-3f);
    road.SetTransform({5, 2, 0}, math::AngleAxis(90, math::kUp), Vec3(2));
    // Scale comes first, then rotation, then translation: z 100 becomes 200, turns onto x, and is
    // moved by 5 and 2.
    ExpectNear({5 + 200, 2, 0}, road.PositionAt(road.NodeParameter(1)), 1e-3f);
    ExpectNear({1, 0, 0}, road.TangentAt(0), 1e-3f);
    EXPECT_NEAR(0, math::Angle(math::kRight, road.RotationAt(0) * math::kForward), 1e-3f);
    // The straights are 100 and 170 and the bend spans over 42, so the road exceeds 300 before the
    // scale of 2 doubles it.
    EXPECT_GT(road.Length(), 2 * 300);
}

TEST(Spline, ClosestParameterReallyReachesTheEndAndResolvesCentimetres) {
    Spline road = MakeRoad();
    // A point beyond the end gives 1 exactly, and one behind the start gives 0 below.
    EXPECT_FLOAT_EQ(1, road.ClosestParameter({260, 0, 131}));
    EXPECT_GE(road.ClosestParameter(road.PositionAt(1) - Vec3(0.0001f, 0, 0)), 0.999999f);
    // On a road of a little over 300 m, this tolerance is about 0.3 mm, far finer than the
    // centimetre being measured.
    EXPECT_NEAR(1 - 0.01f / road.Length(), road.ClosestParameter(road.PositionAt(1) - Vec3(0.01f, 0, 0)), 1e-6f);
    EXPECT_FLOAT_EQ(0, road.ClosestParameter({0, 3, -10}));

    // A truck that creeps along in centimetre steps, a little off the line, always finds itself further on.
    float previous = -1;
    const float centimetre = 0.01f / road.Length();
    // About 200 steps, or 2 m of road.
    for (float t = 0.3f; t < 0.3f + 200 * centimetre; t += centimetre) {
        Vec3 truck = road.PositionAt(t) + Vec3(0, 0.5f, 0);
        float found = road.ClosestParameter(truck);
        // Strictly greater: a search that returned the same parameter for two neighbouring steps
        // would fail.
        EXPECT_GT(found, previous);
        ExpectNear(road.PositionAt(t), road.PositionAt(found), 1e-3f);
        previous = found;
    }
}

TEST(Spline, ClosedPathsWrapAround) {
    Spline ring;
    ring.SetNodes({{{10, 0, 0}}, {{0, 0, 10}}, {{-10, 0, 0}}, {{0, 0, -10}}});
    ring.SetClosed(true);
    // Closing adds a segment from the last node back to the first.
    EXPECT_EQ(4, ring.SegmentCount());
    ExpectNear(ring.PositionAt(0), ring.PositionAt(1), 1e-3f);
    ExpectNear(ring.PositionAt(0.25f), ring.PositionAt(1.25f), 1e-3f);
    float nearStart = ring.ClosestParameter(ring.PositionAt(0.9999f));
    // Both ends of the range are the same place on a ring, so either is accepted here and the
    // position is compared next.
    EXPECT_TRUE(nearStart > 0.999f || nearStart < 0.001f) << nearStart;
    ExpectNear(ring.PositionAt(0.9999f), ring.PositionAt(nearStart), 1e-3f);
}

TEST(Spline, DegenerateAndBadInputStaysHarmless) {
    Spline empty;
    // With no nodes, the position is the origin and the closest parameter is 0.
    ExpectNear({0, 0, 0}, empty.PositionAt(0.5f), 0);
    EXPECT_FLOAT_EQ(0, empty.ClosestParameter({1, 2, 3}));
    Spline point;
    point.SetNodes({{{1, 2, 3}}});
    ExpectNear({1, 2, 3}, point.PositionAt(0.7f), 0);
    // A node list containing NaN is refused as a whole, and the point set before stays.
    point.SetNodes({{{NAN, 0, 0}}, {{1, 0, 0}}});
    ExpectNear({1, 2, 3}, point.PositionAt(0.7f), 0);
    Spline line;
    // The first two nodes coincide, so one segment may have no length; neither lookup may turn
    // that into NaN.
    line.SetNodes({{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 4}}});
    EXPECT_GE(line.Length(), 4);
    EXPECT_FALSE(std::isnan(line.PositionAt(0.1f).x));
    EXPECT_FALSE(std::isnan(line.ClosestParameter({0, 0, 2})));
}

TEST(SplinePath, NodesAreChildObjectsAndThePathFollowsThem) {
    World world;
    SceneObject& route = world.CreateObject("Route");
    route.SetPosition({100, 0, 0});
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 10)}) route.AddChild("Node").SetLocalPosition(at);
    SplinePath& path = route.AddComponent<SplinePath>();
    // Two values for three nodes: the last node reads 0.
    path.values = {5, 15};
    ExpectNear({100, 0, 10}, path.Path().PositionAt(path.Path().NodeParameter(1)), 1e-3f);
    EXPECT_NEAR(15, path.Path().ValueAt(path.Path().NodeParameter(1)), 1e-4f);
    EXPECT_NEAR(0, path.Path().ValueAt(1), 1e-4f);

    // Path is asked for again after each change, and moving a child, moving the parent or closing
    // the loop shows in the next answer.
    route.Child(2)->SetLocalPosition({20, 0, 10});
    ExpectNear({120, 0, 10}, path.Path().PositionAt(1), 1e-3f);
    route.SetPosition({0, 0, 0});
    ExpectNear({20, 0, 10}, path.Path().PositionAt(1), 1e-3f);
    path.closed = true;
    // Once closed, parameter 1 is back at the first node instead of the last.
    ExpectNear({0, 0, 0}, path.Path().PositionAt(1), 1e-3f);
}

}  // namespace
}  // namespace mortwake
