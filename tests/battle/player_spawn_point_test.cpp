/*
 * Writes level records in code, has BattleStage build a scene from each, and checks what the
 * PlayerSpawnPoint makes of them: child objects for the points, answers about the chosen path,
 * fog, and the record it gives back. DoChangePlayerPoint chooses a path by the index stored in it.
 * After that, an argument of -1 asks about the chosen path, while 0 and up are places in the list.
 * The points exist only once the stage has stepped, so the tests that look at them step it first.
 */
#include "battle/player_spawn_point.h"

#include <gtest/gtest.h>

#include "battle/player.h"
#include "battle_stage.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"

namespace mortwake {
namespace {

using testing::BattleStage;
using testing::MakePath;

// The root stands at (1, 0, 1), yet the points come back exactly as written, so a path's positions
// are in world space and not relative to the root.
TEST(PlayerSpawnPoint, MakesAPointForEachStationAndAnswersTheQueriesByPathKind) {
    LevelInfoAsset level;
    auto& asset = level.playerSpawnPoint;
    asset.root.position = {1, 0, 1};
    auto walk = MakePath(4, {0, 0, 2}, {0, 0, 9});
    auto startOnly = MakePath(5, {3, 0, 0}, {9, 9, 9});
    // The end at (9, 9, 9) is a decoy: such a path makes no end point, and questions about its end
    // or camera are answered with its start.
    startOnly->onlyStart = true;
    auto sniper = MakePath(6, {4, 0, 0}, {4, 0, 5});
    sniper->snipeMode = true;
    sniper->camerAnchor.position = {4, 2, 4};
    auto follow = MakePath(7, {5, 0, 0}, {5, 0, 5});
    follow->snipeMode = true;
    follow->followPlayer = true;
    auto twin = MakePath(4, {8, 0, 8}, {8, 0, 9});
    asset.paths = {walk, startOnly, sniper, follow, twin};
    BattleStage stage(level);
    stage.Step(3);
    PlayerSpawnPoint& point = *stage.scene->playerSpawnPoint;
    SceneObject& self = point.Owner();
    EXPECT_EQ("PlayerSpawnPoint", self.Name());
    // Child names carry the place in the list, here 2, and not the path's own index, which is 6.
    EXPECT_NE(nullptr, self.Find("Point_2_Start"));
    EXPECT_NE(nullptr, self.Find("Camera_2"));
    EXPECT_EQ(nullptr, self.Find("Point_1_End"));
    EXPECT_EQ(nullptr, self.Find("Camera_0"));

    point.DoChangePlayerPoint(4);  // two paths share the index: the first is taken
    // Index 4 is found at place 0, and the place is what is kept.
    EXPECT_EQ(0, point.pathIndex);
    EXPECT_EQ(Vec3(0, 0, 9), point.GetEndPoint(-1).Position());
    // A walking path has no camera object, so its end point answers.
    EXPECT_EQ(Vec3(0, 0, 9), point.GetCameraPoint(-1).Position());
    EXPECT_EQ(GameMode::PlayerMode, point.GetFinalGameMode());
    point.DoChangePlayerPoint(5);
    EXPECT_EQ(Vec3(3, 0, 0), point.GetEndPoint(-1).Position());
    EXPECT_EQ(Vec3(3, 0, 0), point.GetCameraPoint(-1).Position());
    point.DoChangePlayerPoint(6);
    EXPECT_EQ(Vec3(4, 2, 4), point.GetCameraPoint(-1).Position());
    EXPECT_EQ(GameMode::SnipeMode, point.GetFinalGameMode());
    // Place 3 follows the player, so the player's own object is the camera point, even while place
    // 2 is the chosen path.
    EXPECT_EQ(&stage.scene->player->Owner(), &point.GetCameraPoint(3));
    EXPECT_EQ(Vec3(4, 0, 5), point.GetEndPoint(2).Position());
}

TEST(PlayerSpawnPoint, AnUnknownIndexAnswersAsWithoutPathsAndIndexZeroFallsBackToWalking) {
    LevelInfoAsset level;
    level.playerSpawnPoint.root.position = {2, 0, 2};
    level.playerSpawnPoint.paths = {MakePath(3, {0, 0, 5}, {0, 0, 6})};
    // The only path is for sniping, so the walking mode expected below can't have come from it.
    level.playerSpawnPoint.paths[0]->snipeMode = true;
    BattleStage stage(level);
    GameScene& scene = *stage.scene;
    PlayerSpawnPoint& point = *scene.playerSpawnPoint;

    EXPECT_FLOAT_EQ(0, scene.DoChangePlayerPoint(9));
    EXPECT_FALSE(point.ContainsPath());
    EXPECT_EQ(&point.Owner(), &point.GetEndPoint(-1));  // no list index of -1, ever
    EXPECT_EQ(&point.Owner(), &point.GetCameraPoint(-1));
    EXPECT_EQ(nullptr, point.GetPlayerMovePath());
    EXPECT_EQ(GameMode::PlayerMode, point.GetFinalGameMode());
    EXPECT_EQ(GameMode::None, scene.GetGameMode());  // only index 0 switches the mode

    // No path has index 0 either, but unlike 9 it still switches the scene to the walking mode.
    EXPECT_FLOAT_EQ(0, scene.DoChangePlayerPoint(0));
    EXPECT_EQ(GameMode::PlayerMode, scene.GetGameMode());
    // An index without a path is an ordinary answer and reports no fault.
    EXPECT_EQ(0, stage.NewFaults());
}

TEST(PlayerSpawnPoint, ALevelRecordAppliesOnlyItsFogColour) {
    LevelInfoAsset level;
    level.playerSpawnPoint.defineFog = true;
    level.playerSpawnPoint.fogColor = Color(0.2f, 0.3f, 0.4f);
    level.playerSpawnPoint.fogStart = 1;
    level.playerSpawnPoint.fogEnd = 2;
    const FogSettings before;
    {
        BattleStage stage(level);
        // The record's start of 1 and end of 2 are ignored: both stay at the defaults held in
        // `before`.
        EXPECT_EQ(Color(0.2f, 0.3f, 0.4f), stage.environment->fog.color);
        EXPECT_FLOAT_EQ(before.start, stage.environment->fog.start);
        EXPECT_FLOAT_EQ(before.end, stage.environment->fog.end);
    }
    // The colour is still in the record, so this shows that the flag decides and not the colour.
    level.playerSpawnPoint.defineFog = false;
    BattleStage plain(level);
    EXPECT_EQ(before.color, plain.environment->fog.color);
}

TEST(PlayerSpawnPoint, PointsWithinThreeMetresOfTheGroundMoveOntoItBeforeThePlayerIsPlaced) {
    LevelInfoAsset level;
    auto sniper = MakePath(0, {2, 1.5f, 2}, {30, 1, 30});
    sniper->snipeMode = true;
    sniper->camerAnchor.position = {2, 2.5f, 2};
    level.playerSpawnPoint.paths = {sniper};
    BattleStage stage(level);
    // The ground is added before the first step, as the points look for it during the steps that
    // follow.
    SceneObject& ground = stage.world.CreateObject("Ground");
    ground.AddComponent<NavSurface>();
    SceneObject& floor = ground.AddChild("Floor");
    // Half of the 0.2 m thickness above -0.1 puts the surface at height 0. The floor reaches 10 m
    // from the middle, so it lies under the start at (2, 2) but not under the end at (30, 30).
    floor.SetPosition({0, -0.1f, 0});
    floor.AddComponent<BoxCollider>().size = {20, 0.2f, 20};
    stage.Step(3);
    PlayerSpawnPoint& point = *stage.scene->playerSpawnPoint;
    EXPECT_NEAR(0, point.GetStartPoint(0).Position().y, 0.3f);
    EXPECT_NEAR(2, point.GetStartPoint(0).Position().x, 0.3f);
    EXPECT_EQ(Vec3(30, 1, 30), point.GetEndPoint(0).Position());      // no ground within reach
    EXPECT_EQ(Vec3(2, 2.5f, 2), point.GetCameraPoint(0).Position());  // cameras stay
    ASSERT_TRUE(stage.scene->player);
    // Equal to the moved start and not to the height of 1.5 in the record, so the points settle
    // before the player is placed.
    EXPECT_EQ(point.GetStartPoint(0).Position(), stage.scene->player->Owner().Position());
}

TEST(PlayerSpawnPoint, GivesBackItsRecord) {
    LevelInfoAsset level;
    level.playerSpawnPoint.forceWeapon2 = "Gun_AUG";
    level.playerSpawnPoint.root.position = {1, 2, 3};
    level.playerSpawnPoint.root.rotation = {0, 90, 0};
    level.playerSpawnPoint.paths = {MakePath(0, {0, 0, 5}, {0, 0, 6})};
    BattleStage stage(level);
    PlayerSpawnPointAssets back = stage.scene->playerSpawnPoint->GetAssets();
    EXPECT_EQ("Gun_AUG", back.forceWeapon2);
    EXPECT_NEAR(1, back.root.position.x, 1e-5f);
    // The angle passes through the object's rotation on its way back, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(90, back.root.rotation.y, 1e-3f);
    // The paths are shared pointers and the same one comes back, so a change to a returned path
    // also changes the spawn point's.
    EXPECT_EQ(stage.scene->playerSpawnPoint->paths[0], back.paths[0]);
}

}  // namespace
}  // namespace mortwake
