/*
 * Walks through the PVP screens: the fighting page with its score board, the wait and settlement
 * that follow a match, the name prompt and panel on the map, and the ticket and goods stores. The
 * tests call the click handlers directly and set the currencies to exact amounts first, so a price
 * shows up as the difference in a count. A match is prepared in a fixed order, with SetPVPModel
 * first, then the board's Init, then SetBegin.
 */
#include <gtest/gtest.h>

#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/pvp/pvp_data_system.h"
#include "data/pvp/pvp_store_data.h"
#include "data/pvp/pvp_store_system.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "menu/map/map_page.h"
#include "menu/menu_world.h"
#include "menu/pvp/pvp_fighting_page.h"
#include "menu/pvp/pvp_info.h"
#include "menu/pvp/pvp_login_pop.h"
#include "menu/pvp/pvp_over_wait_pop.h"
#include "menu/pvp/pvp_panel.h"
#include "menu/pvp/pvp_settle_page.h"
#include "menu/pvp/pvp_store_item.h"
#include "menu/pvp/pvp_store_pop.h"
#include "menu/store/store_item_pop.h"

namespace mortwake::testing {
namespace {

int Count(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

// Sets the count to an exact amount by adding the difference, which may be negative: with 5 held
// and 3 wanted it adds -2.
void Hold(ConsumeType type, int count) {
    ConsumeDataSystem::AddData(type, count - Count(type));
}

class PvpPagesTest : public ::testing::Test {
protected:
    MenuWorld menu;

    // A page that does not exist counts as not shown, so callers need no null check.
    bool Shown(const GamePage* page) const { return page && page->IsShown(); }
    template <typename T>
    bool Shown() const {
        return Shown(menu.pages->GetPage<T>());
    }
};

TEST_F(PvpPagesTest, TheLongMatchEndsAtTheTenthKillOfEitherSideAndTheShortOneNeverOnKills) {
    struct Case {
        PVPType type;
        int player, enemy;
        bool ends;
    };
    // Ten kills by one side end an O2O match, and the two sides are not added together: 9:9 goes
    // on despite 18 kills. P2P has no kill limit, so 40:40 goes on too.
    for (const Case& c : {Case{PVPType::O2O, 9, 9, false}, Case{PVPType::O2O, 10, 3, true},
                          Case{PVPType::O2O, 0, 10, true}, Case{PVPType::P2P, 40, 40, false}}) {
        PVPFightingPage* page = menu.pages->ShowPage<PVPFightingPage>();
        ASSERT_TRUE(page);
        page->SetPVPModel(c.type);
        page->scoreBoard->Init();
        page->SetBegin();
        page->SetKill(c.player, c.enemy);
        EXPECT_EQ(c.ends, !page->ChecekActive()) << c.player << ":" << c.enemy;
        EXPECT_EQ(c.ends, Shown<PVPOverWaitPop>());
        // The wait pop-up is put away and the page closed, or the next case would find them still
        // shown.
        if (auto* wait = menu.pages->GetPage<PVPOverWaitPop>()) wait->Hide();
        page->Close();
    }
}

TEST_F(PvpPagesTest, TheClockStopsAtZeroWithoutEndingAndTheWaitLeadsToTheSettlementAndBack) {
    PVPFightingPage* page = menu.pages->ShowPage<PVPFightingPage>();
    ASSERT_TRUE(page);
    page->SetPVPModel(PVPType::P2P);
    PVPScoreBoard& board = *page->scoreBoard;
    // The length of the match is known once the model is set, before Init runs.
    EXPECT_FLOAT_EQ(30, board.maxGameTime);
    board.Init();
    page->SetBegin();
    // The two flags count separately, the first for the player and the second for the enemy. One
    // call can therefore score for both sides, which gives 2 to 1 here.
    board.AddKill(true, false);
    board.AddKill(true, true);
    EXPECT_EQ(2, board.playerKill);
    EXPECT_EQ("1", board.enemyKillNumTxt->text);
    // One second more than the 30 the clock allows.
    menu.Seconds(31);
    EXPECT_FALSE(board.isGaming);
    EXPECT_TRUE(page->ChecekActive()) << "running out of time only stops the clock";

    // The match is ended explicitly, since the clock running out has left it active.
    page->SetGameOver(true, false);
    ASSERT_TRUE(Shown<PVPOverWaitPop>());
    // The wait closes without a tap within this time, takes the fighting page with it and opens
    // the settlement.
    menu.Seconds(4.5f);
    EXPECT_FALSE(Shown<PVPOverWaitPop>());
    EXPECT_FALSE(Shown(page));
    ASSERT_TRUE(Shown<PVPSettlePage>());
    menu.pages->GetPage<PVPSettlePage>()->Close();
    EXPECT_FALSE(Shown<PVPSettlePage>());
    // An empty queue shows that closing the settlement leaves no page waiting to open.
    EXPECT_EQ(0, menu.pages->QueueSize());
}

TEST_F(PvpPagesTest, TheNamePromptOpensThePanelWithRankScoreAndTickets) {
    MapPage* map = menu.pages->ShowPage<MapPage>();
    ASSERT_TRUE(map && map->pvpPanel && map->pvpLoginPop);
    EXPECT_FALSE(map->pvpBtn->ActiveSelf()) << "no server, no entry";
    // The handler is called directly because the button that leads to it is hidden here.
    map->PVPClick();
    PVPLoginPop& prompt = *map->pvpLoginPop;
    ASSERT_TRUE(prompt.Owner().ActiveSelf());
    prompt.ConfirmClick();
    EXPECT_TRUE(prompt.Owner().ActiveSelf()) << "an empty name is refused";
    EXPECT_EQ(MapPageType::Main, map->curPageType);

    // The amounts are set before the name is confirmed, because confirming opens the panel and its
    // labels are read at once, with no frame in between.
    Hold(ConsumeType::PVPTicket, 3);
    Hold(ConsumeType::PVPCoin, 70);
    prompt.nameInput->SetText("Scout");
    prompt.ConfirmClick();
    EXPECT_FALSE(prompt.Owner().ActiveSelf());
    EXPECT_EQ("Scout", PlayerDataSystem::Player().pvpName);
    EXPECT_EQ(MapPageType::PVP, map->curPageType);
    PVPPanel& panel = *map->pvpPanel;
    ASSERT_TRUE(panel.Owner().ActiveInHierarchy());
    EXPECT_EQ("70", panel.pvpPoint->text);
    // Score and rank are compared with what the data system reports, so the test does not depend
    // on particular values.
    EXPECT_EQ(std::to_string(PVPDataSystem::PlayerScore()), panel.pvpInfo->scoreTxt->text);
    EXPECT_EQ(std::to_string(PVPDataSystem::PlayerPVPRank()), panel.pvpInfo->rankingTxt->text);
    EXPECT_EQ("3", panel.pvpInfo->pvpTicketTxt->text);

    map->OnBack();
    EXPECT_EQ(MapPageType::Main, map->curPageType);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    // The stored name lets this second click go straight to the panel, without the prompt.
    map->PVPClick();
    EXPECT_EQ(MapPageType::PVP, map->curPageType) << "the name is asked once";
}

TEST_F(PvpPagesTest, ATicketBoughtAtTheDefaultPriceStoresTwiceThePrice) {
    MapPage* map = menu.pages->ShowPage<MapPage>();
    ASSERT_TRUE(map);
    // With a name already stored, PVPClick opens the panel at once.
    PlayerDataSystem::Player().pvpName = "Scout";
    map->PVPClick();
    // From 5 diamonds the purchase leaves 3, so the default price is 2. The saved value of 4 is
    // twice that.
    Hold(ConsumeType::Diamond, 5);
    Hold(ConsumeType::PVPTicket, 0);
    ASSERT_EQ(PVPDataSystem::kDefaultTicketDiamond, PVPDataSystem::PVPTicketDiamond());
    // This click only opens the confirmation; the diamonds are spent and the ticket is given by
    // BuyClick below.
    map->pvpPanel->pvpInfo->ExchangeClick();
    StoreItemPop* confirm = menu.pages->GetPage<StoreItemPop>();
    ASSERT_TRUE(Shown(confirm));
    confirm->BuyClick();
    EXPECT_EQ(1, Count(ConsumeType::PVPTicket));
    EXPECT_EQ(3, Count(ConsumeType::Diamond));
    EXPECT_EQ("1", map->pvpPanel->pvpInfo->pvpTicketTxt->text);
    EXPECT_EQ(4, Preferences::Current()->GetInt("PVP_TICKET_EX_KEY", -1));
}

TEST_F(PvpPagesTest, GoodsSellOnceForPvpCoinsAndAPaidRedrawDoublesItsPrice) {
    // The goods are drawn before the store opens, so that it has one cell for each of them.
    PVPStoreSystem::SetRandom();
    PVPStorePop* store = menu.pages->ShowPage<PVPStorePop>();
    ASSERT_TRUE(store);
    ASSERT_EQ(PVPStoreSystem::TodayPVPStoreDatas().size(), store->items.size());
    // A good that is a currency, whose count tells that it was given.
    PVPStoreItem* chosen = nullptr;
    for (const auto& item : store->items)
        if (!chosen && ConsumeDataSystem::GetData(item->storeData->itemID)) chosen = item.TryGet();
    ASSERT_TRUE(chosen);
    PVPStoreItem& cell = *chosen;
    // A reference to the row the cell points at, so the state that Buy changes can be read through
    // it.
    PVPStoreData& row = *cell.storeData;
    const ConsumeType goods = static_cast<ConsumeType>(row.itemID);
    const int itemBefore = Count(goods);

    // One coin short of the price: the purchase must leave the good for sale and its button in
    // place.
    Hold(ConsumeType::PVPCoin, row.priceNum - 1);
    cell.Buy();
    EXPECT_EQ(PVPStoreState::Active, row.saveData.state) << "too few coins";
    EXPECT_TRUE(cell.buyBtn->Owner().ActiveSelf());

    Hold(ConsumeType::PVPCoin, row.priceNum);
    cell.Buy();
    EXPECT_EQ(0, Count(ConsumeType::PVPCoin));
    EXPECT_EQ(PVPStoreState::Bought, row.saveData.state);
    EXPECT_TRUE(cell.boughtBtn->Owner().ActiveSelf());
    EXPECT_FALSE(cell.buyBtn->Owner().ActiveSelf());
    EXPECT_EQ(itemBefore + row.itemCount, Count(goods));
    // The coins are filled up again so that the refusal can only come from the Bought state, not
    // from an empty purse.
    Hold(ConsumeType::PVPCoin, row.priceNum);
    cell.Buy();
    EXPECT_EQ(row.priceNum, Count(ConsumeType::PVPCoin)) << "a bought good is not sold again";

    // Exactly the first redraw's price is held, so the redraw leaves 0 diamonds. The label goes
    // from 10 to 20 for the next one.
    Hold(ConsumeType::Diamond, PVPStoreSystem::RefreshConsume);
    EXPECT_EQ("10", store->refreshPriceTxt->text);
    store->RefreshItemsClick();
    EXPECT_EQ(0, Count(ConsumeType::Diamond));
    EXPECT_EQ("20", store->refreshPriceTxt->text);
    // After the redraw each cell must point at the new good in the same position.
    for (size_t i = 0; i < store->items.size(); ++i)
        EXPECT_EQ(PVPStoreSystem::TodayPVPStoreDatas().at(i), store->items[i]->storeData);
}

TEST_F(PvpPagesTest, AStoreOpenedBeforeAnyDrawShowsTheGoodsOfALaterRedraw) {
    PVPStoreSystem::ResetToday();
    PVPStoreSystem::SetToday();
    PVPStorePop* store = menu.pages->ShowPage<PVPStorePop>();
    ASSERT_TRUE(store);
    // The price is asked for rather than fixed, since it rises with each paid redraw.
    Hold(ConsumeType::Diamond, PVPStoreSystem::GetRefreshPrice());
    store->RefreshItemsClick();
    ASSERT_FALSE(PVPStoreSystem::TodayPVPStoreDatas().empty());
    // Only active cells are counted. The size of the item list alone would not reveal cells that
    // exist but stay hidden.
    int shown = 0;
    for (const auto& item : store->items) shown += item->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(static_cast<int>(PVPStoreSystem::TodayPVPStoreDatas().size()), shown);
}

}  // namespace
}  // namespace mortwake::testing
