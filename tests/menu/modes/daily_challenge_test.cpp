/*
 * Checks the three daily slots: how they are drawn, saved, renewed each hour, won and paid. Most
 * tests build their own challenge from three small rows and scripted draws; the slots live in
 * Preferences, so building a second challenge stands for a restart of the game. The pop-up and
 * main page tests use the challenge that DataManager holds, with the shipped tables. Time is set
 * by hand and OnTick is called directly, so each test decides how many seconds the challenge
 * counts.
 */
#include "menu/modes/daily_challenge.h"

#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"
#include "menu/menu_world.h"
#include "menu/modes/daily_challenge_pop.h"

namespace mortwake::testing {
namespace {

constexpr int kHour = DailyChallenge::SEC_PER_HOUR;

// Builds one table row. The rewards text has one "id_count" part for each slot, split by "|":
// chapter 2 gives "11003_200|11005_2|11004_2", so slot 1 pays 11005_2. The debris list is indexed
// by chapter, its first entry being for chapter 1.
std::shared_ptr<DailyChallengeData> Row(WeaponType type, float weight, int chapter, std::vector<int> levels,
                                        std::vector<std::string> debris = {}) {
    auto row = std::make_shared<DailyChallengeData>();
    row->weaponType = type;
    row->weight = weight;
    row->rewardChapter = chapter;
    row->levels = std::move(levels);
    const std::string c = std::to_string(chapter);
    row->rewards = "11003_" + c + "00|11005_" + c + "|11004_" + c;
    row->weaponDebrisReward = std::move(debris);
    return row;
}

/// Three conditions of running weights 1, 4, 6, and reward lists for chapters 1 to 3.
std::vector<std::shared_ptr<DailyChallengeData>> Rows() {
    // A row holds two things that are looked up separately: a condition with its weight and
    // stages, and the reward list of one chapter. A Sniper slot won in chapter 3 takes its
    // condition from the second row and its rewards from the third.
    return {Row(WeaponType::None, 1, 1, {111, 112}), Row(WeaponType::Sniper, 3, 2, {112}, {"16008_2", "16008_3"}),
            Row(WeaponType::AssaultRifle, 2, 3, {111})};
}

// Counts from the start of 2019 in UTC, the same origin as the saved time stamp, so the two can be
// compared directly.
int Seconds(const DateTime& utc) {
    return static_cast<int>(utc.SecondsSince(DateTime(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc)));
}

class DailyChallengeTest : public ::testing::Test {
protected:
    // Runs after the menu member is built, so it replaces the noon that MenuWorld sets. 10:25 lies
    // inside an hour, which makes the rounding down to the hour visible.
    void SetUp() override { At(10, 25); }
    void At(int hour, int minute) { Clock::Set(DateTime(2026, 6, 1, hour, minute, 0, DateTimeKind::Utc)); }
    /// A challenge whose weight draws come from `weights` in turn and whose stage draws take the first entry.
    std::unique_ptr<DailyChallenge> Make(std::vector<float> weights = {6, 6}) {
        // The position in the list is shared through a pointer because std::function copies its
        // lambda: every copy goes on from the same place. Past the end the draws start over, so
        // {6, 6} serves any number of them.
        auto next = std::make_shared<size_t>(0);
        return std::make_unique<DailyChallenge>(
            Rows(), [](int) { return 0; }, [weights, next](float) { return weights.at((*next)++ % weights.size()); });
    }
    static std::string Saved() { return Preferences::Current()->GetText(DailyChallenge::kLevelsKey); }

    MenuWorld menu{13};  // chapter 2
};

TEST_F(DailyChallengeTest, TheFirstStartDrawsEverySlotAndCountsFromTheHourInUtc) {
    // Slot 0 draws no weight, so 6 goes to slot 1 and 1.5 to slot 2. The running weights are 1, 4,
    // 6: 1.5 lies past the first row and within the second.
    auto daily = Make({6, 1.5f});
    EXPECT_EQ(Seconds(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc)), daily->SavedTimeStamp());
    // Despite its name, RemainSeconds counts the seconds already gone in the hour: 25 minutes at
    // 10:25, with 35 still to go.
    EXPECT_EQ(25 * 60, daily->RemainSeconds());
    EXPECT_EQ((DailyChallenge::Conditions{WeaponType::None, WeaponType::AssaultRifle, WeaponType::Sniper}),
              daily->LimitWeapon())
        << "slot 0 has no condition; a draw of 6 is the last row, 1.5 the second";
    EXPECT_EQ((std::array<int, 3>{111, 111, 112}), daily->Levels());
    // The saved text holds the three stages and then the three conditions as WeaponType numbers,
    // in slot order: None is -1, AssaultRifle 0 and Sniper 5.
    EXPECT_EQ("111_111_112_-1_0_5", Saved());

    std::vector<int> left;
    SceneObject& pop = menu.world.CreateObject("Pop");
    // Each callback comes with the scene object it belongs to; the renewal callback stays empty
    // here. The tick callback hears the seconds left after the tick: 2100 - 1 = 2099.
    daily->BindActions({&pop, [&](int seconds) { left.push_back(seconds); }}, {});
    daily->OnTick();
    EXPECT_EQ((std::vector<int>{35 * 60 - 1}), left);
}

TEST_F(DailyChallengeTest, ARestartRenewsOnlyWhenMoreThanAnHourHasPassed) {
    At(10, 0);
    Make({6, 6});
    const std::string first = Saved();
    At(11, 0);
    // These draws would give Sniper where the first start gave AssaultRifle, so a renewal at this
    // point would change the saved text.
    auto restarted = Make({1.5f, 1.5f});
    EXPECT_EQ(first, Saved()) << "exactly an hour later the saved slots stay";
    std::vector<DailyChallenge::Conditions> renewed;
    SceneObject& pop = menu.world.CreateObject("Pop");
    restarted->BindActions({}, {&pop, [&](DailyChallenge::Conditions c) { renewed.push_back(c); }});
    // Runs 3599 ticks, one short of the hour. The clock is not moved meanwhile: the renewal comes
    // from counted ticks.
    for (int tick = 1; tick < kHour; ++tick) restarted->OnTick();
    EXPECT_TRUE(renewed.empty());
    restarted->OnTick();
    ASSERT_EQ(1u, renewed.size()) << "the 3600th tick renews";
    EXPECT_EQ(WeaponType::Sniper, renewed[0][1]);

    At(11, 40);
    auto late = Make({1.5f, 1.5f});
    // The stamp again stands on the full hour, and the count goes on from there: 11:40 is 2400 s
    // into the hour.
    EXPECT_EQ(Seconds(DateTime(2026, 6, 1, 11, 0, 0, DateTimeKind::Utc)), late->SavedTimeStamp());
    EXPECT_EQ(40 * 60, late->RemainSeconds()) << "20 minutes to the next renewal";
}

TEST_F(DailyChallengeTest, SavedSlotsThatNoLongerFitTheTableAreRenewed) {
    // A stamp of this moment rules out age as the reason for a renewal.
    Preferences::Current()->SetInt(DailyChallenge::kTimeStampKey, Seconds(Clock::UtcNow()));
    // Stage 999 is in no row, so slot 1 cannot keep its saved Sniper condition. The draw of 6
    // makes it AssaultRifle on that row's first stage, 111.
    Preferences::Current()->SetText(DailyChallenge::kLevelsKey, "111_999_111_-1_5_0");
    auto daily = Make({6, 6});
    EXPECT_EQ((std::array<int, 3>{111, 111, 111}), daily->Levels());
    EXPECT_EQ(WeaponType::AssaultRifle, daily->LimitWeapon()[1]);
}

TEST_F(DailyChallengeTest, RewardsFollowTheChapterAndAddTheConditionsDebris) {
    auto daily = Make({1.5f, 6});  // slot 1 Sniper, slot 2 AssaultRifle
    struct Case {
        int chapter, slot;
        std::vector<std::string> rewards;
    };
    // Chapter and slot choose a part of the reward list, then the slot's condition may add debris.
    // For chapter 2, slot 1 that is 11005_2 from the list and 16008_3, the second entry of the
    // Sniper row.
    for (const Case& test : std::vector<Case>{
             {1, 0, {"11003_100"}},
             {2, 1, {"11005_2", "16008_3"}},  // the second chapter's debris
             {3, 1, {"11005_3"}},             // the row's debris list stops at chapter 2
             {2, 2, {"11004_2"}},             // a condition without debris
             {9, 0, {"11003_200"}},           // past the lists: the count of chapters minus one
         })
        EXPECT_EQ(test.rewards, daily->GetDailyChallengeRewards(test.chapter, test.slot))
            << "chapter " << test.chapter << " slot " << test.slot;
}

TEST_F(DailyChallengeTest, OnlyTheRecordedSlotsOwnBattleCountsAndAWinWaitsSavedUntilPaid) {
    auto daily = Make({1.5f, 1.5f, 6});  // slots 1 and 2: Sniper on 112; a renewal draws assault rifles
    const auto before = daily->Levels();
    // The arguments are the slot and then the chapter whose rewards it pays.
    daily->AccessDailyChallenge(2, 2);
    // Stage 5 is not the slot's stage 112. The result is ignored and the slot stays recorded, as
    // the battle start on 112 shows next.
    daily->OnLevelComplete(true, 5);
    EXPECT_FALSE(daily->NeedPushDailyRewardPage()) << "a story win does not pay the slot";
    daily->OnBattleStart(112);
    ASSERT_TRUE(daily->Accessed()) << "the slot's own battle keeps it";
    daily->OnBattleStart(7);
    EXPECT_FALSE(daily->Accessed()) << "a slot left through pause is forgotten when another battle starts";

    daily->AccessDailyChallenge(2, 2);
    // A loss on the slot's own stage ends the attempt: the record goes and nothing waits to be
    // paid.
    daily->OnLevelComplete(false, 112);
    EXPECT_FALSE(daily->Accessed());
    EXPECT_FALSE(daily->NeedPushDailyRewardPage());

    daily->AccessDailyChallenge(2, 2);
    daily->OnLevelComplete(true, 112);
    ASSERT_TRUE(daily->NeedPushDailyRewardPage());
    EXPECT_EQ(before[0], daily->Levels()[0]);
    EXPECT_EQ(before[1], daily->Levels()[1]);
    // The third scripted draw, 6, falls to this renewal.
    EXPECT_EQ(WeaponType::AssaultRifle, daily->LimitWeapon()[2]) << "the won slot alone is drawn again";
    // A second win before any payment must join the waiting rewards, not replace them.
    daily->AccessDailyChallenge(0, 2);
    daily->OnLevelComplete(true, daily->Levels()[0]);
    // The first challenge is gone before the next is built, so what the new one knows can only
    // come from the save.
    daily.reset();

    auto restarted = Make();
    ASSERT_TRUE(restarted->NeedPushDailyRewardPage()) << "quitting before the main page does not lose it";
    // The rewards stand in the order of the wins. 16008_3 belongs to the Sniper condition that
    // slot 2 had when it was won, not to the AssaultRifle drawn for it afterwards.
    EXPECT_EQ((std::vector<std::string>{"11004_2", "16008_3", "11003_200"}), restarted->rewardLevel().rewards);
    restarted->OnDailyChallengeRewarsGot();
    // Yet another restart shows that the payment was cleared in the save too, not just in memory.
    EXPECT_FALSE(Make()->NeedPushDailyRewardPage());
}

TEST_F(DailyChallengeTest, TheMainPagePaysAWonSlotOnce) {
    DailyChallenge& daily = DataManager::Instance()->dailyChallenge();
    daily.AccessDailyChallenge(0, 2);
    daily.OnLevelComplete(true, daily.Levels()[0]);
    const std::vector<std::string> rewards = daily.rewardLevel().rewards;
    ASSERT_FALSE(rewards.empty());
    const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    // Showing the main page is what pays, and it clears the waiting reward in the same step;
    // otherwise showing it again below would pay a second time.
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_NE(nullptr, main);
    EXPECT_FALSE(daily.NeedPushDailyRewardPage());
    const int paid = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    // The amount comes from the shipped table, so the test asks only for an increase.
    EXPECT_GT(paid, coins);
    main->Hide();
    main->Show();
    EXPECT_EQ(paid, ConsumeDataSystem::GetCount(ConsumeType::Coin));
}

TEST_F(DailyChallengeTest, ASniperSlotLeavesTheSharedStageRowsOwnGunLimitForTheNextSlot) {
    auto daily = Make();
    // GetData hands out the shared row itself, so a limit written for one slot is seen by whatever
    // uses stage 111 next.
    StageData* stage = StageDataSystem::GetData(111);
    ASSERT_NE(nullptr, stage);
    ASSERT_EQ(WeaponType::None, stage->limiteGunType);
    daily->ApplyCondition(*stage, WeaponType::Sniper);
    EXPECT_EQ(WeaponType::Sniper, stage->limiteGunType);
    // An AssaultRifle condition is not written into the row. Applying it must still put the row's
    // own limit back, or the Sniper limit would stay.
    daily->ApplyCondition(*stage, WeaponType::AssaultRifle);
    EXPECT_EQ(WeaponType::None, stage->limiteGunType);
}

TEST_F(DailyChallengeTest, EachSlotAsksForItsGunAndTheRefreshCostsTenDiamonds) {
    DailyChallenge& daily = DataManager::Instance()->dailyChallenge();
    daily.randomFloat = [](float) { return 1.5f; };  // the shipped table's second row: assault rifles
    daily.RefreshAll();
    auto* pop = dynamic_cast<DailyChallengePop*>(menu.pages->ShowPage("DailyChallengePop", false));
    ASSERT_NE(nullptr, pop);
    const WeaponType first = dynamic_cast<WeaponBaseData*>(PlayerDataSystem::Player().GetFirstGun())->weaponType;
    ASSERT_EQ(WeaponType::AssaultRifle, first);
    // Feeds the conditions straight to the pop-up, without changing the challenge's slots. In turn
    // they stand for no condition, one the player's first gun meets, and one that it does not.
    pop->RefreshGun({WeaponType::None, WeaponType::AssaultRifle, WeaponType::MachineGun});
    EXPECT_FALSE(pop->limitedGunTxts[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pop->startbtns[1]->Owner().ActiveSelf()) << "the first gun fits";
    // The label holds a text key made of a prefix and the gun type's name.
    EXPECT_EQ("Limlited_GuntypeAssaultRifle", pop->limitedGunTxts[1]->key);
    EXPECT_FALSE(pop->startbtns[2]->Owner().ActiveSelf()) << "nobody carries a machine gun";
    EXPECT_TRUE(pop->wariningBtns[2]->Owner().ActiveSelf());
    // Slot 2 goes from a condition to none: its label and picture must go and its start button
    // must come back.
    pop->RefreshGun({WeaponType::None, WeaponType::AssaultRifle, WeaponType::None});
    EXPECT_FALSE(pop->limitedGunTxts[2]->Owner().ActiveSelf()) << "no stale condition on a slot redrawn without one";
    EXPECT_FALSE(pop->limitedGunImgs[2]->Owner().ActiveSelf());
    EXPECT_TRUE(pop->startbtns[2]->Owner().ActiveSelf());

    const int remain = daily.RemainSeconds();
    // Brings the balance to exactly 10 whatever it was; the amount added may be negative. A
    // balance of 0 afterwards proves the price.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 10 - ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    // Another draw than the 1.5 used before, so that slot 1 visibly changes its gun.
    daily.randomFloat = [](float) { return 6.0f; };
    pop->RefreshClick();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_NE(WeaponType::AssaultRifle, daily.LimitWeapon()[1]) << "renewed at once";
    EXPECT_EQ(remain, daily.RemainSeconds()) << "the hourly countdown goes on";
    const auto kept = daily.Levels();
    pop->RefreshClick();
    EXPECT_EQ(kept, daily.Levels()) << "too few diamonds renew nothing";
}

TEST_F(DailyChallengeTest, AStartTakesItsEnergyOnceAndBackWaitsForTheBattle) {
    DailyChallenge& daily = DataManager::Instance()->dailyChallenge();
    auto* pop = dynamic_cast<DailyChallengePop*>(menu.pages->ShowPage("DailyChallengePop", false));
    ASSERT_NE(nullptr, pop);
    const StageData* stage = StageDataSystem::GetData(daily.Levels()[0]);
    ASSERT_NE(nullptr, stage);
    // A stage that costs no energy could not show whether the start was charged once or twice.
    ASSERT_GT(stage->consumeEnergy, 0);
    EnergySystem::AddEnergyPoint(EnergySystem::maxEnergyPoint());
    const int energy = EnergySystem::curEnergyPoint();
    // The refresh has to be affordable here, so that only the running start can be the reason it
    // does nothing.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, DailyChallengePop::refreshDiamondNum);
    const int diamonds = ConsumeDataSystem::GetCount(ConsumeType::Diamond);
    pop->StartGame(0);
    pop->StartGame(0);
    pop->RefreshClick();
    menu.pages->OnBack();
    EXPECT_EQ(energy - stage->consumeEnergy, EnergySystem::curEnergyPoint()) << "the second start takes nothing";
    EXPECT_EQ(diamonds, ConsumeDataSystem::GetCount(ConsumeType::Diamond)) << "no refresh during the fade";
    EXPECT_TRUE(pop->IsShown()) << "Back is ignored while the screen fades";
}

}  // namespace
}  // namespace mortwake::testing
