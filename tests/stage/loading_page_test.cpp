#include "stage/loading_page.h"

#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "armoury/ui_scenes_control.h"
#include "battle/game_scene.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "stage/fighting_data_manager.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

/// The shipped game over a fresh save, with stage 1-1 set up as its stage button sets it up.
class LoadingPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::SetSaveFolder(folder.Path());
        Time::SetScale(1);
        PlayerDataSystem::Player();
        UIManager::Instance()->Init();
        FightingDataManager::Instance()->StageInit(*StageDataSystem::GetData(1));
    }
    float Bar() const { return page->loadBar->Value() * 100; }
    /// Steps until `done` holds, at most `frames` frames; the bar's values on the way, frame by frame.
    template <typename Done>
    std::vector<float> StepUntil(Done done, int frames = 2000) {
        std::vector<float> seen;
        for (int i = 0; i < frames && !done(); ++i) {
            world.Step(1.0f / 45);
            seen.push_back(Bar());
        }
        return seen;
    }

    testing::TempFolder folder;
    std::unique_ptr<Preferences> store = Preferences::Open(folder.Path());
    World world;
    LoadingPage* page = nullptr;
};

TEST_F(LoadingPageTest, IntoTheStageThroughTheEmptySceneAndBackToTheMenuOnceItsBackdropsExist) {
    page = UIManager::Instance()->ShowLoadingPage({});
    ASSERT_NE(nullptr, page);
    page->isLoadingAsset = true;  // left over from a battle before: it must not skip the stage scene's share
    page->UIToGame("Stage1", 1);
    std::vector<float> clear = StepUntil([&] { return world.SceneName() == "Clear"; });
    for (float value : clear) EXPECT_LT(value, 18);
    std::vector<float> stage = StepUntil([&] { return world.SceneName() == "Stage1"; });
    ASSERT_FALSE(stage.empty());
    EXPECT_GE(stage.back(), 20);
    EXPECT_LT(stage.back(), 47);
    // The level builder takes the bar from half-way and closes the page once the street stands.
    std::vector<float> built = StepUntil([&] { return !page->IsShown(); });
    ASSERT_FALSE(built.empty());
    EXPECT_GE(built.back(), 50);
    GameScene* scene = GameScene::Self();
    ASSERT_NE(nullptr, scene);
    StepUntil([&] { return scene->GameState() == GamePlayingState::Playing; }, 200);
    EXPECT_EQ(GamePlayingState::Playing, scene->GameState());

    int opened = 0;
    page = UIManager::Instance()->ShowLoadingPage({&page->Owner(), [&] { ++opened; }});
    page->BackToUI();
    StepUntil([&] { return world.SceneName() == "UI_Main"; });
    StepUntil([&] { return Bar() >= 95; });
    EXPECT_TRUE(page->IsShown());
    std::vector<float> last = StepUntil([&] { return !page->IsShown(); });
    EXPECT_NEAR(100, Bar(), 0.01f);
    EXPECT_EQ("100%", page->loadBarTxt->text);
    EXPECT_GE(last.size(), 90u);  // the last 5 % take 2 s
    EXPECT_NE(nullptr, UIScenesControl::Instance());
    EXPECT_EQ(1, opened);
}

TEST_F(LoadingPageTest, BackPressedWhileLoadingNeitherClosesThePageNorStopsTheMove) {
    // Back is pressed every few frames through both moves; a page closed under the load would leave the screen
    // black for good.
    UIManager* pages = UIManager::Instance();
    int frame = 0;
    auto pressingBack = [&](auto done) {
        return [&, done] {
            if (++frame % 7 == 0) pages->OnBack();
            return done();
        };
    };
    page = pages->ShowLoadingPage({});
    page->UIToGame("Stage1", 1);
    StepUntil(pressingBack([&] { return !page->IsShown(); }), 4000);
    EXPECT_EQ("Stage1", world.SceneName());
    GameScene* scene = GameScene::Self();
    ASSERT_NE(nullptr, scene);
    StepUntil([&] { return scene->GameState() == GamePlayingState::Playing; }, 200);
    EXPECT_EQ(GamePlayingState::Playing, scene->GameState());

    int opened = 0;
    page = pages->ShowLoadingPage({&page->Owner(), [&] { ++opened; }});
    page->BackToUI();
    StepUntil(pressingBack([&] { return opened > 0; }), 4000);
    EXPECT_EQ("UI_Main", world.SceneName());
    EXPECT_EQ(1, opened);
}

TEST_F(LoadingPageTest, AStageWithoutAPictureOfItsOwnShowsTheFirst) {
    page = UIManager::Instance()->ShowPage<LoadingPage>();
    ASSERT_NE(nullptr, page);
    ASSERT_FALSE(page->imgs.empty());
    auto config = std::make_shared<LoadingImgConfig>();
    config->id = -1;
    config->imgID = 1;
    page->configs.push_back(config);
    page->imgs.push_back(nullptr);
    page->SetBG(-1);
    EXPECT_EQ(page->imgs[0], page->loadingImg->sprite);
    page->SetBG(7);
    EXPECT_EQ(page->imgs[0], page->loadingImg->sprite);
    page->SetProgress(0.5f);
    EXPECT_NEAR(75, Bar(), 0.01f);
    EXPECT_EQ("75%", page->loadBarTxt->text);
}

}  // namespace
}  // namespace mortwake
