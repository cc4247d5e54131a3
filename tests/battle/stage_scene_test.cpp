#include <gtest/gtest.h>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_spawn_point.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_hide_points.h"
#include "enemies/spawn/wave_enemy_spawn.h"
#include "engine/core/fault.h"
#include "engine/nav/nav_link.h"
#include "engine/nav/navigation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "stage/fighting_data_manager.h"
#include "stage/process.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// A stage of the table, set up as the menu sets it up, with its scene loaded.
struct StageSceneBench {
    explicit StageSceneBench(int stageId) {
        fault::Reset();
        stage = StageDataSystem::GetData(stageId);
        FightingDataManager::Instance()->StageInit(*stage);
        std::vector<std::string> errors;
        loaded = Scenes::Load(stage->scenesStr, &errors);
        if (!errors.empty()) error = errors.front();
        scene = GameScene::Self();
    }
    /// Steps until the builder has started the battle, at most `seconds` of game time.
    void Play(float seconds) {
        for (float t = 0; t < seconds && scene->GameState() != GamePlayingState::Playing; t += 0.05f) world.Step(0.05f);
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
    World world;
    StageData* stage = nullptr;
    bool loaded = false;
    std::string error;
    GameScene* scene = nullptr;
};

TEST(StageScene, StageOneOneBuildsTheStreetItsWavePointsAndCoverThenStartsOnPathZero) {
    StageSceneBench bench(1);
    ASSERT_TRUE(bench.loaded);
    ASSERT_TRUE(bench.error.empty()) << bench.error;
    ASSERT_NE(nullptr, bench.scene);
    ASSERT_TRUE(bench.scene->playerSpawnPoint);
    EXPECT_EQ(3, bench.scene->rightPoints->ChildCount());
    EXPECT_EQ(Color::Hex(0xb99587), bench.world.FindComponent<Environment>()->fog.color);

    bench.Play(6);
    ASSERT_EQ(GamePlayingState::Playing, bench.scene->GameState());
    ASSERT_TRUE(bench.scene->player);
    Player& player = *bench.scene->player;
    EXPECT_NEAR(0, player.Owner().Position().y, 0.3f);  // on the street, half a metre below the record's point
    ASSERT_NE(nullptr, Process::Instance());
    EXPECT_EQ(bench.scene->playerSpawnPoint->paths[0].get(), player.movePath);

    // The street is the one building, batched under the builder; the surface was baked again over it.
    SceneObject* level = bench.world.Find("Level");
    ASSERT_NE(nullptr, level);
    EXPECT_NE(nullptr, level->Find("Street"));
    NavHit onPavement;
    EXPECT_TRUE(Navigation::FindNearest(Vec3(5.5f, 0, 30), 0.5f, kAllNavAreas, onPavement));
    auto* front = bench.world.Find("Front")->GetComponent<WaveEnemySpawn>();
    auto* street = bench.world.Find("Street")->GetComponent<WaveEnemySpawn>();
    ASSERT_NE(nullptr, front);
    ASSERT_NE(nullptr, street);
    EXPECT_EQ(2u, front->spawnInfo.size());
    EXPECT_EQ(street, front->spawnLink->linkedSpawn.TryGet());  // cleared, the front sends the street's in turn
    EXPECT_TRUE(street->spawnCollider->Owner().ActiveSelf());   // waits for the player half-way up the street
    EXPECT_FALSE(street->inSpawn);
    player.Owner().SetPosition(Vec3(0, 0, 22));  // the player reaches its box
    for (int i = 0; i < 4; ++i) bench.world.Step(0.05f);
    EXPECT_TRUE(street->inSpawn);
    EXPECT_EQ(4u, bench.world.FindComponent<EnemyHidePoints>()->scenePoints.size());
    EXPECT_EQ(0, fault::Count());
}

TEST(StageScene, StageOneTwoLinksItsStreetPointToThePointBehindAndJumpsTheWreck) {
    StageSceneBench bench(2);
    ASSERT_TRUE(bench.loaded);
    bench.Play(6);
    ASSERT_EQ(GamePlayingState::Playing, bench.scene->GameState());
    auto* street = bench.world.Find("Street")->GetComponent<WaveEnemySpawn>();
    auto* behind = bench.world.Find("Behind")->GetComponent<WaveEnemySpawn>();
    ASSERT_NE(nullptr, street);
    EXPECT_EQ(behind, street->spawnLink->linkedSpawn.TryGet());
    auto links = bench.world.FindComponents<NavLink>();
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(7, links[0]->area);
    EXPECT_EQ(0, fault::Count());
}

}  // namespace
}  // namespace mortwake
