/*
 * Checks the lucky wheel: the weighted draw and the resting angle as plain functions, then whole
 * spins on the page. A click takes the price, uses up the day's spin and saves the prize as unpaid
 * before the wheel turns; the stop pays it and clears the record. If the page goes away first, the
 * main page pays from that record. The fixture lends LuckPop a seeded generator, so that a test
 * can work out the drawn slot in advance.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"
#include "menu/rewards/ads_tip_pop.h"
#include "menu/rewards/luck_pop.h"
#include "menu/rewards/luck_pop_item.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

// The running sums of 10, 20 and 70 are 10, 30 and 100. Roll 29 is below 30 and gives slot 1,
// while roll 30 is not and gives slot 2.
TEST(LuckPopDraw, TheRollFallsInTheFirstSlotWhoseRunningWeightPassesIt) {
    const std::vector<int> weights{10, 20, 70};
    struct Case {
        int roll, slot;
    };
    for (Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2}, Case{99, 2}})
        EXPECT_EQ(c.slot, LuckPop::DrawSlot(weights, c.roll)) << "roll " << c.roll;
    // A slot of weight 0 is never drawn; with every weight 0 nothing is.
    for (int roll = 0; roll < 10; ++roll) EXPECT_NE(1, LuckPop::DrawSlot({5, 0, 5}, roll));
    // The result is empty, not slot 0, which is why the check is for absence.
    EXPECT_FALSE(LuckPop::DrawSlot({0, 0}, 0));
}

TEST(LuckPopDraw, TheWheelStopsWithTheDrawnSlotUnderThePointerAndPrizesPickTheirPicture) {
    // The angle is half a step, less one step for each slot from the drawn one to the end, less
    // the full turns. For slot 2 of 8 with 9 turns: 22.5 - 45 * 6 - 9 * 360 = -3487.5. The step is
    // a whole number, so seven slots get 51.
    EXPECT_FLOAT_EQ(-3487.5f, LuckPop::FinalAngle(2, 8, 9));
    EXPECT_FLOAT_EQ(25.5f - 51 * 7 - 8 * 360, LuckPop::FinalAngle(0, 7, 8)) << "seven slots step 51 degrees";
    // The picture changes at exactly 2000 and 4000, so the values on both sides of each bound are
    // tried.
    for (auto [prize, picture] : {std::pair{0, 0}, {1999, 0}, {2000, 1}, {2500, 1}, {3999, 1}, {4000, 2}, {9000, 2}})
        EXPECT_EQ(picture, LuckPop::PrizePicture(prize)) << prize;
}

class LuckPopTest : public RewardPopsFixture {
protected:
    void SetUp() override {
        RewardPopsFixture::SetUp();
        ASSERT_EQ(2, DataManager::Instance()->LotteryActiveNUM()) << "the first start is the lottery's first day";
        // random is a static pointer to the fixture's own generator. TearDown must clear it, or it
        // would point at a destroyed object once the test ends.
        LuckPop::random = &draws;
        pop = menu.pages->ShowPage<LuckPop>();
        ASSERT_TRUE(pop);
    }
    void TearDown() override { LuckPop::random = nullptr; }
    int Diamonds() const { return ConsumeDataSystem::GetCount(ConsumeType::Diamond); }
    // Adds the difference, which may be negative, to reach an exact balance: holding 300 and
    // wanting 1000 adds 700.
    void HoldDiamonds(int count) { ConsumeDataSystem::AddData(ConsumeType::Diamond, count - Diamonds()); }
    // Defaults to 1, so a day with nothing stored counts as having its spin left.
    int SpinLeft() const { return DataEncryptionManager::GetInt(PlayerRecorderKey::LOTTERY_ENTER_KEY, 1); }
    // -1 means no prize is owed, which keeps a saved prize of 0 distinct from none.
    int Unpaid() const { return DataEncryptionManager::GetInt(LuckPop::kUnpaidPrizeKey, -1); }
    /// The slot whose middle stands under the pointer at the top, clockwise from it.
    int SlotUnderPointer() const {
        const float turned = pop->diskImg->Owner().LocalEulerAngles().z;
        const int step = 360 / static_cast<int>(pop->randomList.size());
        // Brings the angle into one turn and counts whole steps. A wheel of eight resting at 112.5
        // gives 112.5 / 45 = 2.5, so slot 2. Slots rest on their middle, which keeps small
        // rounding errors away from the edges.
        return static_cast<int>(std::floor(std::fmod(turned + 360.0f, 360.0f) / static_cast<float>(step)));
    }

    Random draws{42};
    LuckPop* pop = nullptr;
};

TEST_F(LuckPopTest, TheFirstDayShowsItsPricePrizesAndPictures) {
    EXPECT_EQ(pop->oneDayDiamond, pop->diamondNumList);
    EXPECT_EQ(pop->oneDayRandom, pop->randomList);
    EXPECT_EQ(pop->consumeDiamondList.at(0), pop->consumDiamond);
    EXPECT_EQ(std::to_string(pop->consumDiamond), pop->consumTxt->text);
    ASSERT_EQ(pop->randomList.size(), pop->luckPopItems.size());
    EXPECT_EQ(0, 360 % static_cast<int>(pop->randomList.size())) << "the slots share the turn evenly";
    for (size_t i = 0; i < pop->luckPopItems.size(); ++i) {
        const LuckPopItem& item = *pop->luckPopItems[i];
        EXPECT_EQ(std::to_string(pop->diamondNumList[i]), item.diamondNumTxt->text);
        EXPECT_EQ(pop->luckPopSpr.at(static_cast<size_t>(LuckPop::PrizePicture(pop->diamondNumList[i]))),
                  item.diamondImg->sprite);
    }
    EXPECT_TRUE(pop->lotteryBtn->Interactable());
    EXPECT_FALSE(pop->timeTxt->Owner().ActiveSelf());
}

TEST_F(LuckPopTest, ASpinPaysTheDrawnSlotOnceWhenTheWheelStopsOnIt) {
    HoldDiamonds(1000);
    // The same seed gives the same first number as draws. This holds only while the page takes
    // nothing from draws before the click; an extra draw would shift the expected slot.
    Random expected{42};
    const int roll = expected.Range(0, pop->allWidth);
    const int slot = *LuckPop::DrawSlot(pop->randomList, roll);
    const int prize = pop->diamondNumList.at(static_cast<size_t>(slot));

    pop->Click();
    EXPECT_TRUE(pop->isRotate);
    EXPECT_EQ(1000 - pop->consumDiamond, Diamonds());
    EXPECT_EQ(0, SpinLeft());
    EXPECT_EQ(prize, Unpaid()) << "the prize is saved with the spend";
    // A second click and Back both arrive mid-turn; the checks below expect neither to have an
    // effect.
    pop->Click();
    pop->OnBack();
    menu.Frames(2);
    EXPECT_EQ(1000 - pop->consumDiamond, Diamonds()) << "no second spin while it turns";
    EXPECT_TRUE(pop->IsShown()) << "Back waits for the wheel";

    // Half a second beyond rotateTime leaves room for the stop to be handled and the prize paid.
    menu.Seconds(pop->rotateTime + 0.5f);
    EXPECT_FALSE(pop->isRotate);
    EXPECT_EQ(slot, pop->awardListNum);
    // Compares the picture with the data: the slot seen under the pointer must be the one that was
    // paid.
    EXPECT_EQ(slot, SlotUnderPointer());
    EXPECT_EQ(1000 - pop->consumDiamond + prize, Diamonds());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{11004, prize}}), Awards());
    EXPECT_EQ(-1, Unpaid());
    EXPECT_FALSE(LuckPop::PayUnpaidPrize()) << "paid once";

    // Today's spin is used: greyed, the price hidden, the time to midnight counting down every second.
    EXPECT_FALSE(pop->lotteryBtn->Interactable());
    EXPECT_FALSE(pop->consumTxt->Owner().ActiveSelf());
    EXPECT_TRUE(pop->coolTimeTip->Owner().ActiveSelf());
    EXPECT_TRUE(pop->timeTxt->Owner().ActiveSelf());
    const std::string shown = pop->timeTxt->text;
    // Moves the calendar time the countdown is measured against. The frames after it let the
    // once-a-second redraw happen.
    Clock::Advance(5);
    menu.Seconds(1.2f);
    EXPECT_NE(shown, pop->timeTxt->text);
    // Presses the button itself instead of calling Click(), so this checks that a greyed button
    // passes nothing on.
    pop->lotteryBtn->Press();
    EXPECT_FALSE(pop->isRotate);
}

TEST_F(LuckPopTest, ASpinCutShortByLeavingIsPaidOnTheNextVisitToTheMainPage) {
    HoldDiamonds(1000);
    pop->Click();
    const int prize = Unpaid();
    // Proves the click really saved a prize; with -1 here the later sums would be meaningless.
    ASSERT_GE(prize, 0);
    menu.Seconds(1);
    // The menu goes away with the page mid-turn, as when the game is quit.
    menu.world.DestroyImmediate(pop->Owner());
    // pop points at a destroyed page from here on, so the remaining checks read only the stored
    // values and the awards.
    menu.Frames(1);
    // The price is already gone and the prize not yet added, so the main page must raise this
    // balance by exactly the prize.
    const int before = Diamonds();
    ASSERT_TRUE(menu.pages->ShowPage<MainPage>());
    EXPECT_EQ(before + prize, Diamonds());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{11004, prize}}), Awards());
    EXPECT_EQ(-1, Unpaid());
}

TEST_F(LuckPopTest, TooFewDiamondsSpinNothingKeepTheSpinAndOpenTheShortagePath) {
    // One diamond short is the nearest balance that must be refused.
    HoldDiamonds(pop->consumDiamond - 1);
    pop->Click();
    EXPECT_FALSE(pop->isRotate);
    EXPECT_EQ(pop->consumDiamond - 1, Diamonds());
    EXPECT_EQ(1, SpinLeft());
    EXPECT_EQ(-1, Unpaid());
    bool offered = false;
    // Walks all system pop-ups, since the shortage path may have opened others besides the video
    // offer.
    for (const auto& entry : menu.pages->SystemPopups())
        if (auto* offer = dynamic_cast<AdsTipPop*>(entry.TryGet()); offer && offer->IsShown())
            offered = offer->consumeType == ConsumeType::Diamond;
    EXPECT_TRUE(offered) << "the diamonds' video offer";
}

}  // namespace
}  // namespace mortwake::testing
