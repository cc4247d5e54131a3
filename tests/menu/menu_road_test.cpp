// The menu's road into a battle, played as a returning player plays it: the start opens the main page, its
// campaign button the chapter map on the stage to play next, and the stage panel's start the battle of that stage.
#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "battle/game_scene.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "driver/driver.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "menu/main/main_page.h"
#include "menu/map/map_page.h"
#include "menu/map/stage_child.h"
#include "stage/fighting_data_manager.h"
#include "support/temp_folder.h"

namespace mortwake::testing {
namespace {

constexpr const char* kCampaign = "(singleton) UIManager/Canvas/MainRoot/MainPage/Campaign";
constexpr const char* kStart = "(singleton) UIManager/Canvas/MainRoot/MapPage/Info/Begin/Start";

/// The local publisher's interstitial card stands over a menu page that opens; a player skips it.
void SkipAdvert(Driver& driver) {
    driver.Wait(3.5);
    std::string ignored;
    if (driver.GetWorld().Find("LocalAdvertCard")) driver.Tap("LocalAdvertCard/Skip", &ignored);
    driver.Wait(0.5);
}

/// Steps the game until `ready` holds, for at most `seconds`; answers whether it held.
template <typename Ready>
bool WaitFor(Driver& driver, double seconds, Ready ready) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (ready()) return true;
        driver.Wait(0.25);
    }
    return ready();
}

TEST(MenuRoadTest, TheMainPageAndTheMapLeadAReturningPlayerIntoTheNextStage) {
    TempFolder save;
    {
        // A player who has won stage 1-1.
        auto store = Preferences::Open(save.Path());
        StageDataSystem::PassToMission(2);
        ASSERT_TRUE(store->Save());
    }
    UIStart::SetSwitches({.skipIntro = true});
    Driver driver({.saveDir = save.Path(), .startGame = true});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    UIManager* pages = nullptr;
    ASSERT_TRUE(WaitFor(driver, 30, [&] {
        pages = UIManager::Instance();
        auto* main = pages ? pages->GetPage<MainPage>() : nullptr;
        return main && main->IsShown();
    })) << "the start opens the main page";
    SkipAdvert(driver);

    ASSERT_TRUE(driver.Tap(kCampaign, &error)) << error;
    MapPage* map = nullptr;
    ASSERT_TRUE(WaitFor(driver, 5, [&] {
        map = pages->GetPage<MapPage>();
        return map && map->IsShown() && pages->isClickBtn;
    }));
    SkipAdvert(driver);
    ASSERT_TRUE(map->curStageChild);
    EXPECT_EQ(2, map->curStageChild->stageData->id) << "the stage to play next is chosen";

    ASSERT_TRUE(driver.Tap(kStart, &error)) << error;
    ASSERT_TRUE(WaitFor(driver, 30, [&] { return driver.GetWorld().FindComponent<GameScene>() != nullptr; }))
        << "the stage's scene loads";
    EXPECT_EQ(2, FightingDataManager::Instance()->curStageData->id);
}

}  // namespace
}  // namespace mortwake::testing
