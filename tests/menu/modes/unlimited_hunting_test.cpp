/*
 * Follows the unlimited hunting mode from the share each wave earns, through a run's payment and
 * its announcement on the main page, to the battle that plays it and the pop-up that sells it. A
 * run is armed by DoChallage, moved on by SetWaveSuccess and settled by SetSuccess, and its
 * rewards then stay in AllPassReward until they are taken. The mode's state lives in the
 * DataManager singleton and payments land in shared item counts, so the tests compare counts from
 * before and after a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/message_pop.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/items/energy_system.h"
#include "data/stages/enemy_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "menu/main/main_page.h"
#include "menu/menu_world.h"
#include "menu/modes/unlimited_hunting.h"
#include "menu/modes/unlimited_hunting_pop.h"
#include "menu/rewards/award_pop.h"
#include "stage/fighting_data_manager.h"

namespace mortwake::testing {
namespace {

constexpr int kChapterTwo = 13;  ///< A next stage past chapter 1, where the side modes open.

using Step = UnlimitedHunting::HuntingChallgeType;

class UnlimitedHuntingTest : public ::testing::Test {
protected:
    UnlimitedHunting& Hunt() { return DataManager::Instance()->unlimitedHunting(); }
    static int Alloy() { return ConsumeDataSystem::GetCount(ConsumeType::WeaponAlloy); }
    /// Pieces of star-up debris owned, over every kind.
    static int StarDebris() {
        // The sum covers all kinds, so a test need not know which kind a win grants.
        int pieces = 0;
        for (DebrisData* row : DebrisSystem::GetTypeList(DebrisType::WeaponStar))
            pieces += DebrisSystem::GetCount(row->itemID);
        return pieces;
    }
    /// A run armed and played up to wave `last` (each wave begun in turn), then settled.
    void PlayRun(int last, bool won) {
        // Arming a run also moves the day's price on a step. The third run of a test therefore
        // starts with the price already at End, and it still pays.
        Hunt().DoChallage();
        for (int wave = 0; wave <= last; ++wave) Hunt().SetWaveSuccess(wave);
        Hunt().SetSuccess(won);
    }
    std::vector<AwardPop*> ShownAwards() const {
        std::vector<AwardPop*> shown;
        // An entry may give null, which the cast passes through as null. The IsShown check keeps
        // out an award pop-up that is still listed but already closed.
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* award = dynamic_cast<AwardPop*>(entry.TryGet()); award && award->IsShown())
                shown.push_back(award);
        return shown;
    }

    MenuWorld menu{kChapterTwo};
};

TEST_F(UnlimitedHuntingTest, TheWaveSharesAddUpInSinglePrecisionAndStopAtTheLastWave) {
    struct Case {
        int wave;
        float share;
    };
    // Each wave adds a little more than the one before: 0.35, then 0.36, then 0.37. Carried on for
    // 20 waves this is 20 × 0.34 + 0.01 × 210 = 8.9, where the share stops. Waves below 1 earn
    // nothing.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 0.35f}, Case{2, 0.71f}, Case{3, 1.08f}, Case{20, 8.9f},
                          Case{21, 8.9f}, Case{40, 8.9f}}) {
        // The shares are sums of floats, so they are compared within a tolerance; exact equality
        // could fail on rounding alone.
        EXPECT_NEAR(c.share, UnlimitedHunting::GetWaveRewardAddPre(c.wave), 1e-5f) << c.wave;
    }
}

TEST_F(UnlimitedHuntingTest, TheChallengeShowsWhatARunThroughEveryWaveEarnsOfTheNextStory) {
    StageData* source = StageDataSystem::GetPassMaxStageData();
    ASSERT_TRUE(source);
    // The counts must be in place before SetChallengeData, which derives the challenge's rewards
    // from them. 7 × 8.9 is 62.3 and is cut to 62. For the 100 the product must not fall even
    // slightly below 890, or the cut would give 889.
    source->showRewardID = {11003, 11004, 11005};
    source->showRewardCount = {100, 20, 7};
    Hunt().SetChallengeData();
    const StageData* challenge = Hunt().CurChallengeData();
    ASSERT_TRUE(challenge);
    EXPECT_EQ(StagePlayType::UNLIMITED_HUNTING, challenge->stagePlayType);
    // Coins and DNA at 8.9 times, truncated; the diamonds as they are.
    EXPECT_EQ((std::vector<int>{890, 20, 62}), challenge->showRewardCount);
    EXPECT_EQ(source->rewardNum, challenge->rewardNum);
    EXPECT_EQ(StageState::Unclear, challenge->saveData.clearState);
    EXPECT_EQ((std::vector<int>{100, 20, 7}), source->showRewardCount) << "the story stage keeps its own counts";
}

TEST_F(UnlimitedHuntingTest, ARunPaysTheAlloyOfItsWavesAndTheDebrisOnlyForAWin) {
    struct Case {
        int lastWave;
        bool won;
        int alloy;
        int debris;
    };
    for (const Case& c : {Case{0, false, 0, 0}, Case{9, false, 2, 0}, Case{20, true, 6, 3}}) {
        SCOPED_TRACE(c.lastWave);
        // Earlier cases have already paid into the same counts, so the starting point is read
        // again for each case.
        const int alloy = Alloy();
        const int debris = StarDebris();
        PlayRun(c.lastWave, c.won);
        EXPECT_EQ(alloy + c.alloy, Alloy());
        EXPECT_EQ(debris + c.debris, StarDebris());
        EXPECT_EQ(c.won, Hunt().IsSuccess());
        EXPECT_FALSE(Hunt().AllPassReward().empty()) << "kept for the main page's announcement";
        // Takes the kept reward, so that the next case does not start with one still pending.
        Hunt().GetPassReward();
    }
}

TEST_F(UnlimitedHuntingTest, ASettledRunNotYetAnnouncedPaysNothingMoreAtTheNextBattlesEnd) {
    PlayRun(20, true);
    const int alloy = Alloy();
    const int debris = StarDebris();
    // The main page's push was skipped (the tutorial, or another reward took the visit's one push).
    Hunt().SetSuccess(true);
    Hunt().SetSuccess(false);
    EXPECT_EQ(alloy, Alloy());
    EXPECT_EQ(debris, StarDebris());
    EXPECT_TRUE(Hunt().IsSuccess()) << "the announcement still shows the win";

    // A battle with no run armed at all.
    Hunt().GetPassReward();
    Hunt().SetSuccess(true);
    EXPECT_EQ(alloy, Alloy());
    EXPECT_EQ(debris, StarDebris());
}

TEST_F(UnlimitedHuntingTest, TheMainPageAnnouncesARunOnceAndABareLossOnlyBlocksTheOtherPushes) {
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_TRUE(main);
    // The page is hidden before the run is played, so that the Show after it is what brings the
    // announcement.
    main->Hide();
    PlayRun(20, true);
    main->Show();
    std::vector<AwardPop*> awards = ShownAwards();
    ASSERT_EQ(1u, awards.size());
    // The ids count kinds of reward, not pieces: this win brings 3 debris and 6 alloy but lists
    // two ids.
    EXPECT_EQ(2u, awards.front()->ids.size()) << "the debris and the alloy";
    EXPECT_TRUE(Hunt().AllPassReward().empty());
    // Closed here so that the later check for no shown awards cannot find this one.
    awards.front()->Close();

    main->Hide();
    // A loss at wave 0 earns nothing but still leaves AllPassReward filled, so the test checks
    // both that no pop-up opens and that the list is emptied.
    PlayRun(0, false);
    main->Show();
    EXPECT_TRUE(ShownAwards().empty());
    EXPECT_TRUE(Hunt().AllPassReward().empty()) << "a run with nothing to show is forgotten all the same";
}

TEST_F(UnlimitedHuntingTest, TheBattleRaisesEachWavesEnemiesAndPaysTheShareOfTheWavesReached) {
    StageData& challenge = *Hunt().CurChallengeData();
    const int base = StageDataSystem::GetPassMaxStageData()->enemyLevel;
    FightingDataManager& battle = *FightingDataManager::Instance();
    // The run has to be armed before the battle, since a settlement without an armed run pays
    // nothing.
    Hunt().DoChallage();
    battle.StageInit(challenge);
    // The wave's offset is added to the story stage's enemy level and the sum is kept from falling
    // below 0.
    EXPECT_EQ(std::max(0, base + UnlimitedHunting::EnemyLevel.at(0)), battle.GetCurStageEnemyLevel());
    // StageInit has already set up wave 0, so the loop starts at 1. Each offset counts from the
    // base level, not from the wave before: after wave 9 the level is base plus the ninth offset,
    // capped at the highest enemy level.
    for (int wave = 1; wave <= 9; ++wave) battle.SetWavesEnemyLevel(wave);
    EXPECT_EQ(std::min(base + UnlimitedHunting::EnemyLevel.at(9), EnemyDataSystem::EnemyMaxLevel()),
              battle.GetCurStageEnemyLevel());
    // Setting the battle's enemy level also moves the hunt's own wave on; the test never calls
    // SetWaveSuccess itself.
    EXPECT_EQ(9, Hunt().CurWave());
    EXPECT_EQ(2, Hunt().WeaponAlloyRewardNum());
    const auto reward = battle.GetRewardSettleReslut();
    // The coins are multiplied as floats and then truncated: 15 coins at a share of 0.71 would
    // make 10.65 and pay 10.
    EXPECT_EQ(static_cast<int>(static_cast<float>(battle.coinNum) * UnlimitedHunting::GetWaveRewardAddPre(9)),
              reward.at(0));
    EXPECT_EQ(0, reward.at(2)) << "no diamonds";
    // Read after the reward was worked out, so the gain below belongs to SettleGame alone. A lost
    // battle still pays the alloy of the waves reached.
    const int alloy = Alloy();
    battle.SettleGame(false);
    EXPECT_EQ(alloy + 2, Alloy()) << "the settlement settles the run";
}

TEST_F(UnlimitedHuntingTest, TheDaysPriceStepsFromEnergyToDiamondsToNoneAndTheTestSwitchHoldsIt) {
    EXPECT_EQ(Step::Energy, Hunt().ChallageConsumeType());
    Hunt().DoChallage();
    EXPECT_EQ(Step::Diamond, Hunt().ChallageConsumeType());
    Hunt().DoChallage();
    EXPECT_EQ(Step::End, Hunt().ChallageConsumeType());
    // The step is also written to the store as its enum number, so reordering the enum would
    // change what an existing save means.
    EXPECT_EQ(static_cast<int>(Step::End), menu.store->GetInt(UnlimitedHunting::kConsumeKey, -1));
    DataManager::Instance()->NextDayRefresh();
    EXPECT_EQ(Step::Energy, Hunt().ChallageConsumeType());
    // This is DataManager's switch, set after the new day has put the price back to Energy. Two
    // more runs then leave it there.
    DataManager::Instance()->isTest = true;
    Hunt().DoChallage();
    Hunt().DoChallage();
    EXPECT_EQ(Step::Energy, Hunt().ChallageConsumeType());
}

TEST_F(UnlimitedHuntingTest, AStartIsPaidOnceAndBackAndASecondTapDoNothingUntilTheScreenIsBlack) {
    auto* pop = menu.pages->ShowPage<UnlimitedHuntingPop>();
    ASSERT_TRUE(pop);
    const size_t listeners = Hunt().RefreshCount();
    menu.pages->ShowPage<UnlimitedHuntingPop>();
    EXPECT_EQ(listeners, Hunt().RefreshCount()) << "showing it again registers its redraw once";
    // Energy is added before the count is read, so the difference below is the price alone.
    EnergySystem::AddEnergyPoint(EnergySystem::maxEnergyPoint());
    const int energy = EnergySystem::curEnergyPoint();
    pop->StartClick();
    pop->StartClick();
    EXPECT_EQ(energy - UnlimitedHuntingPop::ENERGY_POINT, EnergySystem::curEnergyPoint());
    EXPECT_TRUE(pop->Starting());
    // Both ways back are tried, through the page manager and on the pop-up itself. No frame has
    // run since the tap, so the fade is still pending.
    menu.pages->OnBack();
    pop->OnBack();
    EXPECT_TRUE(pop->IsShown()) << "Back waits for the fade";
}

TEST_F(UnlimitedHuntingTest, TheDiamondRunAsksFirstAndTooFewDiamondsOnlyOpenTheShortage) {
    // Starting one run uses up the energy step and leaves the day's price at Diamond.
    Hunt().DoChallage();
    Hunt().GetPassReward();
    auto* pop = menu.pages->ShowPage<UnlimitedHuntingPop>();
    ASSERT_TRUE(pop);
    // One diamond short of the price is the largest amount that must still be refused.
    ConsumeDataSystem::GetData(ConsumeType::Diamond)->saveData.totalNum = UnlimitedHuntingPop::DIAMOND_POINT - 1;
    pop->StartClick();
    EXPECT_FALSE(pop->Starting());
    EXPECT_EQ(UnlimitedHuntingPop::DIAMOND_POINT - 1, ConsumeDataSystem::GetCount(ConsumeType::Diamond));

    ConsumeDataSystem::GetData(ConsumeType::Diamond)->saveData.totalNum = UnlimitedHuntingPop::DIAMOND_POINT;
    pop->StartClick();
    EXPECT_EQ(UnlimitedHuntingPop::DIAMOND_POINT, ConsumeDataSystem::GetCount(ConsumeType::Diamond))
        << "nothing is spent before the confirmation";
    // A shown message among the system pop-ups replaces the one found by GetPage, and the last
    // such entry wins. The inner pop hides the outer one only within that if, so the final check
    // still asks the hunting pop-up.
    MessagePop* message = menu.pages->GetPage<MessagePop>(false);
    for (const auto& entry : menu.pages->SystemPopups())
        if (auto* pop = dynamic_cast<MessagePop*>(entry.TryGet()); pop && pop->IsShown()) message = pop;
    ASSERT_TRUE(message && message->IsShown());
    message->ConfirmClick();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_TRUE(pop->Starting());
}

}  // namespace
}  // namespace mortwake::testing
