/*
 * Checks the two places where a video pays out: the daily list of five videos and the offer shown
 * when a currency runs short. With sdk->isTest on, an advert succeeds within the click, so payment
 * can be checked at once; with it off, the advert fails and balances must stay put. Row states
 * live in DataManager, which lets a test prepare a row before opening the list.
 */
#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/rewards/ads_task_pop.h"
#include "menu/rewards/ads_tip_pop.h"
#include "menu/rewards/daily_video_child.h"
#include "menu/rewards/reward_pops.h"

namespace mortwake::testing {
namespace {

/// What a row offers: watch, claim, claimed or locked.
std::string Offer(const DailyVideoChild& row) {
    // The buttons are judged by their own flag, the marks by ActiveInHierarchy, so a mark under a
    // hidden parent does not count. No test expects "nothing", so a row showing none of the four
    // fails its comparison.
    if (row.VideoBtn->Owner().ActiveSelf()) return "watch";
    if (row.GetBtn->Owner().ActiveSelf()) return "claim";
    if (row.Got->ActiveInHierarchy()) return "claimed";
    if (row.canNotGet->ActiveInHierarchy()) return "locked";
    return "nothing";
}

int Count(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

class AdsTaskPopTest : public RewardPopsFixture {
protected:
    AdsTaskPop& Open() {
        AdsTaskPop* pop = menu.pages->ShowPage<AdsTaskPop>();
        EXPECT_TRUE(pop);
        return *pop;
    }
    std::vector<std::string> Offers(const AdsTaskPop& pop) const {
        std::vector<std::string> offers;
        for (const auto& row : pop.childList) offers.push_back(Offer(*row));
        return offers;
    }
    // The shared instance that stores the row states; the tests both prepare and check rows
    // through it.
    DataManager& hub = *DataManager::Instance();
};

TEST_F(AdsTaskPopTest, OnlyTheFirstOpenVideoCanBeWatchedAndEachPaysItsRowOnce) {
    AdsTaskPop& pop = Open();
    ASSERT_EQ(5u, pop.childList.size());
    EXPECT_EQ((std::vector<std::string>{"watch", "locked", "locked", "locked", "locked"}), Offers(pop));
    // The last prize changes with the day, so its id is asked from the hub; the other four are
    // fixed.
    EXPECT_EQ((std::vector<int>{11003, 11004, 11017, 11004, hub.GetTodayDebrisID()}), pop.ids);

    const int coins = Count(ConsumeType::Coin);
    pop.childList.at(0)->VideoClick();
    EXPECT_EQ(coins + 2000, Count(ConsumeType::Coin));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{11003, 2000}}), Awards());
    // The success answer goes straight to claimed, so the row does not stop at its claim button.
    EXPECT_EQ(DailyVideoChild::kClaimed, hub.GetDailyVideoState(0));
    pop.childList.at(1)->VideoClick();
    // Claiming row one opened row two, and claiming row two opened row three. One row at a time
    // offers its video.
    EXPECT_EQ((std::vector<std::string>{"claimed", "claimed", "watch", "locked", "locked"}), Offers(pop));

    // A second answer for a claimed row pays nothing.
    CloseAwards();
    pop.childList.at(0)->GetClick();
    EXPECT_EQ(coins + 2000, Count(ConsumeType::Coin));
    EXPECT_TRUE(Awards().empty());
}

TEST_F(AdsTaskPopTest, AWatchedRowOffersItsClaimAndAFailedAdvertLeavesEveryRow) {
    // A row watched but not yet claimed is set up before opening, since a normal click passes over
    // that state.
    hub.SetDailyVideoState(0, DailyVideoChild::kWatched);
    AdsTaskPop& pop = Open();
    // An unclaimed prize does not hold up the list: the next row can already be watched.
    EXPECT_EQ((std::vector<std::string>{"claim", "watch", "locked", "locked", "locked"}), Offers(pop));
    const int diamonds = Count(ConsumeType::Diamond);
    pop.childList.at(1)->VideoClick();
    EXPECT_EQ(diamonds + 20, Count(ConsumeType::Diamond));
    EXPECT_EQ((std::vector<std::string>{"claim", "claimed", "watch", "locked", "locked"}), Offers(pop));

    sdk->isTest = false;  // no advert service answers here: a failure
    pop.childList.at(2)->VideoClick();
    menu.Frames(3);
    EXPECT_TRUE(TipShown("Watch_Failed"));
    EXPECT_EQ((std::vector<std::string>{"claim", "claimed", "watch", "locked", "locked"}), Offers(pop));
    // State 0 is the untouched one, so the failed advert stored nothing and the row can be tried
    // again.
    EXPECT_EQ(0, hub.GetDailyVideoState(2));

    // The debug reset is for the test mode alone.
    pop.ResetTest();
    // Row two was claimed earlier in this test, so a reset that went through would show here.
    EXPECT_EQ(DailyVideoChild::kClaimed, hub.GetDailyVideoState(1));
    EXPECT_FALSE(pop.testBtn->ActiveSelf());
}

class AdsTipPopTest : public RewardPopsFixture {
protected:
    // Gives null when no offer is on screen; a closed pop-up that is still kept in the list does
    // not count.
    AdsTipPop* Shown() const {
        for (const auto& entry : menu.pages->SystemPopups())
            if (auto* pop = dynamic_cast<AdsTipPop*>(entry.TryGet()); pop && pop->IsShown()) return pop;
        return nullptr;
    }
};

TEST_F(AdsTipPopTest, AShortageOffersTheCurrencyForOneVideoAndPaysItOnceWatched) {
    struct Case {
        ConsumeType type;
        const char* key;
        int amount;
    };
    for (const Case& c :
         {Case{ConsumeType::Coin, "STOREPAGE_COIN", 2000}, Case{ConsumeType::Diamond, "STOREPAGE_DIAMOND", 50}}) {
        menu.pages->ShowLackOfMoney(c.type, 1e6f, {}, {});
        AdsTipPop* pop = Shown();
        ASSERT_TRUE(pop) << c.key;
        EXPECT_EQ(c.type, pop->consumeType);
        // The text is the translated currency name with a question mark added, so it is built the
        // same way here and holds in whichever language is set.
        EXPECT_EQ(LanguageManager::Translate(c.key) + "?", pop->txt_Type->Text());
        const int before = Count(c.type);
        pop->WatchClick();
        EXPECT_EQ(before + c.amount, Count(c.type)) << c.key;
        EXPECT_EQ((std::vector<std::pair<int, int>>{{static_cast<int>(c.type), c.amount}}), Awards());
        EXPECT_FALSE(Shown()) << "closed once paid";
        // Closes this round's award, so that the next currency's check finds its own award alone.
        CloseAwards();
    }
}

TEST_F(AdsTipPopTest, AFailedVideoPaysNothingAndStaysAndAnotherCurrencyHidesIt) {
    menu.pages->ShowLackOfMoney(ConsumeType::Coin, 1e6f, {}, {});
    AdsTipPop* pop = Shown();
    ASSERT_TRUE(pop);
    const int before = Count(ConsumeType::Coin);
    sdk->isTest = false;
    pop->WatchClick();
    menu.Frames(3);
    EXPECT_EQ(before, Count(ConsumeType::Coin));
    // Comparing pointers shows that the very same offer is still open after the failure, not a new
    // one.
    EXPECT_EQ(pop, Shown());

    // DNA has no video offer, so asking for one closes the pop-up that is already open instead of
    // leaving the coin offer standing.
    pop->ShowAdTip(ConsumeType::DNA);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace mortwake::testing
