/*
 * Tests the navigation mesh and the walker on it without any scene. NavYard bakes a small level
 * for each test, which then adds links or obstacles, calls Update to bring them into the surface,
 * and asks for points and paths or advances a NavWalker. The last tests bake their own geometry,
 * for a mesh whose pose changes and for input that can't be baked.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/nav/nav_walker.h"

namespace mortwake {
namespace {

Mat4 At(Vec3 centre) {
    return glm::translate(Mat4(1), centre);
}

// Sums the straight pieces between corners; a path of no corners or one has length 0.
float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

/// A 20 m square yard with a 12 m wall across its middle, and east of it, over a 3 m gap, a roof 1.5 m up.
class NavYard : public testing::Test {
protected:
    NavMesh mesh;

    void SetUp() override {
        // Box sizes are full extents, so the floor's top lies at y = 0 and its edge at x = 10. The
        // wall covers x from -6 to 6 and z from -0.2 to 0.2, and the roof starts at x = 13 with
        // its top at y = 1.5.
        NavGeometry geometry;
        geometry.AddBox({20, 0.2f, 20}, At({0, -0.1f, 0}));
        geometry.AddBox({12, 2, 0.4f}, At({0, 1, 0}));
        geometry.AddBox({6, 1.5f, 20}, At({16, 0.75f, 0}));
        ASSERT_TRUE(mesh.Bake(geometry));
    }

    // Joins floor and roof by a link of area 3 whose ends lie 0.4 m inside either edge, since both
    // ends must find walkable surface. Update runs before the id is returned, so callers can ask
    // for paths at once.
    NavLinkId AddClimb(bool bidirectional = true) {
        NavLinkId link =
            mesh.AddLink({.start = {9.6f, 0, 5}, .end = {13.4f, 1.5f, 5}, .area = 3, .bidirectional = bidirectional});
        mesh.Update();
        return link;
    }
};

TEST_F(NavYard, PathGoesRoundTheWall) {
    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {0, 0, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(-5, path.corners.front().z, 0.1f);
    EXPECT_NEAR(5, path.corners.back().z, 0.1f);
    // Round either end of the wall: at least 2 * sqrt(6^2 + 5^2).
    EXPECT_GT(PathLength(path.corners), 15.5f);
    // The first and last corners are the ends of the path. The ones between must lie beyond the
    // wall's ends at x = -6 or 6, or the path would cut through it.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) EXPECT_GT(std::abs(path.corners[i].x), 6.0f);
}

TEST_F(NavYard, NearestPointHonoursDistanceAndAreas) {
    NavHit hit;
    // The query point is 2 m above the floor, so a reach of 3 finds it and a reach of 1 doesn't.
    // The floor is area 0, which a mask of bit 9 alone shuts out.
    ASSERT_TRUE(mesh.FindNearest({2, 2, -5}, 3, kAllNavAreas, hit));
    EXPECT_NEAR(0, hit.position.y, 0.03f);  // on the floor, not a cell above it
    EXPECT_EQ(0, hit.area);
    EXPECT_FALSE(mesh.FindNearest({2, 2, -5}, 1, kAllNavAreas, hit));
    EXPECT_FALSE(mesh.FindNearest({2, 0, -5}, 3, 1u << 9, hit));
    EXPECT_FALSE(mesh.FindNearest({std::numeric_limits<float>::quiet_NaN(), 0, 0}, 3, kAllNavAreas, hit));
}

TEST_F(NavYard, LinkJoinsTheRoofForTheAreasThatAllowIt) {
    NavPath path;
    // An unreachable goal isn't a failure: the call still returns true and the status is Partial,
    // so callers have to look at both.
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);

    NavLinkId climb = AddClimb();
    ASSERT_TRUE(climb);
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);
    bool hasLinkStart = false, hasLinkEnd = false;
    for (const Vec3& corner : path.corners) {
        hasLinkStart = hasLinkStart || glm::length(corner - Vec3(9.6f, 0, 5)) < 0.3f;
        hasLinkEnd = hasLinkEnd || glm::length(corner - Vec3(13.4f, 1.5f, 5)) < 0.3f;
    }
    EXPECT_TRUE(hasLinkStart);
    EXPECT_TRUE(hasLinkEnd);

    // 513 is areas 0 and 9: no climbing.
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, 513, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, 1u | (1u << 3), path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);

    // Switching a link off or on shows in the next path without an Update, whereas the removal
    // further down is followed by one.
    mesh.SetLinkActive(climb, false);
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);
    mesh.SetLinkActive(climb, true);
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);

    mesh.RemoveLink(climb);
    mesh.Update();
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);
}

TEST_F(NavYard, OneWayLinkLeadsOnlyFromItsStart) {
    AddClimb(false);
    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);
    ASSERT_TRUE(mesh.CalculatePath({16, 1.5f, 5}, {0, 0, -5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);
}

TEST_F(NavYard, OilDrumCarvesTheSurfaceUntilRemoved) {
    NavHit hit;
    // The spot must be walkable before the drum arrives, or the later miss would prove nothing.
    // The 0.2 m reach is smaller than the drum's 0.4 m radius, so the search can't slip to the
    // ground beside it.
    ASSERT_TRUE(mesh.FindNearest({-5, 0, -5}, 0.2f, kAllNavAreas, hit));
    uint32_t version = mesh.Version();
    NavObstacleId drum = mesh.AddCylinderObstacle({-5, 0, -5}, 0.4f, 1);
    ASSERT_TRUE(drum);
    mesh.Update();
    EXPECT_NE(version, mesh.Version());
    EXPECT_FALSE(mesh.FindNearest({-5, 0, -5}, 0.2f, kAllNavAreas, hit));
    mesh.RemoveObstacle(drum);
    mesh.Update();
    EXPECT_TRUE(mesh.FindNearest({-5, 0, -5}, 0.2f, kAllNavAreas, hit));
}

TEST_F(NavYard, AgentWalksRoundTheWallCrossesTheLinkAndArrives) {
    AddClimb();
    NavWalker agent(&mesh);
    ASSERT_TRUE(agent.Warp({0, 0, -5}));
    ASSERT_TRUE(agent.SetDestination({16, 1.5f, 5}));
    EXPECT_EQ(NavPathStatus::Complete, agent.PathStatus());
    // The corners are there at once, starting from the agent itself.
    ASSERT_GE(agent.Corners().size(), 4u);
    EXPECT_NEAR(0, glm::length(agent.Corners()[0] - agent.Position()), 1e-4f);

    // One counter limits both loops, so a walker that gets stuck ends in a failed check and not in
    // an endless test.
    int frames = 0;
    while (!agent.OnLink() && frames++ < 2000) agent.Advance(0.1f);
    ASSERT_TRUE(agent.OnLink());
    NavCrossing crossing = agent.Crossing();
    EXPECT_EQ(3, crossing.area);
    EXPECT_NEAR(13.4f, crossing.end.x, 0.1f);
    EXPECT_NEAR(1.5f, crossing.end.y, 0.2f);
    EXPECT_LT(std::abs(agent.Position().z), 12.0f);

    // Advancing while on the link does nothing: the game crosses it and says when it is done.
    Vec3 waiting = agent.Position();
    agent.Advance(1);
    EXPECT_EQ(waiting, agent.Position());
    agent.CompleteLink();
    EXPECT_FALSE(agent.OnLink());
    EXPECT_NEAR(1.5f, agent.Position().y, 0.2f);

    while (agent.RemainingDistance() > 0.01f && frames++ < 4000) agent.Advance(0.1f);
    EXPECT_NEAR(0, glm::length(agent.Position() - Vec3(16, 1.5f, 5)), 0.3f);
}

TEST_F(NavYard, DestinationSetOnALinkIsFoundFromItsFarEnd) {
    AddClimb();
    NavWalker agent(&mesh);
    ASSERT_TRUE(agent.Warp({8, 0, 5}));
    ASSERT_TRUE(agent.SetDestination({16, 1.5f, 5}));
    for (int i = 0; i < 100 && !agent.OnLink(); ++i) agent.Advance(0.1f);
    ASSERT_TRUE(agent.OnLink());
    // While crossing, the walker still stands at the near end. The new path has to start where the
    // link ends, on the roof, and is complete once the crossing is done.
    ASSERT_TRUE(agent.SetDestination({16, 1.5f, -5}));
    agent.CompleteLink();
    EXPECT_NEAR(1.5f, agent.Position().y, 0.2f);
    EXPECT_EQ(NavPathStatus::Complete, agent.PathStatus());
    EXPECT_NEAR(0, glm::length(agent.Corners().back() - Vec3(16, 1.5f, -5)), 0.2f);
}

TEST_F(NavYard, MovesFromOutsideAreClampedToTheSurface) {
    NavWalker agent(&mesh);
    ASSERT_TRUE(agent.Warp({0, 0, -2}));
    // The target lies behind the wall, whose near face is at z = -0.2, so the walker must stop
    // short of it.
    Vec3 after = agent.Follow({0, 0, 2});
    EXPECT_LT(after.z, -0.2f);
    // Thirty metres west would leave the floor, which ends at x = -10.
    after = agent.Move({-30, 0, 0});
    EXPECT_GT(after.x, -10.1f);
    EXPECT_NEAR(0, after.y, 0.2f);
    // A move that isn't a number leaves the position exactly as it was.
    agent.Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(after, agent.Position());
    // With no surface near, Warp fails and also takes the walker off the mesh.
    EXPECT_FALSE(agent.Warp({0, 50, 0}));
    EXPECT_FALSE(agent.OnMesh());
}

TEST_F(NavYard, AgentReplansWhenAnObstacleLandsOnItsWay) {
    NavWalker agent(&mesh);
    ASSERT_TRUE(agent.Warp({-8, 0, -5}));
    ASSERT_TRUE(agent.SetDestination({8, 0, -5}));
    // The straight way is 16 m. After the box lands on it, a single Advance must be enough to
    // notice the changed mesh and plan the longer way.
    EXPECT_LT(agent.RemainingDistance(), 16.5f);
    mesh.AddBoxObstacle({0, 0.5f, -5}, {1, 1, 4.5f}, 0);
    mesh.Update();
    agent.Advance(0.1f);
    EXPECT_GT(agent.RemainingDistance(), 17.0f);
}

TEST_F(NavYard, AgentKeepsItsWayWhenTheSurfaceIsBakedAgain) {
    NavWalker agent(&mesh);
    ASSERT_TRUE(agent.Warp({-8, 0, -5}));
    ASSERT_TRUE(agent.SetDestination({8, 0, 5}));
    for (int i = 0; i < 40; ++i) agent.Advance(0.1f);
    // The new surface numbers its polygons from the start again, so the old numbers name other places.
    NavGeometry geometry;
    geometry.AddBox({20, 0.2f, 20}, At({0, -0.1f, 0}));
    geometry.AddBox({12, 2, 0.4f}, At({0, 1, 0}));
    // This box was not in the first bake, and the roof is left out, so the second surface really
    // differs from the first.
    geometry.AddBox({2, 2, 2}, At({-8, 1, 8}));
    ASSERT_TRUE(mesh.Bake(geometry));
    Vec3 before = agent.Position();
    for (int i = 0; i < 400 && agent.RemainingDistance() > 0.01f; ++i) agent.Advance(0.1f);
    EXPECT_NEAR(0, glm::length(agent.Position() - Vec3(8, 0, 5)), 0.2f);
    // More than 5 m walked after the second bake shows that the agent was still on its way when
    // the surface changed.
    EXPECT_GT(glm::length(agent.Position() - before), 5.0f);
}

TEST(NavMesh, AgentRidesAMovingDeck) {
    NavMesh deck;
    NavGeometry geometry;
    geometry.AddBox({6, 0.2f, 12}, At({0, -0.1f, 0}));
    ASSERT_TRUE(deck.Bake(geometry));
    // The deck was baked around its own origin; the pose puts it into the world, and walkers and
    // queries use world positions.
    deck.SetPose({100, 2, 0}, Quat(1, 0, 0, 0));

    NavWalker agent(&deck);
    ASSERT_TRUE(agent.Warp({100, 2, -4}));
    ASSERT_TRUE(agent.SetDestination({100, 2, 4}));
    // Agent and goal keep their places on the deck, 4 m behind and ahead of its centre. Turned by
    // 90 degrees, its forward axis points along x, so they're now at 105 - 4 = 101 and 105 + 4 =
    // 109.
    deck.SetPose({105, 2, 0}, math::AngleAxis(90, math::kUp));
    EXPECT_NEAR(0, glm::length(agent.Position() - Vec3(101, 2, 0)), 0.1f);
    for (int i = 0; i < 200; ++i) agent.Advance(0.1f);
    EXPECT_NEAR(0, glm::length(agent.Position() - Vec3(109, 2, 0)), 0.1f);

    NavPath path;
    ASSERT_TRUE(deck.CalculatePath({109, 2, 0}, {101, 2, 0}, kAllNavAreas, path));
    EXPECT_NEAR(8, PathLength(path.corners), 0.1f);
}

TEST(NavMesh, BadGeometryBakesNothing) {
    NavMesh mesh;
    NavGeometry empty;
    EXPECT_FALSE(mesh.Bake(empty));
    NavGeometry broken;
    broken.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Index 7 points past the three vertices, so the bake must refuse the geometry.
    broken.indices = {0, 1, 7};
    broken.areas = {0};
    EXPECT_FALSE(mesh.Bake(broken));
    EXPECT_FALSE(mesh.Baked());
    // On a mesh that was never baked the queries return false and the status is Invalid, which
    // sets this apart from a Partial path.
    NavPath path;
    EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {1, 0, 1}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Invalid, path.status);
    NavWalker agent(&mesh);
    EXPECT_FALSE(agent.Warp({0, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
}

}  // namespace
}  // namespace mortwake
