/*
 * Tests the week of daily awards: one claim a day, the doubled claim for watching an advert, and
 * the highlight, tip and buttons that follow from the claim's state. The fixture reads the week
 * from the award system and opens the pop-up once. Days then pass by moving the clock, letting the
 * game notice the new day and refreshing the pop-up. The tests compare the award data, the item
 * counts and the award pop-ups with what the cells and buttons show.
 */
#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/task/daily_award_data.h"
#include "data/task/daily_award_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "menu/rewards/daily_award_child.h"
#include "menu/rewards/daily_award_pop.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

// In seconds, the unit `Clock::Advance` takes.
constexpr double kDay = 24 * 3600;

class DailyAwardPopTest : public RewardPopsFixture {
protected:
    void SetUp() override {
        // Has to come first: it initialises the data hub, from which the week is read next.
        RewardPopsFixture::SetUp();
        week = DailyAwardSystem::GetWeek();
        ASSERT_EQ(7u, week.size());
        pop = menu.pages->ShowPage<DailyAwardPop>();
        ASSERT_TRUE(pop);
        ASSERT_EQ(7u, pop->awards.size());
    }
    /// The clock moves on to the next morning and the game notices the new day, as its start does.
    void NextDay() {
        Clock::Advance(kDay);
        if (TimeManager::Instance()->CheckAndSetNextDay()) DataManager::Instance()->NextDayRefresh();
        // The pop-up stays open from one day to the next, so it has to be told to redraw.
        pop->Refresh();
    }
    /// The day whose cell holds today's highlight, 0 when it is hidden.
    int HighlightedDay() const {
        SceneObject* effect = pop->dailyEffect.TryGet();
        if (!effect || !effect->ActiveSelf()) return 0;
        // The highlight is moved by giving it another parent, so the cell it hangs under tells the
        // day. If it is active under none of the cells the result is -1, which keeps a misplaced
        // highlight apart from a hidden one.
        for (const auto& cell : pop->awards)
            if (effect->Parent() == &cell->Owner()) return cell->curdata->day;
        return -1;
    }
    /// Which claim buttons are offered: "double" (with the plain one beside it), "plain", or "none" (greyed).
    std::string Buttons() const {
        // The doubled claim is recognised by two buttons being active together. Without it the
        // single button tells the rest: it can be pressed for "plain" and cannot for "none". "?"
        // stands for a combination the tests do not expect.
        if (pop->doubleGetBtn->Owner().ActiveSelf() && pop->grayBtn->Owner().ActiveSelf()) return "double";
        if (!pop->getBtn->Owner().ActiveSelf()) return "?";
        return pop->getBtn->Interactable() ? "plain" : "none";
    }
    // Pointers to the live award data, not copies: a claim shows in them at once, and a test can
    // replace a day's award through them.
    std::vector<DailyAwardData*> week;
    DailyAwardPop* pop = nullptr;
};

TEST_F(DailyAwardPopTest, OneAwardADayAlongTheWeekWithTheHighlightOnTodaysCell) {
    EXPECT_EQ(DailyAwardState::CanGet, week.at(0)->saveData.state) << "the first start is day 1";
    EXPECT_EQ(1, HighlightedDay());
    EXPECT_EQ("double", Buttons());
    EXPECT_EQ(week.at(1)->describe, pop->tip->key) << "the first week's tip names day 2";
    EXPECT_TRUE(pop->awards.at(0)->todayObj->ActiveSelf());
    EXPECT_FALSE(pop->awards.at(0)->dayTxt->Owner().ActiveSelf());

    const int id = week.at(0)->awardID;
    const int before = ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id));
    pop->GetClick();
    EXPECT_EQ(before + week.at(0)->awardCount, ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id)));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{id, week.at(0)->awardCount}}), Awards());
    EXPECT_EQ("none", Buttons()) << "claimed today: a greyed button";
    EXPECT_EQ("Recieved", pop->getTxt->key);
    EXPECT_EQ(0, HighlightedDay());
    EXPECT_TRUE(pop->awards.at(0)->gotObj->ActiveSelf());

    // A second tap the same day gives nothing.
    CloseAwards();
    // The awards were closed first, so an empty list now means that the second tap opened nothing.
    pop->GetClick();
    EXPECT_TRUE(Awards().empty());

    // The same day again later gives nothing either; the next one opens day 2.
    Clock::Advance(3600);
    // One hour later is still the same day for the time manager, so no refresh is due; the full
    // day added next is what opens day 2.
    EXPECT_FALSE(TimeManager::Instance()->CheckAndSetNextDay());
    NextDay();
    EXPECT_EQ(DailyAwardState::CanGet, week.at(1)->saveData.state);
    EXPECT_EQ(2, HighlightedDay());
    pop->GetClick();
    EXPECT_EQ(week.back()->describe, pop->tip->key) << "once day 2 is claimed the tip names day 7";
}

TEST_F(DailyAwardPopTest, ADoubledClaimGivesTwiceWhatStacksAndCoinsBesideWhatDoesNot) {
    // Day 1 stacks: twice the count, shown as one entry.
    DailyAwardData& stacking = *week.at(0);
    const auto kind = static_cast<ConsumeType>(stacking.awardID);
    const int before = ConsumeDataSystem::GetCount(kind);
    // In the fixture's test mode the advert counts as watched at once, so the claim is complete
    // when this call returns.
    pop->GetDobleClick();
    EXPECT_EQ(before + 2 * stacking.awardCount, ConsumeDataSystem::GetCount(kind));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{stacking.awardID, 2 * stacking.awardCount}}), Awards());
    EXPECT_EQ(DailyAwardState::Got, stacking.saveData.state);
    CloseAwards();

    // A gun does not stack: it comes once, with 1000 coins for the second half.
    WeaponBaseData* gun = nullptr;
    // Looks for a gun the player does not own yet, since the unlocking is what proves the award
    // arrived. With several locked guns the last one is taken.
    for (const auto& row : WeaponDataSystem::WeaponDatas())
        if (row->saveData.state == WeaponDataState::Lock) gun = row.get();
    ASSERT_TRUE(gun);
    NextDay();
    // Day 2's award is replaced after the day has changed and before the claim, so the claim pays
    // the gun.
    week.at(1)->awardID = gun->itemID;
    week.at(1)->awardCount = 1;
    const int coins = ConsumeDataSystem::GetCount(ConsumeType::Coin);
    pop->GetDobleClick();
    EXPECT_NE(WeaponDataState::Lock, gun->saveData.state);
    EXPECT_EQ(coins + DailyAwardPop::kDoubleCoins, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    // Two entries in a fixed order: the gun once, then the coins that stand in for its second
    // copy.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{gun->itemID, 1}, {11003, DailyAwardPop::kDoubleCoins}}), Awards());
}

TEST_F(DailyAwardPopTest, WithoutAdvertsOnlyThePlainClaimAndAFailedOneGivesNothing) {
    sdk->isTest = false;  // plays are counted, and no advert service answers here
    // One play left is enough to offer the doubled claim, even though no advert can be shown.
    sdk->SetADSNum(static_cast<int>(VideoADSType::Double_DailyAward), 1);
    pop->Refresh();
    EXPECT_EQ("double", Buttons());
    pop->GetDobleClick();
    // A few frames pass so that the failure and its tip can come through.
    menu.Frames(3);
    EXPECT_TRUE(TipShown("WATCH_FAILED"));
    // The day must stay open after a failed advert, so the player can still claim it.
    EXPECT_EQ(DailyAwardState::CanGet, week.at(0)->saveData.state);

    sdk->SetADSNum(static_cast<int>(VideoADSType::Double_DailyAward), 0);
    pop->Refresh();
    EXPECT_EQ("plain", Buttons());
    EXPECT_EQ("Reward", pop->getTxt->key);
}

TEST_F(DailyAwardPopTest, OnTheSeventhDayTheHighlightHidesAndItsGlowStaysUntilClaimed) {
    // Six rounds claim days 1 to 6 and move on after each, which leaves day 7 open and unclaimed.
    for (int day = 1; day < 7; ++day) {
        pop->GetClick();
        NextDay();
    }
    ASSERT_EQ(DailyAwardState::CanGet, week.at(6)->saveData.state);
    // 0 means hidden, as opposed to -1 for a highlight under the wrong parent: the last day has
    // its own glow instead.
    EXPECT_EQ(0, HighlightedDay());
    EXPECT_TRUE(pop->lastDayEffect->ActiveSelf());
    EXPECT_TRUE(pop->awards.at(6)->todayObj->ActiveSelf());
    pop->GetClick();
    EXPECT_FALSE(pop->lastDayEffect->ActiveSelf());
    EXPECT_EQ("none", Buttons());
}

}  // namespace
}  // namespace mortwake::testing
