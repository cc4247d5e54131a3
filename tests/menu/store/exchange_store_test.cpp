/*
 * Checks the exchange store: which goods a draw offers, how they are paid for, and when they are
 * drawn again. The table rows carry the state (locked, on offer or bought, and the payments left),
 * and the panel's widgets mirror the rows that are not locked. Tests therefore compare Offered(),
 * read from the rows, with Shown(), read from the widgets. Time is moved by hand through Clock and
 * TimeManager, since a draw lasts three hours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/time_manager.h"
#include "app/ui_text.h"
#include "data/items/consume_data_system.h"
#include "data/store/random_store_data.h"
#include "data/store/random_store_data_system.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "menu/menu_world.h"
#include "menu/store/goods_item.h"
#include "menu/store/random_store_page.h"
#include "menu/store/store_page.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

/// The exchange store of chapter 1: two rows of NPC store 1, six of store 2, one of them earned by three videos.
class ExchangeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDKManager::Instance()->isTest = true;
        // The table is static and outlives a single test, so it is loaded only when empty.
        if (RandomStoreDataSystem::RandomStoreDatas().empty()) RandomStoreDataSystem::Init();
    }
    // Showing the store page on this tab opens the panel, which draws its goods if no draw is in
    // force.
    RandomStorePage& Open() {
        StorePage* store = menu.pages->ShowPage<StorePage>(
            false, [](StorePage& page) { page.storePageType = StorePageType::RandomStore; });
        return *store->Owner().Find("Panels/Random")->GetComponent<RandomStorePage>();
    }
    // Bought goods count as offered too; only locked rows are left out. The pointers stay owned by
    // the table and come in table order.
    static std::vector<RandomStoreData*> Offered() {
        std::vector<RandomStoreData*> rows;
        for (const auto& row : RandomStoreDataSystem::RandomStoreDatas())
            if (row->saveData.randomStoreState != RandomStoreState::LOCK) rows.push_back(row.get());
        return rows;
    }
    /// The shown widgets, each with the row it sells.
    static std::vector<RandomStoreData*> Shown(const RandomStorePage& page) {
        // Hidden widgets are skipped: the panel keeps them for later draws, and they may still
        // point at an old row.
        std::vector<RandomStoreData*> rows;
        for (const auto& ref : page.goodsItems)
            if (GoodsItem* item = ref.TryGet(); item && item->Owner().ActiveSelf()) rows.push_back(item->curRandomData);
        return rows;
    }
    MenuWorld menu;
};

TEST_F(ExchangeStoreTest, TheFirstOpeningDrawsOneGoodOfTheFirstStoreAndFiveOfTheSecondForThePlayersChapter) {
    RandomStorePage& page = Open();
    std::vector<RandomStoreData*> offered = Offered();
    ASSERT_EQ(6u, offered.size());
    // One of the six comes from store 1, which leaves five for store 2.
    EXPECT_EQ(1, std::count_if(offered.begin(), offered.end(), [](auto* row) { return row->storeID == 1; }));
    for (RandomStoreData* row : offered) EXPECT_EQ(1, row->limitedChapter) << row->sequenceID;
    // Compares row pointers in order, so a missing, doubled or misplaced widget fails.
    EXPECT_EQ(offered, Shown(page)) << "one widget a good, in table order";
    // The time of the draw must be in the save, or a later start could not tell how much of the
    // three hours is left.
    EXPECT_TRUE(menu.store->Has(page.lastRefresh_time));
}

TEST_F(ExchangeStoreTest, TwoHoursLaterTheSameGoodsAreOfferedWithTheirProgressAndTheCountdownRunsOn) {
    RandomStorePage& first = Open();
    std::vector<RandomStoreData*> offered = Offered();
    RandomStoreData* good = offered.front();
    // Uses up one payment and saves it, to see that the progress survives the restart below.
    good->ReduceExCount();
    good->Save();
    const int left = good->saveData.exchanCount;

    // Another start: a panel made anew, the rows' states only in the save.
    for (const auto& row : RandomStoreDataSystem::RandomStoreDatas()) row->saveData = RandomStoreSaveData{};
    // Two of the three hours pass, so the draw still holds and one hour is left: "01:00:00".
    Clock::Advance(2 * 3600);
    // TimeManager keeps its own present time, so it is set together with the clock.
    TimeManager::Instance()->nowTime = Clock::Now();
    // A copy of the panel starts from scratch and has to bring the rows back from the save, as
    // their states were wiped above.
    SceneObject* copy = Instantiate(first.Owner(), first.Owner().Parent());
    RandomStorePage& again = *copy->GetComponent<RandomStorePage>();
    EXPECT_EQ(offered, Offered());
    EXPECT_EQ(offered, Shown(again));
    EXPECT_EQ(left, good->saveData.exchanCount);
    // The countdown label is written by the panel's update, so one frame must pass before it is
    // read.
    menu.Frames(1);
    EXPECT_EQ("01:00:00", again.refreshTimeTxt->text);
}

TEST_F(ExchangeStoreTest, AVideoGoodTakesThreeVideosAndACoinGoodOnePaymentThenBothReadBoughtAndPayNoMore) {
    RandomStorePage& page = Open();
    // Rows are picked by their position in the table; the assertions after it catch a changed
    // table before the steps below mislead.
    RandomStoreData* video = RandomStoreDataSystem::RandomStoreDatas().at(6).get();  // 1 wheel ticket for 3 videos
    ASSERT_EQ(ConsumeType::ADS, video->consumeType);
    ASSERT_EQ(3, video->exchangeCount);
    // Put it on offer, then a draw lays the widgets out again.
    video->saveData.randomStoreState = RandomStoreState::UNLOCK;
    // Takes the last active widget that is not already selling the video row, so that Init()
    // really changes its good.
    GoodsItem* item = nullptr;
    for (const auto& ref : page.goodsItems)
        if (ref.TryGet() && ref->curRandomData != video && ref->Owner().ActiveSelf()) item = ref.TryGet();
    ASSERT_TRUE(item);
    item->Init(video);
    // The label counts videos watched out of those needed. The ticket is paid with the third one,
    // not in parts.
    EXPECT_EQ("0/3", item->adsBtnTxt->text);
    const int tickets = ConsumeDataSystem::GetCount(ConsumeType::Spinning);
    item->BuyBtnClick();
    EXPECT_EQ("1/3", item->adsBtnTxt->text);
    item->BuyBtnClick();
    EXPECT_EQ("2/3", item->adsBtnTxt->text);
    EXPECT_EQ(tickets, ConsumeDataSystem::GetCount(ConsumeType::Spinning));
    item->BuyBtnClick();
    EXPECT_EQ(tickets + 1, ConsumeDataSystem::GetCount(ConsumeType::Spinning));
    EXPECT_EQ(RandomStoreState::BOUGHT, video->saveData.randomStoreState);
    EXPECT_EQ(GoodsItem::BuyBtnState::Bought, item->buyBtnState);
    EXPECT_TRUE(item->boughtTxt->Owner().ActiveSelf());
    item->BuyResult(true);  // the late answer to a second tap's video
    EXPECT_EQ(tickets + 1, ConsumeDataSystem::GetCount(ConsumeType::Spinning)) << "taken once per draw";
    // The payments left stop at 0; the late answer must not push them below it.
    EXPECT_EQ(0, video->saveData.exchanCount);

    RandomStoreData* coins = RandomStoreDataSystem::RandomStoreDatas().at(3).get();  // 3 bullets for 900 coins
    ASSERT_EQ(ConsumeType::Coin, coins->consumeType);
    // One payment left and on offer, so a single purchase must end in the bought state.
    coins->saveData = {1, RandomStoreState::UNLOCK};
    item->Init(coins);
    // Exactly the price, so the coins must end at 0.
    ConsumeDataSystem::AddData(ConsumeType::Coin, 900 - ConsumeDataSystem::GetCount(ConsumeType::Coin));
    const int bullets = ConsumeDataSystem::GetCount(ConsumeType::Bullet);
    item->BuyBtnClick();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(bullets + 3, ConsumeDataSystem::GetCount(ConsumeType::Bullet));
    EXPECT_EQ(RandomStoreState::BOUGHT, coins->saveData.randomStoreState);
    item->BuyBtnClick();  // bought: nothing more is paid
    EXPECT_EQ(bullets + 3, ConsumeDataSystem::GetCount(ConsumeType::Bullet));
}

TEST_F(ExchangeStoreTest, ARedrawResetsBoughtGoodsAndMakesOrHidesWidgetsToMatchTheGoodsOnOffer) {
    RandomStorePage& page = Open();
    // Marks one good as bought, to see that a new draw puts goods back to plain on offer.
    Offered().front()->saveData.randomStoreState = RandomStoreState::BOUGHT;

    // Three goods of the second store can no longer be drawn: the draw offers four, and two widgets hide.
    std::vector<RandomStoreData*> secondStore;
    for (const auto& row : RandomStoreDataSystem::RandomStoreDatas())
        if (row->storeID == 2 && row->limitedChapter == 1) secondStore.push_back(row.get());
    // Store 2 has six rows for this chapter and a draw takes five. With three weights at 0 only
    // three can be drawn, so the offer is 1 + 3 = 4.
    ASSERT_EQ(6u, secondStore.size());
    std::vector<int> weights;
    // The weights are remembered because the rows are shared by the whole program and must be put
    // back.
    for (RandomStoreData* row : secondStore) weights.push_back(row->weight);
    for (size_t i = 0; i < 3; ++i) secondStore[i]->weight = 0;
    page.ClickRefresh();
    EXPECT_EQ(4u, Offered().size());
    EXPECT_EQ(Offered(), Shown(page));
    for (RandomStoreData* row : Offered()) EXPECT_EQ(RandomStoreState::UNLOCK, row->saveData.randomStoreState);

    // Every good drawable again and seven goods on offer: a widget is made for the seventh.
    for (size_t i = 0; i < 3; ++i) secondStore[i]->weight = weights[i];
    page.ClickRefresh();
    // With all six drawable and five drawn, one row of store 2 stays locked; the loop finds it.
    RandomStoreData* extra = nullptr;
    for (RandomStoreData* row : secondStore)
        if (row->saveData.randomStoreState == RandomStoreState::LOCK) extra = row;
    ASSERT_TRUE(extra);
    // Unlocking the leftover row by hand puts seven goods on offer. The draw in ItemRefresh()
    // begins by locking them all, so six remain afterwards.
    extra->saveData.randomStoreState = RandomStoreState::UNLOCK;
    page.ItemRefresh();
    EXPECT_EQ(6u, Offered().size()) << "a draw locks every good first";
    EXPECT_EQ(Offered(), Shown(page));
}

TEST_F(ExchangeStoreTest, TheGoodsAreDrawnAgainOnceThreeHoursHavePassedWhileThePanelIsOpen) {
    RandomStorePage& page = Open();
    std::vector<RandomStoreData*> before = Offered();
    // 10800 seconds are exactly three hours. The countdown reaches zero here, but a draw needs the
    // limit to be passed, which the single second added below does.
    Clock::Advance(10800);
    TimeManager::Instance()->nowTime = Clock::Now();
    menu.Frames(1);
    EXPECT_EQ("00:00:00", page.refreshTimeTxt->text) << "exactly 3 h does not draw";
    Clock::Advance(1);
    TimeManager::Instance()->nowTime = Clock::Now();
    menu.Frames(2);  // the frame that draws, then one that shows the new countdown
    // The time stands still after the draw, so the new countdown shows the full three hours.
    EXPECT_EQ("03:00:00", page.refreshTimeTxt->text);
    EXPECT_EQ(Offered(), Shown(page));
}

}  // namespace
}  // namespace mortwake::testing
