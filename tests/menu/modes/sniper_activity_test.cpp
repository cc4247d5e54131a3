/*
 * Checks the sniper ladder: its rungs, its 48-hour window, its weighted reward draws, and the
 * pop-up and main page that use it. A battle goes through StartGame, which marks a rung as
 * running, and SettleGame, which passes it on a win; the reward then waits until it is claimed.
 * Progress is saved, so a second SniperActivity built in a test stands for a restart. The tests
 * set TimeManager's time by hand and call OnTick themselves; no frames are stepped.
 */
#include "menu/modes/sniper_activity.h"

#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "menu/main/main_page.h"
#include "menu/menu_world.h"
#include "menu/modes/sniper_activity_pop.h"
#include "menu/rewards/award_pop.h"

namespace mortwake::testing {
namespace {

constexpr int kCoins = 11003;
constexpr int kDiamonds = 11004;
constexpr int kDna = 11005;
// The weapon and its debris are tied together: owning the rifle takes both out of the draws.
constexpr int kRifle = 12008;  ///< A sniper rifle; its debris is 16008.
constexpr int kRifleDebris = 16008;

// Builds a reward table in which IDs and weights match by position. Each item pays 5, so a draw of
// coins reads "11003_5".
std::shared_ptr<SniperActivityRewardData> Table(int tID, std::vector<int> ids, std::vector<int> weights) {
    auto table = std::make_shared<SniperActivityRewardData>();
    table->tID = tID;
    table->rewardID = ids;
    table->rewardCount = std::vector<int>(ids.size(), 5);
    table->weight = std::move(weights);
    return table;
}

// Builds a rung on stage 106 that costs 100 coins and names its reward table by tID.
std::shared_ptr<SniperActivityData> Rung(int index, int tID) {
    auto rung = std::make_shared<SniperActivityData>();
    rung->index = index;
    rung->stageID = 106;
    rung->rewards = {tID};
    rung->priceType = {kCoins};
    rung->priceNum = {100};
    return rung;
}

class SniperLadderTest : public ::testing::Test {
protected:
    // The ladder reads the time from TimeManager, so the time is set there. The rifle is locked
    // because an owned one would drop out of the draws.
    void SetUp() override {
        clock = TimeManager::Instance();
        clock->nowTime = DateTime(2026, 6, 1, 12, 0, 0);
        WeaponDataSystem::GetData(kRifle)->saveData.state = WeaponDataState::Lock;
    }
    void At(const DateTime& time) { clock->nowTime = time; }
    // Item IDs of this kind are also the ConsumeType values, hence the cast.
    static int Held(int id) { return ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id)); }

    MenuWorld menu{13};  // chapter 2
    TimeManager* clock = nullptr;
};

TEST_F(SniperLadderTest, RungsArePassedInOrderOnlyByWonLadderBattles) {
    // Built without arguments, the ladder uses the shipped rungs and tables.
    SniperActivity ladder;
    ASSERT_EQ(6u, ladder.SniperDatas().size());
    EXPECT_EQ(1, ladder.CurIndex());
    EXPECT_EQ(StageDataSystem::GetData(106)->name, ladder.CurSniperName());

    // Without a StartGame before it, SettleGame has no rung to pass. This keeps wins elsewhere in
    // the game from moving the ladder.
    ladder.SettleGame(true);  // a story battle won: no rung is running
    EXPECT_EQ(1, ladder.CurIndex());

    EXPECT_EQ(106, ladder.StartGame());
    ladder.SettleGame(false);
    EXPECT_EQ(1, ladder.CurIndex()) << "a lost rung stays to play";
    // The loss ends the run, so the rung has to be started again before a win can count.
    EXPECT_FALSE(ladder.HasRunningStage());

    for (int rung = 1; rung <= 6; ++rung) {
        ladder.StartGame();
        ladder.SettleGame(true);
        EXPECT_EQ(rung + 1, ladder.CurIndex());
        EXPECT_TRUE(ladder.HasRewardGet()) << "rung " << rung << " waits to be claimed";
    }
    // Six rungs passed leave the index at 7, one past the last rung, where there is no rung to
    // take a name from.
    EXPECT_EQ(SniperActivity::MAX_INDEX, ladder.CurIndex());
    EXPECT_EQ(StageDataSystem::GetData(106)->name, ladder.CurSniperName()) << "the first rung names a finished ladder";
    ladder.ReciveReward(6);
    // Only the last passed rung counts here: rungs 1 to 5 are still unclaimed, as the restarted
    // ladder shows for rung 5.
    EXPECT_FALSE(ladder.HasRewardGet());
    // The saved text of a rung that is passed and claimed.
    EXPECT_EQ("1_0", Preferences::Current()->GetText("SNIPER_ACTIVITY_INFOS6"));

    SniperActivity restarted;
    EXPECT_EQ(SniperActivity::MAX_INDEX, restarted.CurIndex()) << "passed rungs are saved";
    EXPECT_TRUE(restarted.CheckIsCanGet(5));
    EXPECT_FALSE(restarted.CheckIsCanGet(6));
}

TEST_F(SniperLadderTest, TheLadderStartsAgainFortyEightHoursAfterTheMidnightOfItsFirstUse) {
    SniperActivity ladder;
    EXPECT_EQ(DateTime(2026, 6, 1), ladder.RecorderDayTime());
    ladder.StartGame();
    ladder.SettleGame(true);
    std::vector<int> ticks;
    int resets = 0;
    SceneObject& pop = menu.world.CreateObject("Pop");
    // The first callback hears the seconds left at each tick, the second is told of a reset.
    ladder.SetCallBack({&pop, [&](int left) { ticks.push_back(left); }}, {&pop, [&] { ++resets; }});

    // The window began at midnight on 1 June, not at noon when the ladder was first used, so it
    // ends at midnight on 3 June. This is its last second.
    At(DateTime(2026, 6, 2, 23, 59, 59));
    ladder.OnTick();
    EXPECT_EQ(0, resets);
    EXPECT_EQ(2, ladder.CurIndex());

    At(DateTime(2026, 6, 3, 0, 0, 0));
    ladder.OnTick();
    EXPECT_EQ(1, resets);
    EXPECT_EQ((std::vector<int>{1, 0}), ticks) << "the tick of the reset still hears 0";
    EXPECT_EQ(1, ladder.CurIndex());
    EXPECT_FALSE(ladder.CheckIsCanGet(1)) << "an unclaimed reward is lost with its window";
    EXPECT_EQ(DateTime(2026, 6, 3), ladder.RecorderDayTime());

    // A window that ended while the game was closed ends on the first tick after the start.
    ladder.StartGame();
    ladder.SettleGame(true);
    At(DateTime(2026, 6, 9, 8, 0, 0));
    // Building the ladder only reads the save, so the old progress still shows until a tick
    // compares the time with the window.
    SniperActivity later;
    EXPECT_EQ(2, later.CurIndex());
    later.OnTick();
    EXPECT_EQ(1, later.CurIndex());
    // The new window begins at the midnight of the day of the reset, although the tick comes at
    // 08:00.
    EXPECT_EQ(DateTime(2026, 6, 9), later.RecorderDayTime());
}

TEST_F(SniperLadderTest, ADrawPicksByWeightAmongTheItemsThePlayerCanStillObtain) {
    std::vector<int> asked;
    int next = 0;
    // Stands in for the random source: it notes the bound it was asked for and returns the number
    // the test has set.
    auto random = [&](int n) {
        asked.push_back(n);
        return next;
    };
    SniperActivity ladder({Rung(1, 1)},
                          {Table(1, {kCoins, kDna, kDiamonds}, {1, 0, 3}), Table(2, {kRifle, kCoins}, {9, 0}),
                           Table(3, {kRifle, kRifleDebris}, {5, 5})},
                          random);
    // The weights 1, 0, 3 add up to 4. Draw 0 falls to coins, 1 to 3 fall to diamonds, and the
    // weight of 0 leaves the item between them no draw at all.
    for (auto [drawn, expected] : {std::pair{0, kCoins}, {1, kDiamonds}, {3, kDiamonds}}) {
        next = drawn;
        EXPECT_EQ(std::to_string(expected) + "_5", ladder.GetRandomReward(1)) << "draw " << drawn;
    }
    EXPECT_EQ(4, asked.back()) << "uniform over the weights' sum";

    // Owning the rifle leaves table 2 with coins alone, and the weights that remain add up to 0. A
    // draw that relied on the sum would find nothing.
    WeaponDataSystem::GetData(kRifle)->saveData.state = WeaponDataState::Normal;
    EXPECT_EQ("11003_5", ladder.GetRandomReward(2)) << "the one obtainable item, though its weight is 0";
    EXPECT_EQ("", ladder.GetRandomReward(3)) << "an owned gun and its debris are no longer obtainable";
    EXPECT_EQ("", ladder.GetRandomReward(9)) << "no such table";
    WeaponDataSystem::GetData(kRifle)->saveData.state = WeaponDataState::Lock;
    // Debris follows the state of its gun: with the rifle locked again it can be obtained once
    // more.
    EXPECT_TRUE(SniperActivity::CheckRewardCanGet(kRifleDebris));
    EXPECT_FALSE(SniperActivity::CheckRewardCanGet(99999));
}

TEST_F(SniperLadderTest, AFinishedLadderHidesTheStartUntilTheNextWindowBringsItBack) {
    SniperActivity& ladder = DataManager::Instance()->sniperActivity();
    for (const auto& rung : ladder.SniperDatas()) rung->Pass();
    // Pass changes the rungs behind the ladder's back, so the current index has to be worked out
    // again.
    ladder.RefreshCurIndex();
    auto* pop = dynamic_cast<SniperActivityPop*>(menu.pages->ShowPage("SniperActivityPop", false));
    ASSERT_NE(nullptr, pop);
    EXPECT_FALSE(pop->startBtn->Owner().ActiveSelf());
    EXPECT_TRUE(pop->finishObj->ActiveSelf());

    // Exactly the end of the window, counted from its recorded midnight; the reset includes that
    // moment.
    At(ladder.RecorderDayTime().AddSeconds(SniperActivity::kCycleSeconds));
    ladder.OnTick();
    EXPECT_EQ(1, ladder.CurIndex());
    // The test does not refresh the pop-up: the reset has to reach it while it is open.
    EXPECT_TRUE(pop->startBtn->Owner().ActiveSelf()) << "the pop-up redraws on the reset";
    EXPECT_FALSE(pop->finishObj->ActiveSelf());
}

TEST_F(SniperLadderTest, APaidStartChargesOnceAndBackWaitsForTheBattle) {
    SniperActivity& ladder = DataManager::Instance()->sniperActivity();
    ladder.GetData(1)->Pass();  // the first rung is free in chapter 2
    ladder.RefreshCurIndex();
    WeaponBaseData* rifle = WeaponDataSystem::GetData(kRifle);
    auto* pop = dynamic_cast<SniperActivityPop*>(menu.pages->ShowPage("SniperActivityPop", false));
    ASSERT_NE(nullptr, pop);
    // The start needs a chosen weapon first; TryWeapon below supplies it and enables the button.
    EXPECT_FALSE(pop->startBtn->Interactable()) << "no rifle chosen";
    pop->TryWeapon(*rifle);
    EXPECT_TRUE(pop->startBtn->Interactable());
    const int price = ladder.GetStartPrice();
    ASSERT_GT(price, 0);
    // Adds the price in the currency the rung asks for, so that the start cannot fail for lack of
    // it.
    ConsumeDataSystem::AddData(static_cast<ConsumeType>(ladder.GetStartPriceType()), price);
    const int before = Held(ladder.GetStartPriceType());
    pop->StartGame();
    pop->StartGame();
    menu.pages->OnBack();
    EXPECT_EQ(before - price, Held(ladder.GetStartPriceType()));
    EXPECT_TRUE(pop->IsShown()) << "Back is ignored while the screen fades";
}

TEST_F(SniperLadderTest, TheMainPagePaysTheLastPassedRungOnceAndAnEmptyDrawOnlyMarksItClaimed) {
    SniperActivity& ladder = DataManager::Instance()->sniperActivity();
    // Fixes the rewards of the first two rungs in place of random draws: 7 diamonds, and the empty
    // text that a draw gives when nothing can be obtained.
    ladder.GetData(1)->SetCurReard("11004_7");
    ladder.GetData(2)->SetCurReard("");
    ladder.StartGame();
    ladder.SettleGame(true);
    const int diamonds = Held(kDiamonds);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(diamonds + 7, Held(kDiamonds));
    EXPECT_FALSE(ladder.CheckIsCanGet(1));
    main->Hide();
    main->Show();
    EXPECT_EQ(diamonds + 7, Held(kDiamonds)) << "paid once";

    // The award pop-up from the first rung has to be closed, or the search at the end would find
    // it and take it for one of the empty draw.
    for (const auto& entry : menu.pages->SystemPopups())
        if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet())) award->Close();
    ladder.StartGame();
    ladder.SettleGame(true);
    main->Hide();
    main->Show();
    // The empty reward must still be marked as claimed, or it would go on waiting at every later
    // visit to the main page.
    EXPECT_FALSE(ladder.CheckIsCanGet(2));
    bool shown = false;
    for (const auto& entry : menu.pages->SystemPopups())
        if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown()) shown = true;
    EXPECT_FALSE(shown) << "nothing to show for an empty draw";
}

}  // namespace
}  // namespace mortwake::testing
