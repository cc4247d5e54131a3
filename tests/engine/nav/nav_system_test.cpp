/*
 * Runs navigation as the game does, through components on scene objects in a World. A test builds
 * a level from box colliders, steps the world so that surfaces, links, obstacles and agents take
 * effect, then reads the agent or asks Navigation. Changes to components mostly show after the
 * next Step, while a surface that has already been baked takes in new geometry when Bake is
 * called. The fixture also fails a test during which a fault was counted.
 */
#include "engine/nav/nav_system.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/describe.h"
#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace mortwake {
namespace {

constexpr float kFrame = 1.0f / 30;

/// A level like the yard of nav_mesh_test: a floor, a wall across it, and a roof that the level builds later.
class NavSystemTest : public testing::Test {
protected:
    NavSystemTest() { fault::Reset(); }
    // This body runs before the members are destroyed, so faults counted while the world is torn
    // down come too late for this check.
    ~NavSystemTest() override { EXPECT_EQ(0, fault::Count()); }

    // Positions are world positions even for a child object, and the size is the full extent of
    // the box.
    SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& object = parent.AddChild(name);
        object.SetPosition(position);
        object.AddComponent<BoxCollider>().size = size;
        return object;
    }

    // Only sets the objects up. The surface is baked in a later Step, so a test must step before
    // it asks for points or paths.
    void BuildLevel() {
        level.AddComponent<NavSurface>();
        AddBox(level, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
        AddBox(level, "Wall", {0, 1, 0}, {12, 2, 0.4f});
    }

    // The ends are objects of their own, so the link takes its places from them. The top is turned
    // by 90 degrees to give the crossing a rotation that can be told from the default.
    NavLink& AddClimb() {
        SceneObject& foot = world.CreateObject("ClimbFoot");
        foot.SetPosition({9.6f, 0, 5});
        SceneObject& top = world.CreateObject("ClimbTop");
        top.SetPosition({13.4f, 1.5f, 5});
        top.SetRotation(math::AngleAxis(90, math::kUp));
        NavLink& link = world.CreateObject("Climb").AddComponent<NavLink>();
        link.start = foot;
        link.end = top;
        link.area = 3;
        return link;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    // The world must be declared before the level: members are initialized in the order of
    // declaration, and the level is created in the world.
    World world;
    SceneObject& level = world.CreateObject("Level");
};

TEST_F(NavSystemTest, CharacterPathsRoundTheWallCrossesTheLinkAndArrives) {
    BuildLevel();
    NavLink& climb = AddClimb();
    // This step bakes the floor and wall alone, so the link's upper end has no roof to land on
    // yet.
    Step();
    // The roof arrives after the scene; baking again covers it.
    AddBox(level, "Roof", {16, 0.75f, 0}, {6, 1.5f, 20});
    ASSERT_TRUE(level.GetComponent<NavSurface>()->Bake());

    SceneObject& character = world.CreateObject("Character");
    character.SetPosition({0, 0, -5});
    NavAgent& agent = character.AddComponent<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({16, 1.5f, 5}));
    EXPECT_EQ(NavPathStatus::Complete, agent.PathStatus());
    ASSERT_GE(agent.Corners().size(), 4u);

    int frames = 0;
    while (!agent.OnLink() && frames++ < 300) Step();
    ASSERT_TRUE(agent.OnLink());
    NavLinkCrossing crossing = agent.CurrentLink();
    EXPECT_EQ(&climb, crossing.link);
    EXPECT_EQ(3, crossing.area);
    // The comparison is exact because the crossing reports the end object's own position and not
    // the nearest point of the surface, which could differ by a little.
    EXPECT_EQ(Vec3(13.4f, 1.5f, 5), crossing.endNodePosition);
    EXPECT_NEAR(90, math::ToEuler(crossing.endNodeRotation).y, 0.01f);

    // The game plays the climb, moving the character itself, and says when it is done.
    character.SetPosition(crossing.endNodePosition);
    // Frames passing don't end the crossing, even with the character already at the far end; only
    // CompleteLink does.
    Step(5);
    EXPECT_TRUE(agent.OnLink());
    agent.CompleteLink();
    while (agent.RemainingDistance() > 0.01f && frames++ < 600) Step();
    EXPECT_NEAR(0, glm::length(character.Position() - Vec3(16, 1.5f, 5)), 0.3f);
}

TEST_F(NavSystemTest, AgentFollowingRootMotionStaysOnTheSurface) {
    BuildLevel();
    Step();
    SceneObject& character = world.CreateObject("Character");
    character.SetPosition({0, 0, -2});
    NavAgent& agent = character.AddComponent<NavAgent>();
    // With this off, the test moves the character, as an animation would, and the agent only
    // corrects the result.
    agent.drivesTransform = false;
    Step();
    // This jumps through the wall in one frame. The agent must follow along the surface and bring
    // the character back to the near side, short of z = -0.2.
    character.SetPosition({0, 0, 2});
    Step();
    EXPECT_LT(character.Position().z, -0.2f);
    agent.Move({-30, 0, 0});
    EXPECT_GT(character.Position().x, -10.1f);

    // A pose that is not a number is undone.
    Vec3 before = character.Position();
    character.SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Step();
    EXPECT_EQ(before, character.Position());
}

TEST_F(NavSystemTest, QueriesUseAreaMasksAndReportCompleteness) {
    BuildLevel();
    AddBox(level, "Roof", {16, 0.75f, 0}, {6, 1.5f, 20});
    NavLink& climb = AddClimb();
    Step(2);
    NavPath path;
    // Mask 1 allows only area 0, the floor and roof, so the climb of area 3 is closed. Adding bit
    // 3 opens it and the path is complete.
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -5}, {16, 1.5f, 5}, 1, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -5}, {16, 1.5f, 5}, 1 | (1 << 3), path));
    EXPECT_EQ(NavPathStatus::Complete, path.status);
    EXPECT_GE(path.corners.size(), 4u);

    // The link's field is a plain value, so the mesh learns of the change in the next Step.
    climb.activated = false;
    Step();
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -5}, {16, 1.5f, 5}, kAllNavAreas, path));
    EXPECT_EQ(NavPathStatus::Partial, path.status);

    NavHit hit;
    EXPECT_TRUE(Navigation::FindNearest({2, 2.5f, -5}, 3, 1, hit));
    EXPECT_FALSE(Navigation::FindNearest({2, 2.5f, -5}, 1, 1, hit));
    // A start 200 m away from the surface makes the call fail, unlike an unreachable goal, which
    // gives a Partial path.
    EXPECT_FALSE(Navigation::CalculatePath({200, 0, 0}, {0, 0, 0}, 1, path));
}

TEST_F(NavSystemTest, OilDrumCarvesWhereItStandsAndFollowsWhenPushed) {
    BuildLevel();
    SceneObject& drum = world.CreateObject("Drum");
    drum.SetPosition({-5, 0, -5});
    NavObstacle& obstacle = drum.AddComponent<NavObstacle>();
    obstacle.radius = 0.4f;
    Step(2);
    NavHit hit;
    EXPECT_FALSE(Navigation::FindNearest({-5, 0, -5}, 0.2f, kAllNavAreas, hit));
    // One Step must do both halves of the move: open the old spot again and carve the new one.
    // Checking only the new spot would miss a hole left behind.
    drum.SetPosition({5, 0, -5});
    Step();
    EXPECT_TRUE(Navigation::FindNearest({-5, 0, -5}, 0.2f, kAllNavAreas, hit));
    EXPECT_FALSE(Navigation::FindNearest({5, 0, -5}, 0.2f, kAllNavAreas, hit));
    // Disabling the component gives the ground back as well, though the drum object stays.
    obstacle.SetEnabled(false);
    Step();
    EXPECT_TRUE(Navigation::FindNearest({5, 0, -5}, 0.2f, kAllNavAreas, hit));
}

TEST_F(NavSystemTest, AgentWalksTheDeckOfAMovingContainer) {
    BuildLevel();
    SceneObject& container = world.CreateObject("Container");
    container.SetPosition({40, 2, 0});
    container.AddComponent<NavSurface>();
    AddBox(container, "Deck", {40, 1.9f, 0}, {6, 0.2f, 12});
    SceneObject& guard = container.AddChild("Guard");
    guard.SetPosition({40, 2, -4});
    NavAgent& agent = guard.AddComponent<NavAgent>();
    Step();
    // The goal is given once, in world space, while the deck is at rest. It then has to travel
    // with the deck: 120 steps of 0.05 m carry it from x = 40 to 46.
    ASSERT_TRUE(agent.SetDestination({40, 2, 4}));
    // There are two surfaces in the world, and the agent must pick the one it stands on and not
    // the level's.
    EXPECT_EQ(container.GetComponent<NavSurface>(), agent.Surface());
    for (int i = 0; i < 120; ++i) {
        container.SetPosition(container.Position() + Vec3(0.05f, 0, 0));
        Step();
    }
    // Six metres of deck travel and eight of walking along it.
    EXPECT_NEAR(0, glm::length(guard.Position() - Vec3(46, 2, 4)), 0.2f);
}

TEST_F(NavSystemTest, DesignersWriteSurfacesAgentsAndLinksInData) {
    level.SetActive(false);
    auto& surface = level.AddComponent<NavSurface>();
    auto& agent = level.AddComponent<NavAgent>();
    auto& link = level.AddComponent<NavLink>();
    struct Case {
        Component* component;
        const char* json;
    };
    // Mask 513 is 1 + 512, areas 0 and 9. The nested settings object is read into the surface's
    // own settings struct.
    for (const Case& c : {Case{&surface, R"({"settings": {"agentRadius": 0.3, "tileCells": 32}, "bakeMeshes": true})"},
                          Case{&agent, R"({"speed": 2, "areaMask": 513, "drivesTransform": false})"},
                          Case{&link, R"({"area": 5, "bidirectional": false, "activated": false})"}}) {
        ReadContext context;
        // The type is looked up from the object itself, so one loop can fill three different
        // components through a Component pointer. The parsed text is dereferenced unchecked, so
        // each literal has to be valid JSON.
        ASSERT_TRUE(Describe::ReadFields(*Types::OfObject(*c.component), c.component, *Json::Parse(c.json), context))
            << c.json;
    }
    EXPECT_EQ(0.3f, surface.settings.agentRadius);
    EXPECT_EQ(32, surface.settings.tileCells);
    EXPECT_TRUE(surface.bakeMeshes);
    EXPECT_EQ(513u, agent.areaMask);
    EXPECT_FALSE(agent.drivesTransform);
    EXPECT_EQ(5, link.area);
    EXPECT_FALSE(link.bidirectional);
    EXPECT_FALSE(link.activated);
}

TEST_F(NavSystemTest, SurfaceBakesMeshCollidersAndOnRequestDrawnMeshes) {
    NavSurface& surface = level.AddComponent<NavSurface>();
    auto quad = std::make_shared<Mesh>();
    // Clockwise seen from above: the floor's front faces up.
    quad->positions = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    level.AddChild("Floor").AddComponent<MeshCollider>().mesh = quad;
    SceneObject& pavement = level.AddChild("Pavement");
    pavement.SetPosition({30, 0, 0});
    // The pavement is drawn but has no collider, so the first bake leaves it out. It lies well
    // away from the floor, which ends at x = 10, so a hit there can't come from the floor.
    pavement.AddComponent<MeshRenderer>().mesh = Mesh::Plane({10, 10});
    Step();
    NavHit hit;
    EXPECT_TRUE(Navigation::FindNearest({5, 0, 5}, 0.5f, kAllNavAreas, hit));
    EXPECT_FALSE(Navigation::FindNearest({30, 0, 0}, 0.5f, kAllNavAreas, hit));

    // Setting the flag alone doesn't touch the baked surface; the Bake after it takes the drawn
    // mesh in.
    surface.bakeMeshes = true;
    ASSERT_TRUE(surface.Bake());
    EXPECT_TRUE(Navigation::FindNearest({30, 0, 0}, 0.5f, kAllNavAreas, hit));
}

}  // namespace
}  // namespace mortwake
