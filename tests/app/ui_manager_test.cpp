/*
 * Drives the page manager through pages written as small JSON files in a temporary folder, with
 * time and key presses fed in by hand. Pages without a Type go on a stack, Type 1 pages wait in a
 * queue whose head is on screen, and Type 2 system pages are kept apart from both. Going back from
 * a full-screen page runs through the black panel, which swaps the pages while the screen is dark.
 * The fixture prepares the files, the preferences and the manager before a test shows its first
 * page.
 */
#include "app/ui_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/black_panel.h"
#include "app/global_message.h"
#include "app/message_pop.h"
#include "app/ui_update_manager.h"
#include "data/stages/stage_data_system.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/fade_group.h"
#include "support/temp_folder.h"

namespace mortwake {

/// A full-screen page of the tests that counts its redraws.
class CardPage : public GamePage {
public:
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};
/// A second full-screen page.
class ShelfPage : public GamePage {};
/// A pop-up of the tests.
class NoticePop : public GamePage {};
/// A second pop-up.
class PromptPop : public GamePage {};

DESCRIBE(CardPage, GamePage);
DESCRIBE(ShelfPage, GamePage);
DESCRIBE(NoticePop, GamePage);
DESCRIBE(PromptPop, GamePage);

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ShowPage finds a page by its file name, while the key inside names the component it
        // gets. Each file starts inactive, so a page that is on screen was put there by the
        // manager.
        folder.Write("Resources/UI/UIPage/CardPage.json", R"({"active": false, "CardPage": {}})");
        folder.Write("Resources/UI/UIPage/ShelfPage.json", R"({"active": false, "ShelfPage": {}})");
        // Type 1 sends a page to the pop-up queue; CardPage and ShelfPage leave the Type out and
        // land on the stack.
        folder.Write("Resources/UI/UIPage/NoticePop.json", R"({"active": false, "NoticePop": {"Type": 1}})");
        folder.Write("Resources/UI/UIPage/PromptPop.json", R"({"active": false, "PromptPop": {"Type": 1}})");
        folder.Write("Resources/UI/UIPage/MessagePop.json", R"({"active": false, "MessagePop": {"Type": 2}})");
        // Half a second each way is five frames of 0.1 s, so a test that steps six frames per fade
        // has one to spare.
        folder.Write("Resources/UI/UIPage/BlackPanel.json",
                     R"({"active": false, "FadeGroup": {}, "BlackPanel": {"Type": 2, "canvas": ".",
                         "fadeInTime": 0.5, "fadeOutTime": 0.5}})");
        // Kept before the base moves to the temporary folder, because ShippedTables needs the
        // earlier roots later on.
        shipped = Files::ResourceRoots();
        Files::SetResourceBase(folder.Path());
        store = Preferences::Open(folder.Path() / "save");
        pages = UIManager::Instance();
    }
    // With the default step ten frames make one second, which is how the frame counts in the fade
    // tests are to be read.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(seconds);
        }
    }
    // Press and release take a frame each, so 0.2 s pass and the key is up again before the next
    // call can press it anew.
    void PressEscape() {
        Input::BeginFrame();
        Input::InjectKey(Key::Escape, true);
        world.Step(0.1f);
        Input::BeginFrame();
        Input::InjectKey(Key::Escape, false);
        world.Step(0.1f);
    }
    /// The shipped tables beside the test pages, for shortcuts that read progress.
    void ShippedTables() {
        // The first root that holds a DataConfig folder wins and the rest are not looked at.
        for (const auto& root : shipped) {
            if (!std::filesystem::exists(root / "DataConfig")) continue;
            std::filesystem::copy(root / "DataConfig", folder.Path() / "Resources" / "DataConfig",
                                  std::filesystem::copy_options::recursive);
            return;
        }
        // FAIL returns from the function it stands in, which is why this helper has to be void.
        FAIL() << "no shipped tables";
    }
    // With false the lookup makes nothing: a page that was never shown comes back as null.
    BlackPanel* Panel() { return pages->GetPage<BlackPanel>(false); }

    // Members are destroyed from the last to the first, so the world goes before the store, and
    // the folder with the files outlives both.
    testing::TempFolder folder;
    std::vector<std::filesystem::path> shipped;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
};

TEST_F(UIManagerTest, AFullScreenPageShownTwiceIsPushedOnceAndOnlyRedraws) {
    CardPage* card = pages->ShowPage<CardPage>();
    ASSERT_NE(nullptr, card);
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ("CardPage", card->Owner().Name());
    EXPECT_EQ(card, pages->ShowPage<CardPage>());
    EXPECT_EQ(1, pages->StackSize());
    // The first show does not count as a redraw; the one refresh comes from the second ShowPage.
    EXPECT_EQ(1, card->refreshes);
    EXPECT_EQ(card, pages->CurrentPage());
    // A shown page holds one handler on the bus, and showing it again must not register a second.
    EXPECT_EQ(1, Bus()->HandlerCount());
}

TEST_F(UIManagerTest, ASecondPopupWaitsHiddenUntilTheFirstCloses) {
    NoticePop* first = pages->ShowPage<NoticePop>();
    PromptPop* second = pages->ShowPage<PromptPop>();
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(second->IsShown());
    // The queue counts the pop-up on screen as well as the one that waits behind it.
    EXPECT_EQ(2, pages->QueueSize());

    // Closing the one that waits still removes the head: the one on screen.
    first->Close();
    EXPECT_EQ(second, pages->WindowHead());
    // OpenLastPage shows whatever now heads the queue, here the second pop-up.
    pages->OpenLastPage();
    EXPECT_TRUE(second->IsShown());
}

TEST_F(UIManagerTest, SystemPopupsGetASecondCopyWhileTheFirstIsOnScreen) {
    GamePage* first = pages->ShowPage("MessagePop", true);
    GamePage* second = pages->ShowPage("MessagePop", true);
    // The first copy is still up, so the manager has to make another object for the same page
    // name.
    EXPECT_NE(first, second);
    first->Close();
    second->Close();
    // Once both are closed the earliest copy is used again. Closed copies stay in the list, so its
    // size remains 2 and does not grow to 3.
    EXPECT_EQ(first, pages->ShowPage("MessagePop", true));
    EXPECT_EQ(2u, pages->SystemPopups().size());
}

TEST_F(UIManagerTest, EscapeGoesBackOnlyWhileAllowed) {
    pages->ShowPage<CardPage>();
    NoticePop* pop = pages->ShowPage<NoticePop>();
    // While this flag is off the key press is swallowed and the pop-up stays up.
    pages->isCanBack = false;
    PressEscape();
    EXPECT_TRUE(pop->IsShown());

    pages->isCanBack = true;
    PressEscape();
    EXPECT_FALSE(pop->IsShown());
    // Going back takes the pop-up out of the queue as well as off the screen.
    EXPECT_EQ(0, pages->QueueSize());
}

TEST_F(UIManagerTest, BackOnAFullScreenPageFadesToBlackThenBringsUpThePageBelow) {
    CardPage* card = pages->ShowPage<CardPage>();
    ShelfPage* shelf = pages->ShowPage<ShelfPage>();
    Frames(10);
    card->Hide();  // a page below is hidden while the one above shows
    shelf->OnBack();
    // The page is not swapped at once: it stays up until the panel is fully black.
    EXPECT_TRUE(shelf->IsShown());
    // 0.6 s covers the 0.5 s fade to black, at whose end the upper page leaves and the card
    // returns.
    Frames(6);
    EXPECT_FALSE(shelf->IsShown());
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(card, pages->CurrentPage());
    // Another 0.6 s covers the fade out, after which the panel closes itself.
    Frames(6);
    EXPECT_EQ(BlackPanel::kClosed, Panel()->PanelState());
    EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(UIManagerTest, BackOverAShownPageStillFadesOut) {
    CardPage* card = pages->ShowPage<CardPage>();
    ShelfPage* shelf = pages->ShowPage<ShelfPage>();
    Frames(10);
    shelf->OnBack();  // the card never hid, so showing it again only redraws it
    Frames(6);
    EXPECT_TRUE(card->IsShown());
    Frames(6);
    // Twelve frames are 1.2 s against 1.0 s for both fades, so the panel must be clear and hidden
    // by now.
    EXPECT_EQ(0, Panel()->Alpha());
    EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(UIManagerTest, AStayIsBlackForItsTimeThenFadesOutAndCloses) {
    pages->ShowBlackPanelStay("", 2);
    BlackPanel* panel = pages->GetPage<BlackPanel>(false);
    // The stay of 2 s runs from the call: at 1.9 s the panel is still fully black, at 2.2 s it is
    // fading, and at 2.7 s the 0.5 s fade out is over.
    Frames(19);
    EXPECT_EQ(1, panel->Alpha());
    Frames(3);
    EXPECT_EQ(BlackPanel::kFadingOut, panel->PanelState());
    EXPECT_LT(panel->Alpha(), 1);
    Frames(5);
    EXPECT_EQ(BlackPanel::kClosed, panel->PanelState());
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(UIManagerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
    int black = 0;
    SceneObject& owner = world.CreateObject("Owner");
    // The component serves as the owner that a callback is bound to; its own behaviour plays no
    // part.
    auto& counter = owner.AddComponent<UIUpdateBase>();
    pages->ShowBlackPanel(true, "", {&counter, [&black] { ++black; }}, 0);
    Time::SetScale(0);
    Frames(6);
    // With the game's scale at 0 the 0.6 s count only as real time, and the callback fires once,
    // not on each black frame.
    EXPECT_EQ(1, black);
    // The scale is global state, so it is put back for the tests that follow.
    Time::SetScale(1);
}

TEST_F(UIManagerTest, MessagesQueueAndEachKeepsItsOwnConfirmAction) {
    std::vector<int> confirmed;
    SceneObject& owner = world.CreateObject("Owner");
    auto& anchor = owner.AddComponent<UIUpdateBase>();
    pages->ShowMessagePop("FIRST", {&anchor, [&] { confirmed.push_back(1); }});
    pages->ShowMessagePop("SECOND", {&anchor, [&] { confirmed.push_back(2); }});
    MessagePop* pop = pages->GetPage<MessagePop>(false);
    EXPECT_EQ("FIRST", pop->showStr);
    // Waiting leaves out the message on screen, so two messages give 1.
    EXPECT_EQ(1, pop->Waiting());

    pop->ConfirmClick();
    // Confirming runs the action of the message shown and then loads the next into the same
    // pop-up, which therefore stays open until the last one.
    EXPECT_EQ(std::vector<int>{1}, confirmed);
    EXPECT_EQ("SECOND", pop->showStr);
    EXPECT_TRUE(pop->IsShown());
    pop->ConfirmClick();
    EXPECT_EQ((std::vector<int>{1, 2}), confirmed);
    EXPECT_FALSE(pop->IsShown());
}

TEST_F(UIManagerTest, JumpingToALockedOrEmptyTargetLeavesTheCurrentPageUp) {
    ShippedTables();
    // Progress stands at stage 5 of chapter 1, where the talent page is still locked.
    StageDataSystem::PassToMission(StageDataSystem::GetStoryData(1, 5)->id);
    CardPage* card = pages->ShowPage<CardPage>();
    // The same card serves all four targets, so one jump that hid it would show in the checks that
    // follow.
    for (GoToPageType target :
         {GoToPageType::TalentPage, GoToPageType::WatchVideo, GoToPageType::WatchVideo2, GoToPageType::NUM}) {
        pages->JumpPage(target);
        EXPECT_TRUE(card->IsShown()) << static_cast<int>(target);
    }
}

TEST_F(UIManagerTest, TalentsOpenOnlyOnceTheFirstChapterIsPassed) {
    ShippedTables();
    // The manager goes by the file name, so a ShelfPage stored under this name is enough to act as
    // the talent page.
    folder.Write("Resources/UI/UIPage/TalentPage.json", R"({"active": false, "ShelfPage": {}})");
    StageDataSystem::PassToMission(StageDataSystem::GetStoryData(1, 10)->id);
    CardPage* card = pages->ShowPage<CardPage>();
    pages->JumpPage(GoToPageType::TalentPage);
    EXPECT_TRUE(card->IsShown());
    // A refused jump does not even create the page.
    EXPECT_EQ(nullptr, pages->GetPage("TalentPage", false));

    StageDataSystem::PassToMission(StageDataSystem::GetStoryData(2, 1)->id);
    pages->JumpPage(GoToPageType::TalentPage);
    // A jump that succeeds hides the full-screen page it leaves.
    EXPECT_FALSE(card->IsShown());
    GamePage* talents = pages->GetPage("TalentPage", false);
    ASSERT_NE(nullptr, talents);
    EXPECT_TRUE(talents->IsShown());
}

TEST_F(UIManagerTest, AHiddenPageLeavesTheFrameDriverTheClockAndTheBus) {
    CardPage* card = pages->ShowPage<CardPage>();
    // Taken while the card is shown, so the drop of one below is the card's own hook.
    const int hooks = UIUpdateManager::Instance()->Count();
    card->Hide();
    EXPECT_EQ(hooks - 1, UIUpdateManager::Instance()->Count());
    EXPECT_EQ(0, Bus()->HandlerCount());
    // Hiding is not going back: the page gives up its hooks but keeps its place on the stack.
    EXPECT_EQ(1, pages->StackSize());
    EXPECT_EQ(card, pages->CurrentPage());
}

}  // namespace
}  // namespace mortwake
