/*
 * Drives the main menu page inside a simulated menu that MenuWorld builds for a given next stage.
 * The tests show the page, call its button handlers, let simulated time run, then read back pages,
 * labels and item counts. Much of the page's work happens while it is being shown, such as paying
 * rewards, moving the tutorial on or pushing an offer, so those tests prepare the shared managers
 * before ShowPage and compare counts afterwards.
 */
#include "menu/main/main_page.h"

#include <gtest/gtest.h>

#include "app/global_message.h"
#include "app/top_bar.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/recommand_gift_config_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "menu/main/main_recommand_gift.h"
#include "menu/menu_world.h"
#include "menu/modes/sniper_activity.h"
#include "menu/store/recommend_gift_pop.h"
#include "menu/store/store_page.h"
#include "menu/store/user_score.h"
#include "sdk/manager/sdk_manager.h"
#include "stage/fighting_data_manager.h"

namespace mortwake::testing {
namespace {

/// What the main page shows for a player whose next story stage is `nextStage`.
struct Progress {
    int nextStage;
    const char* chapter;
    // One flag stands for talents, gear and the boss challenge because all three change at the end
    // of chapter 1: true expects both locks up and the boss button hidden, false the reverse.
    bool tasks, achievements, gated;
};

// Checks the page for one player. A failed ASSERT_NE returns from this helper alone, so a caller
// should not go on to use the page after it.
void ExpectProgressShown(const Progress& test) {
    MenuWorld menu(test.nextStage);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(test.chapter, main->chapterTxt->key);
    EXPECT_EQ("Stage_" + std::to_string(test.nextStage), main->stageTxt->key);
    EXPECT_EQ(test.tasks, main->taskBtn->ActiveSelf()) << "daily tasks after stage 5";
    EXPECT_EQ(test.achievements, main->achieveBtn->ActiveSelf()) << "achievements after stage 7";
    EXPECT_EQ(test.gated, main->lock_talent->ActiveSelf()) << "talents and gear after chapter 1";
    EXPECT_EQ(test.gated, main->lock_equip->ActiveSelf());
    EXPECT_EQ(!test.gated, main->bossChallengeBtn->ActiveSelf()) << "the boss challenge after chapter 1";
    // Both totals are worked out at run time, so the check follows the gift configuration instead
    // of a fixed number. It compares counts and does not tell which tile stands for which pack.
    int offered = 0, shown = 0;
    for (const auto& row : RecommandGiftConfigSystem::RecommendGiftConfigs()) offered += row->CheckIsActive() ? 1 : 0;
    for (const auto& tile : main->gifts) shown += tile->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(offered, shown) << "a tile for every pack recommended at this point of the story";
}

TEST(MainPageTest, AtTheStartOfTheStoryOnlyTheFirstAreasAreOpen) {
    ExpectProgressShown({3, "Chapter_Num1", false, false, true});
}

TEST(MainPageTest, DailyTasksOpenAfterStageFive) {
    // Next stage 7 means stage 6 was the last one passed: beyond stage 5, so tasks are open, but
    // stage 7 is still to be played, so achievements stay hidden.
    ExpectProgressShown({7, "Chapter_Num1", true, false, true});
}

TEST(MainPageTest, InChapterTwoEveryAreaIsOpen) {
    // Chapter 1 ends with stage 10, so next stage 13 is the third of chapter 2 and past all three
    // thresholds.
    ExpectProgressShown({13, "Chapter_Num2", true, true, false});
}

TEST(MainPageTest, ButtonsToPagesNotInYetLeaveTheMainPageUp) {
    MenuWorld menu(13);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    // Handlers listed here run one after another on the same page, so each has to leave it shown
    // for the next.
    for (auto open : {&MainPage::OpenTask}) {
        (main->*open)();
        menu.Seconds(1.5f);
        EXPECT_TRUE(main->IsShown());
    }
    main->MapBtnClick();
    menu.Seconds(1.5f);
    EXPECT_FALSE(main->IsShown()) << "the map is in: the main page fades to it";
}

TEST(MainPageTest, ThePetButtonHidesTheMainPageForThePetPage) {
    MenuWorld menu(1);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    main->OpenDog();
    menu.Seconds(0.5f);
    EXPECT_FALSE(main->IsShown());
    GamePage* pets = menu.pages->GetPage("PetPage", false);
    ASSERT_NE(nullptr, pets);
    EXPECT_TRUE(pets->IsShown());
}

TEST(MainPageTest, TheStoreButtonOpensTheStoreOnItsFeaturedTabAndForgetsTheWantedDebris) {
    MenuWorld menu(13);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    // Opening the store on the coin tab and leaving it first gives the page another tab to
    // remember. Without this, the Recommend check below could pass on a freshly made store that
    // ShopClick never switched.
    menu.pages->ShowStore(static_cast<int>(StorePageType::Coin));
    menu.pages->GetPage<StorePage>()->OnBack();
    menu.Seconds(1);
    // A leftover id other than 0, so the final check proves that ShopClick clears it.
    DataManager::Instance()->storeDebrisID = 16003;
    main->ShopClick();
    menu.Seconds(1);
    auto* store = menu.pages->GetPage<StorePage>();
    ASSERT_TRUE(store && store->IsShown());
    EXPECT_FALSE(main->IsShown());
    EXPECT_EQ(StorePageType::Recommend, store->storePageType);
    EXPECT_EQ(0, DataManager::Instance()->storeDebrisID);
}

TEST(MainPageTest, BackFromALostBattleThePagePushesTheRatingsOfferOnceAndNotAfterAWin) {
    MenuWorld menu(13);
    SDKManager::Instance()->isTest = true;
    FightingDataManager* battle = FightingDataManager::Instance();
    ASSERT_TRUE(battle);
    battle->StageInit(*StageDataSystem::GetData(1));
    // The loss must be settled before the page is shown, because showing the page is what reads
    // the result, pushes the offer and clears gameBackToMain.
    battle->SettleGame(false);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    auto* offer = menu.pages->GetPage<RecommendGiftPop>();
    ASSERT_TRUE(offer && offer->IsShown());
    EXPECT_TRUE(offer->isPush);
    EXPECT_EQ(DataManager::Instance()->userScore().GetMissionFailedStore(), offer->curStoreData);
    EXPECT_FALSE(battle->gameBackToMain()) << "the push is once a lost battle";
    // The offer has to be closed here, or the last check would find the old pop-up still up and
    // could not tell it from a new push.
    offer->CloseClick();

    battle->StageInit(*StageDataSystem::GetData(1));
    battle->SettleGame(true);
    // Hiding and showing the same page runs its on-show logic again, this time with a won battle
    // behind it.
    main->Hide();
    main->Show();
    EXPECT_FALSE(offer->IsShown()) << "a won battle pushes no store offer";
}

TEST(MainPageTest, TheVipBoxIsPaidOnceACalendarDay) {
    MenuWorld menu(13);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    main->GetDailyVIPReward();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(MainPage::kSilverBox))) << "not a VIP";
    // A buy count of 1 is what turns the player into a VIP for the claims below; the claim made
    // before it paid nothing.
    StoreDataSystem::GetVip()->saveData.buyCount = 1;
    const int before = ConsumeDataSystem::GetCount(static_cast<ConsumeType>(MainPage::kSilverBox));
    main->GetDailyVIPReward();
    main->GetDailyVIPReward();
    EXPECT_EQ(before + 1, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(MainPage::kSilverBox)));
    // 24 * 3600 seconds is one full day, so the clock lands on the next calendar date whatever the
    // time of day was. The two claims before it paid one box between them, and the claim after it
    // brings the total to before + 2.
    Clock::Advance(24 * 3600);
    main->GetDailyVIPReward();
    EXPECT_EQ(before + 2, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(MainPage::kSilverBox)));
}

TEST(MainPageTest, TheNewDayControlRunsOnlyInTestMode) {
    MenuWorld menu(13);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    DataManager& hub = *DataManager::Instance();
    // Starts from 2 so that a reset to 0 can be seen, and so that the refused first call has
    // something to leave alone.
    hub.SetTodayPopVideoPageTime(2);
    main->ResetNextDayInfo();
    EXPECT_EQ(2, hub.TodayPopVideoPageTime());
    hub.isTest = true;
    main->ResetNextDayInfo();
    EXPECT_EQ(0, hub.TodayPopVideoPageTime());
}

/// Counts the tutorial's step broadcasts.
class MainPageTeachListener : public Component, public IMessageHandler {
public:
    // The comparison adds 1 for a tutorial step change and 0 for other messages, so unrelated
    // broadcasts do not disturb the count.
    void HandleMessage(GameMessageType type) override { heard += type == GameMessageType::TeachStepChanged; }
    int heard = 0;
};

struct GoldBoxCase {
    int owned, expected;
};

class MainPageGoldBoxTest : public ::testing::TestWithParam<GoldBoxCase> {};

TEST_P(MainPageGoldBoxTest, TheBoxStepHandsOutOneGoldBoxOnlyToAPlayerWithout) {
    MenuWorld menu(13);
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    // Set before the listener is registered, so a broadcast caused by this call is not counted and
    // the single one expected below comes from showing the page.
    guide->SetTeachStep(TeachStep::OpenBox_1);
    ConsumeData* box = ConsumeDataSystem::GetData(MainPage::kGoldBox);
    ASSERT_TRUE(box);
    box->Add(GetParam().owned);
    auto& listener = menu.world.CreateObject("Ear").AddComponent<MainPageTeachListener>();
    GlobalMessage::Instance()->RegisterMessageHandler(listener);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    // Unregistered before the assertion, which may leave the test early and would then keep a
    // handler registered whose object goes away with the menu.
    GlobalMessage::Instance()->RemoveMessageHandler(listener);
    ASSERT_NE(nullptr, main);
    // Both cases end at one box: a player with 0 is given 1, a player with 1 is given none.
    EXPECT_EQ(GetParam().expected, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(MainPage::kGoldBox)));
    EXPECT_EQ(1, listener.heard);
    EXPECT_TRUE(main->isPush) << "the tutorial's visit pushes nothing else";
}

INSTANTIATE_TEST_SUITE_P(Owned, MainPageGoldBoxTest, ::testing::Values(GoldBoxCase{0, 1}, GoldBoxCase{1, 1}));

TEST(MainPageTest, TheSignInStepMovesOnToTheBoxStepAndIsSavedEvenWithNothingToClaim) {
    MenuWorld menu(7);
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    guide->SetTeachStep(TeachStep::OpenDailyAward);
    ASSERT_NE(nullptr, menu.pages->ShowPage<MainPage>());
    EXPECT_EQ(TeachStep::OpenBox_1, guide->CurStep());
    // CurStep is the value in memory; reading the preference as well proves that the new step was
    // stored and would survive a restart.
    EXPECT_EQ(static_cast<int>(TeachStep::OpenBox_1), Preferences::Current()->GetInt(GuideManager::TEACH_STEP));
}

}  // namespace
}  // namespace mortwake::testing

namespace mortwake::testing {
namespace {

TEST(MainPageTest, TheTopBarCountsTheSniperRungPaidOnTheVisit) {
    MenuWorld menu(13);
    SniperActivity& ladder = DataManager::Instance()->sniperActivity();
    ladder.StartGame();
    ladder.SettleGame(true);
    ASSERT_TRUE(ladder.HasRewardGet());
    // Winning has already moved CurIndex past the rung, so the one to be paid is at CurIndex() -
    // 1. The reward is fixed before the visit, and the 1200 in it is the rise in coins expected
    // below.
    ladder.GetData(ladder.CurIndex() - 1)->SetCurReard("11003_1200");
    const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    ASSERT_NE(nullptr, menu.pages->ShowPage<MainPage>());
    EXPECT_FALSE(ladder.HasRewardGet()) << "the visit pays the rung";
    EXPECT_EQ(coins + 1200, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    TopBar* bar = menu.pages->Topbar();
    ASSERT_TRUE(bar && bar->IsShown());
    // The bar must be filled after the payment, not before: starting from 500 coins, its label has
    // to read 1700 on this same visit.
    EXPECT_EQ(std::to_string(coins + 1200), bar->CoinNum->text);
}

}  // namespace
}  // namespace mortwake::testing
