/*
 * Plays the boss challenge through a menu world of its own: the day's states, the wait between
 * attempts, the rewards, the price of an attempt and the pop-up. The tests share the challenge
 * that DataManager holds, put it into a state with ChangeState or a settled battle, then read back
 * its state, its rewards and the pop-up's buttons. Time moves in two parts, the wall clock first
 * and then some frames, because the challenge reacts on ticks and not on the clock's jump itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/time_manager.h"
#include "battle_ui/guide_manager.h"
#include "battle_ui/settle_page.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_system.h"
#include "data/stages/stage_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "menu/menu_world.h"
#include "menu/modes/boss_challenge.h"
#include "menu/modes/boss_challenge_pop.h"
#include "stage/fighting_data_manager.h"

namespace mortwake::testing {
namespace {

// This is a story stage number, not a chapter number: MenuWorld passes the stages before 13.
constexpr int kChapterTwo = 13;
using State = BossChallenge::BossChallengeState;

class BossChallengeTest : public ::testing::Test {
protected:
    BossChallenge& Boss() { return DataManager::Instance()->bossChallenge(); }
    /// Moves the clock on and lets the game's clock tick the challenge.
    void Pass(double seconds) {
        // The jump alone runs no game code. The 1.1 s after it come to 50 frames of 1/45 s, enough
        // for a tick that comes once a second.
        Clock::Advance(seconds);
        menu.Seconds(1.1f);
    }
    // ShowPage also hands back a pop-up that it did not bring up, so callers that care check
    // IsShown themselves. The check is an EXPECT because ASSERT macros work only in functions that
    // return void.
    BossChallengePop& OpenPop() {
        BossChallengePop* pop = menu.pages->ShowPage<BossChallengePop>();
        EXPECT_TRUE(pop);
        return *pop;
    }
    // A button that is not set counts as not shown.
    static bool Shown(const Ref<Button>& button) { return button && button->Owner().ActiveSelf(); }
    static int Diamonds() { return ConsumeDataSystem::GetCount(ConsumeType::Diamond); }
    // Writes the saved total directly, so a test starts from an exact balance whatever the save
    // held.
    static void SetDiamonds(int count) { ConsumeDataSystem::GetData(ConsumeType::Diamond)->saveData.totalNum = count; }

    MenuWorld menu{kChapterTwo};
};

TEST_F(BossChallengeTest, EachEndMovesTheDayOnAsTheTableSays) {
    struct Case {
        State from;
        bool won;
        State to;
    };
    // Winning or losing matters only for the free attempt: a win leads to the first paid one, a
    // loss to the wait. Either paid attempt is used up by its end, won or lost. Wait and Finish
    // have no battle of their own, and an end reported there gives Finish.
    for (const Case& c :
         {Case{State::FreeStart, true, State::CostStart1}, Case{State::FreeStart, false, State::Wait},
          Case{State::CostStart1, true, State::CostStart2}, Case{State::CostStart1, false, State::CostStart2},
          Case{State::CostStart2, true, State::Finish}, Case{State::CostStart2, false, State::Finish},
          Case{State::Wait, true, State::Finish}, Case{State::Finish, false, State::Finish}}) {
        EXPECT_EQ(c.to, BossChallenge::NextState(c.from, c.won)) << static_cast<int>(c.from) << " " << c.won;
    }
}

TEST_F(BossChallengeTest, TheWaitEndsAfterFiveMinutesOnlyWhileThePopUpWatches) {
    Boss().ChangeState(State::Wait);
    Pass(600);
    EXPECT_EQ(State::Wait, Boss().currentState()) << "closed, the pop-up leaves the wait as it was";

    BossChallengePop& pop = OpenPop();
    // Ten minutes are already more than the wait's 300 s; these frames let a tick reach the pop-up
    // now that it is open.
    menu.Seconds(1.1f);
    EXPECT_EQ(State::FreeStart, Boss().currentState());
    EXPECT_TRUE(Shown(pop.startBtn));
    EXPECT_FALSE(Shown(pop.skipBtn));

    // A new wait counts down from 300 s; a clock set back shows 1000 until it passes the wait's start again.
    Boss().ChangeState(State::Wait);
    // 300 - 100 leaves 200, with 2 s of leeway for the frames stepped on the way.
    Pass(100);
    EXPECT_NEAR(200, Boss().skipRefreshTimeTick(), 2);
    EXPECT_EQ(State::Wait, Boss().currentState());
    // The clock now stands about 3500 s before the wait began. That must not count as a finished
    // wait, or setting the clock back would give a free attempt.
    Pass(-3600);
    EXPECT_EQ(TimeManager::kNotStarted, Boss().skipRefreshTimeTick());
    EXPECT_EQ(State::Wait, Boss().currentState());
    pop.Close();
}

TEST_F(BossChallengeTest, ANewDayFreesTheChallengeAndDrawsItsRewardsAndSavedTextsReadBackWithoutBlanks) {
    EXPECT_EQ((std::vector<int>{11016, 16001, 16003}), Boss().rewardIDs()) << "the defaults until the first new day";
    EXPECT_EQ((std::vector<int>{1, 1, 1}), Boss().rewardCounts());
    Boss().ChangeState(State::Finish);
    // NextState never leads out of Finish; the new day does.
    Pass(BossChallenge::kDaySeconds);
    EXPECT_EQ(State::FreeStart, Boss().currentState());
    EXPECT_EQ(Boss().recorderDayTime(), Clock::Now().Date()) << "the new day starts at midnight";
    const std::vector<int>& ids = Boss().rewardIDs();
    const std::vector<int>& counts = Boss().rewardCounts();
    ASSERT_EQ(ids.size(), counts.size());
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(BossChallenge::kGoldBoxID, ids.front());
    // The gold box is at index 0, so the sum starts at 1: one kind gives 3, two kinds give 1 and 2
    // in some order.
    int debris = 0;
    for (size_t i = 1; i < counts.size(); ++i) debris += counts[i];
    EXPECT_EQ(3, debris) << "three pieces, of one kind or two";

    // IDs and counts are matched by position, so blanks must not become entries: the trailing and
    // doubled underscores still leave two of each.
    menu.store->SetText(BossChallenge::kRewardIDsKey, "11016_16001_");
    menu.store->SetText(BossChallenge::kRewardCountsKey, "1__2_");
    Boss().SetReward();
    EXPECT_EQ((std::vector<int>{11016, 16001}), Boss().rewardIDs());
    EXPECT_EQ((std::vector<int>{1, 2}), Boss().rewardCounts());
}

TEST_F(BossChallengeTest, EveryWonAttemptPaysTheDaysRewardsAndALossOnlyMovesTheDay) {
    FightingDataManager& battle = *FightingDataManager::Instance();
    StageData* stage = Boss().CurChallengeData();
    ASSERT_TRUE(stage);
    EXPECT_EQ(StagePlayType::BossChallenge, stage->stagePlayType);
    const int boxes = ConsumeDataSystem::GetCount(ConsumeType::GoldBox);
    const int debris = DebrisSystem::GetCount(16001) + DebrisSystem::GetCount(16003);
    // One whole battle end: the stage is made current, the result settled, and the settle page
    // opened and closed. A failed ASSERT in here leaves the lambda, not the test.
    auto settle = [&](bool won) {
        battle.StageInit(*stage);
        battle.SettleGame(won);
        SettlePage* page = menu.pages->ShowPage<SettlePage>();
        ASSERT_TRUE(page);
        page->Close();
    };
    settle(true);
    EXPECT_EQ(State::CostStart1, Boss().currentState());
    settle(false);
    EXPECT_EQ(State::CostStart2, Boss().currentState());
    settle(true);
    EXPECT_EQ(State::Finish, Boss().currentState());
    // The day ran win, loss, win on the default rewards of one box and one piece of each debris:
    // two wins give 2 boxes and 2 x 2 = 4 pieces.
    EXPECT_EQ(boxes + 2, ConsumeDataSystem::GetCount(ConsumeType::GoldBox));
    EXPECT_EQ(debris + 4, DebrisSystem::GetCount(16001) + DebrisSystem::GetCount(16003)) << "one of each a win";
}

TEST_F(BossChallengeTest, APaidAttemptCostsTwoHundredOnceAndBackWaitsForTheFade) {
    Boss().ChangeState(State::CostStart1);
    BossChallengePop& pop = OpenPop();
    EXPECT_TRUE(Shown(pop.costStartBtn));
    EXPECT_EQ("2/2", pop.extraTime->text);
    // One diamond short: the click must neither start the battle nor touch the balance.
    SetDiamonds(BossChallengePop::kCostDiamonds - 1);
    pop.CostClick();
    EXPECT_FALSE(pop.Starting());
    EXPECT_EQ(BossChallengePop::kCostDiamonds - 1, Diamonds());

    // Twice the price, so that a second charge could be paid and would show as a balance of 0.
    SetDiamonds(2 * BossChallengePop::kCostDiamonds);
    pop.CostClick();
    pop.CostClick();
    pop.StartClick();
    EXPECT_EQ(BossChallengePop::kCostDiamonds, Diamonds()) << "charged once";
    EXPECT_TRUE(pop.Starting());
    menu.pages->OnBack();
    EXPECT_TRUE(pop.IsShown());
}

TEST_F(BossChallengeTest, UnderTheTutorialsVeilThePopUpNeitherShowsNorStaysQueued) {
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide && guide->maskRect);
    guide->maskRect->Owner().SetActive(true);
    ASSERT_TRUE(guide->IsMaskShown());
    // The page object comes back although the veil keeps it hidden. It must not wait in the queue
    // either, or it could come up later, unasked.
    BossChallengePop& pop = OpenPop();
    EXPECT_FALSE(pop.IsShown());
    EXPECT_FALSE(menu.pages->QueueHolds(pop));
}

}  // namespace
}  // namespace mortwake::testing
