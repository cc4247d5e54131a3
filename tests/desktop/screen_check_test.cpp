// The check that a sequence of pages leaves the player a screen to look at.
#include "driver/screen_check.h"

#include <gtest/gtest.h>

#include "app/ui_manager.h"
#include "app/ui_start.h"
#include "data/stages/stage_data_system.h"
#include "driver/driver.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "menu/main/main_page.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

// Lays out a bare page of plain images, so that each rule of the check can be tried without
// starting the game.
class ScreenCheckOfWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        world.Get<UiSystem>().SetScreenSize(Vec2i(1280, 720));
        page = &world.CreateObject("Page");
        page->AddComponent<Canvas>();
        page->AddComponent<Placement>();
    }
    // The image is stretched over its parent, the page by default, so it covers the whole screen
    // unless the test pins it smaller.
    SceneObject& Image(const char* name, Color color, SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent ? parent : page);
        object.AddComponent<Placement>().Stretch();
        object.AddComponent<UiImage>().color = color;
        return object;
    }
    std::string Problem() {
        world.Step(0.02f);  // lays the page out
        return ScreenCheck::Problem(world);
    }
    World world;
    SceneObject* page = nullptr;
};

TEST_F(ScreenCheckOfWidgets, AScreenIsEmptyUntilSomethingVisibleCoversPartOfIt) {
    // At this point the page has only a canvas and a placement, with nothing to draw.
    EXPECT_NE(Problem().find("empty"), std::string::npos);
    // A black backdrop, or a picture faded out, shows nothing.
    Image("Backdrop", Color(0, 0, 0, 1));
    SceneObject& faded = Image("Faded", Color::White());
    // The image itself stays white and full size; only the group's alpha hides it, so the check
    // must take fading into account.
    faded.AddComponent<FadeGroup>().alpha = 0;
    EXPECT_NE(Problem().find("empty"), std::string::npos);
    // A stray speck is not a page.
    SceneObject& speck = Image("Speck", Color::White());
    // 20 by 20 is 400 of the 921600 pixels on a 1280 by 720 screen, under a twentieth of one
    // percent.
    speck.GetComponent<Placement>()->Pin({0.5f, 0.5f}, {20, 20}, {0, 0});
    EXPECT_NE(Problem().find("empty"), std::string::npos);
    // Nothing but the alpha changes here, so the fade alone made the difference between an empty
    // screen and a good one.
    faded.GetComponent<FadeGroup>()->alpha = 1;
    EXPECT_EQ(Problem(), "");
}

TEST(ScreenCheckOfTheGame, TheBlackPanelAndAMenuWithNoPageShownFail) {
    testing::TempFolder save;
    {
        // The store lives only in this block, so progress is saved and the store closed before the
        // driver opens the same folder.
        auto store = Preferences::Open(save.Path());
        StageDataSystem::PassToMission(2);
        ASSERT_TRUE(store->Save());
    }
    // Set before the driver starts the game, so that the start-up already sees it.
    UIStart::SetSwitches({.skipIntro = true});
    Driver driver({.saveDir = save.Path(), .startGame = true});
    std::string error;
    ASSERT_TRUE(driver.Start(&error)) << error;
    MainPage* main = nullptr;
    // Waits at most 1350 frames and stops as soon as the main page shows, so a start that hangs
    // fails below and does not loop forever.
    for (int frame = 0; frame < 45 * 30 && !(main && main->IsShown()); ++frame) {
        driver.Step();
        // The manager may not exist during the first frames, so both it and the page are looked up
        // again after each step.
        main = UIManager::Instance() ? UIManager::Instance()->GetPage<MainPage>() : nullptr;
    }
    ASSERT_TRUE(main && main->IsShown());
    driver.Wait(1);
    World& world = driver.GetWorld();
    EXPECT_EQ(ScreenCheck::Problem(world), "");

    UIManager::Instance()->ShowBlackPanelStay("LOADING", 2);
    // Half a second in, the panel asked to stay for 2 is still up; after 3 more it must have gone.
    driver.Wait(0.5);
    EXPECT_NE(ScreenCheck::Problem(world).find("black"), std::string::npos);
    driver.Wait(3);
    EXPECT_EQ(ScreenCheck::Problem(world), "");

    // The publisher's advert, drawn beside the pages, counts as a screen until it is skipped.
    driver.Wait(3);
    // The card is optional: its absence is no failure, but if it is there the tap must work, since
    // a card left up would count as a screen below.
    if (driver.Expect("LocalAdvertCard/Skip", &error)) {
        ASSERT_TRUE(driver.Tap("LocalAdvertCard/Skip", &error)) << error;
    }
    driver.Wait(0.5);
    main->Hide();
    // One step runs after hiding the page. The exact message matters: the top bar that remains
    // must not pass for a page, nor the screen be reported as black.
    driver.Step();
    EXPECT_EQ(ScreenCheck::Problem(world), "the screen is empty: no page shows but the top bar");
}

}  // namespace
}  // namespace mortwake
