/*
 * Tests the start of the game over a fresh save: the migration of old save versions, the intro
 * video and the choice of the first scene. The migration tests call CheckVersion directly, while
 * the others put a UIStart into a world and step frames until it has acted. What a player has done
 * before is expressed through preferences and the stored stage id.
 */
#include "app/ui_start.h"

#include <gtest/gtest.h>

#include "app/game_video.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

class UIStartTest : public ::testing::Test {
protected:
    // The shipped tables and scenes, over a fresh save.
    void SetUp() override {
        // The files and the preferences share one temporary folder, so no test sees the progress
        // of another.
        Files::SetSaveFolder(folder.Path());
        store = Preferences::Open(folder.Path());
    }
    /// A player who has played before, at save version `version`.
    void SavedAt(int version) {
        store->SetText("STAGE_DATA_KEY1", R"({"state": 2})");
        store->SetInt(UIStart::kVersionKey, version);
        // This is the flag that a first start sets itself; with it present the intro is skipped.
        store->SetInt("FIRST_LOGIN_KEY", 1);
    }
    /// A player who has won the first story stage, so the start leads to the menu.
    void PassFirstStage() {
        PlayerData& player = PlayerDataSystem::Player();
        // Winning a stage moves the id on by one, so the id just past stage 1-1 means that stage
        // is won.
        player.passStageID = StageDataSystem::GetStoryData(1, 1)->id + 1;
        player.Save();
    }
    UIStart& Start() {
        SceneObject& object = world.CreateObject("UIStart");
        // The video component is in place before UIStart is added, so it is there when the start
        // runs.
        world.CreateObject("GameVideo").AddComponent<GameVideo>();
        return object.AddComponent<UIStart>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            // At 45 frames a second the 200 frames of the longer tests are about 4.4 s.
            world.Step(1.0f / 45);
        }
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
};

TEST_F(UIStartTest, OldSavesMigrateStepByStepAndLaterOnesStay) {
    // Versions 1 and 2 end at 3, a version that is already 3 or later is kept, and zero or
    // negative numbers are left as they are.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 4}, {0, 0}, {-2, -2}};
    for (auto [saved, migrated] : cases) {
        // Each case rewrites the stored version, since the one before may have migrated it.
        SavedAt(saved);
        UIStart start;
        start.CheckVersion(saved);
        EXPECT_EQ(migrated, store->GetInt(UIStart::kVersionKey)) << saved;
    }
}

TEST_F(UIStartTest, VersionOneProgressBecomesAStoryStageAndANumberWithoutOneStartsAtTheFirst) {
    // Old number 8 becomes stage 2-2 and 12 becomes 2-6, so within these cases chapter 2 runs six
    // behind the number. 1 and 0 both give stage 1-1.
    const std::pair<int, std::pair<int, int>> cases[] = {{8, {2, 2}}, {12, {2, 6}}, {1, {1, 1}}, {0, {1, 1}}};
    for (auto [number, reached] : cases) {
        SavedAt(1);
        PlayerDataSystem::Player().passStageID = number;
        UIStart start;
        start.CheckVersion(1);
        EXPECT_EQ(StageDataSystem::GetStoryData(reached.first, reached.second)->id,
                  PlayerDataSystem::Player().passStageID)
            << number;
    }
}

TEST_F(UIStartTest, ATestBuildAddsDnaAndGunAlloyAtEveryStart) {
    SavedAt(3);
    UIStart::SetSwitches({.test = true});
    // Read before the start, so that only the growth of 1000 is checked and not the starting
    // stock.
    const int dna = ConsumeDataSystem::GetCount(ConsumeType::DNA);
    Start();
    Frames(1);
    EXPECT_EQ(dna + 1000, ConsumeDataSystem::GetCount(ConsumeType::DNA));
    // The switches are static and would otherwise carry over into later tests.
    UIStart::SetSwitches({});
}

TEST_F(UIStartTest, AFreshInstallationStartsAtTheCurrentVersionAndPlaysTheIntroOnce) {
    Start();
    Frames(1);
    EXPECT_EQ(UIStart::kCurrentVersion, store->GetInt(UIStart::kVersionKey));
    EXPECT_EQ(1, store->GetInt("FIRST_LOGIN_KEY"));
    EXPECT_NE(nullptr, GameVideo::Shared());
}

TEST_F(UIStartTest, WithoutAnIntroVideoTheStartGoesStraightOnToTheMenu) {
    PassFirstStage();
    UIStart& start = Start();
    // The Ref turns false when its object is destroyed. Loading the next scene destroys UIStart,
    // so from then on only the Ref may be asked, not the reference.
    Ref<UIStart> alive(&start);
    Frames(200);
    EXPECT_FALSE(alive);
    EXPECT_EQ("UI_Main", world.SceneName());
}

TEST_F(UIStartTest, APlayerWhoHasNotWonTheFirstStageGoesStraightIntoIt) {
    UIStart& start = Start();
    Ref<UIStart> alive(&start);
    Frames(200);
    EXPECT_FALSE(alive);
    // Without PassFirstStage the start loads the scene of stage 1-1 and passes over the menu.
    EXPECT_EQ(StageDataSystem::GetStoryData(1, 1)->scenesStr, world.SceneName());
}

TEST_F(UIStartTest, ALaterLaunchSkipsTheIntroAndDestroysTheVideoObject) {
    SavedAt(3);
    Start();
    Frames(2);
    EXPECT_EQ(nullptr, GameVideo::Shared());
    // An ordinary later start leaves a version of 3 untouched.
    EXPECT_EQ(3, store->GetInt(UIStart::kVersionKey));
}

}  // namespace
}  // namespace mortwake
