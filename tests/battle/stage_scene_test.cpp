#include <gtest/gtest.h>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_spawn_point.h"
#include "battle/time_speed_ctrl.h"
#include "battle/weapon_base.h"
#include "enemies/base_enemy.h"
#include "engine/core/fault.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/process.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

TEST(StageScene, TheOutskirtsComeUpFromTheirLevelRecordAndStartTheBattleOnPathZero) {
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    World world;
    fault::Reset();
    std::vector<std::string> errors;
    ASSERT_TRUE(Scenes::Load("Stage_Outskirts", &errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameScene* scene = GameScene::Self();
    ASSERT_NE(nullptr, scene);
    ASSERT_TRUE(scene->playerSpawnPoint);
    ASSERT_TRUE(scene->leftPoints && scene->rightPoints);
    EXPECT_EQ(3, scene->rightPoints->ChildCount());
    PlayerSpawnPoint& spawn = *scene->playerSpawnPoint;
    ASSERT_EQ(2u, spawn.paths.size());
    EXPECT_EQ(Color(0.62f, 0.58f, 0.52f), world.FindComponent<Environment>()->fog.color);

    for (int i = 0; i < 3; ++i) world.Step(0.05f);
    ASSERT_TRUE(scene->player);
    ASSERT_TRUE(scene->mainCamera);
    Player& player = *scene->player;
    EXPECT_NEAR(0, player.Owner().Position().y, 0.3f);  // put on the street, half a metre below the record's point
    EXPECT_NEAR(4, player.Owner().Position().z, 0.3f);
    ASSERT_TRUE(player.CurWeapon());
    EXPECT_EQ("Gun_AK47", player.CurWeapon()->Name());

    for (int i = 0; i < 50 && scene->GameState() != GamePlayingState::Playing; ++i) world.Step(0.05f);
    EXPECT_EQ(GamePlayingState::Playing, scene->GameState());
    EXPECT_TRUE(Process::Instance()->Activated());
    EXPECT_EQ(spawn.paths[0].get(), player.movePath);
    EXPECT_FLOAT_EQ(1.5f, scene->DoChangePlayerPoint(1));
    EXPECT_EQ(GameMode::SnipeMode, spawn.GetFinalGameMode());

    scene->gameMode = GameMode::SnipeMode;
    scene->OnEnemyDie(*world.CreateObject("Crow").AddComponent<BaseEnemy>().GetComponent<BaseEnemy>(), true);
    EXPECT_FLOAT_EQ(0.2f, Time::Scale());  // the scene's slow motion
    for (int i = 0; i < 200; ++i) world.Step(0.05f);
    EXPECT_FLOAT_EQ(1, Time::Scale());
    EXPECT_EQ(0, fault::Count());
}

}  // namespace
}  // namespace mortwake
