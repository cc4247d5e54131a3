/*
 * Drives the store page, its item widgets and its pop-ups through a menu world, pressing buttons
 * and then reading goods counts, labels and visibility. Most purchase tests follow one pattern:
 * Hold sets a balance to an exact figure, a click or a Buy call runs, and Count reads what moved.
 * The fixture opens the store on the Coin tab with the SDK in test mode, and the tests about
 * used-up video plays turn that mode off before they set a play count. Several tests change rows
 * fetched from StoreDataSystem in place, while the gift widget test works on a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/language_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/ads_store_item.h"
#include "menu/store/currency_store_item.h"
#include "menu/store/gift_store_item.h"
#include "menu/store/recommend_gift_pop.h"
#include "menu/store/store_item_pop.h"
#include "menu/store/store_page.h"
#include "menu/store/store_page_ads_diamond.h"
#include "menu/store/store_tag.h"
#include "menu/store/user_score.h"
#include "menu/store/wait_format_pop.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

int Count(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

// Reaches an exact balance by adding the difference, which is negative when more is held: with 60
// in hand, Hold(type, 49) adds -11. A test can therefore call it again at any point without
// knowing the current balance.
void Hold(ConsumeType type, int count) {
    ConsumeDataSystem::AddData(type, count - Count(type));
}

// Only pop-ups that are both of type AwardPop and currently shown count. A null from TryGet stays
// null through the dynamic_cast, so such an entry is skipped like one of another type.
int ShownAwards(UIManager& pages) {
    int shown = 0;
    for (const auto& entry : pages.SystemPopups())
        if (auto* pop = dynamic_cast<AwardPop*>(entry.TryGet()); pop && pop->IsShown()) ++shown;
    return shown;
}

// Gives each test a fresh menu world with the store already open. The sdk and store pointers are
// borrowed and are not deleted here; store is only of use while menu lives.
class StorePurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk = SDKManager::Instance();
        ASSERT_TRUE(sdk);
        // Set again before each test, so a test that turns the mode off does not change how the
        // next one on this fixture starts.
        sdk->isTest = true;
        store =
            menu.pages->ShowPage<StorePage>(false, [](StorePage& page) { page.storePageType = StorePageType::Coin; });
        ASSERT_TRUE(store);
    }
    // The path is looked up from the store's own object. The object must exist and carry a T,
    // because the result is handed back as a reference and leaves no way to report a missing one.
    template <typename T>
    T& Item(const std::string& path) {
        SceneObject* object = store->Owner().Find(path);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }
    MenuWorld menu;
    SDKManager* sdk = nullptr;
    StorePage* store = nullptr;
};

TEST_F(StorePurchaseTest, ACoinOrDiamondRowTakesItsTruncatedPriceAndTheItemGivesTheGoodsOrNothingWhenShort) {
    // 26004: 2500 coins for 50 diamonds, no limit. The price is cut to a whole number: 50.9 takes 50.
    CurrencyStoreItem& pack = Item<CurrencyStoreItem>("Panels/Coin/Pack");
    ASSERT_EQ(26004, pack.storeData->itemID);
    pack.storeData->standPriceNum = 50.9f;
    std::vector<bool> heard;
    // Binds the widget again to the same row, now with a callback that records each outcome: false
    // for the attempt that is short, true for the one that pays.
    pack.Init(pack.storeData, {store, [&heard](bool bought) { heard.push_back(bought); }});

    // One diamond under the truncated price of 50, the closest balance that must still be refused.
    Hold(ConsumeType::Diamond, 49);
    Hold(ConsumeType::Coin, 0);
    pack.BuyClick();
    EXPECT_EQ(49, Count(ConsumeType::Diamond)) << "short: nothing is taken";
    EXPECT_EQ(0, Count(ConsumeType::Coin));
    EXPECT_EQ(0, ShownAwards(*menu.pages)) << "a store item shows nothing of its own on a shortage";

    // 60 less the truncated 50 leaves 10; rounding 50.9 up to 51 would leave 9, so the count below
    // tells the two apart.
    Hold(ConsumeType::Diamond, 60);
    pack.BuyClick();
    EXPECT_EQ(10, Count(ConsumeType::Diamond));
    EXPECT_EQ(2500, Count(ConsumeType::Coin));
    EXPECT_EQ(1, ShownAwards(*menu.pages));
    EXPECT_EQ((std::vector<bool>{false, true}), heard);
    EXPECT_EQ(0, pack.storeData->saveData.buyCount) << "an unlimited row is never counted";
    EXPECT_TRUE(pack.storeData->CheckIsCanBuy());
}

TEST_F(StorePurchaseTest, ARowBoughtUpToItsLimitReadsBoughtAndIsSavedOnceTheLimitIsReached) {
    StoreData* gift = StoreDataSystem::GetData(26010);  // limit 1, 120 diamonds
    ASSERT_TRUE(gift);
    Hold(ConsumeType::Diamond, 500);
    bool paid = false;
    // Buy is called on the row itself and not through a widget, which is why only the price moves:
    // 500 - 120 = 380.
    gift->Buy({store, [&paid] { paid = true; }});
    EXPECT_TRUE(paid);
    EXPECT_EQ(1, gift->saveData.buyCount);
    EXPECT_EQ(StoreDataState::Bought, gift->saveData.state);
    EXPECT_FALSE(gift->CheckIsCanBuy());
    // The key expected here ends in the row's item ID, so the record belongs to this row alone.
    EXPECT_TRUE(menu.store->Has("STORE_DATA_KEY26010"));
    EXPECT_EQ(380, Count(ConsumeType::Diamond)) << "the row only takes the price: the goods are the widget's";
}

TEST_F(StorePurchaseTest, ARealMoneyRowIsAFailedPurchaseSinceNoPaymentServiceAnswers) {
    StoreData* pack = StoreDataSystem::GetData(26001);  // coins for real money
    ASSERT_TRUE(pack);
    ASSERT_EQ(ConsumeType::Money, pack->priceType);
    Hold(ConsumeType::Coin, 0);
    std::vector<std::string> heard;
    // The first callback is for success and the second for failure. Both write to one list, so a
    // single comparison shows which of them ran and that it ran once.
    pack->Buy({store, [&heard] { heard.push_back("paid"); }}, {store, [&heard] { heard.push_back("failed"); }});
    EXPECT_EQ((std::vector<std::string>{"failed"}), heard);
    EXPECT_EQ(0, pack->saveData.buyCount);
    EXPECT_EQ(0, Count(ConsumeType::Coin));
}

TEST_F(StorePurchaseTest, AVideoRowPaysForAWatchedVideoAndReadsReceivedOnceTodaysPlaysAreUsed) {
    ADSStoreItem& video = Item<ADSStoreItem>("Panels/Coin/Video");  // 26005: 500 coins at position -10
    Hold(ConsumeType::Coin, 0);
    video.BuyClick();
    EXPECT_EQ(500, Count(ConsumeType::Coin));
    EXPECT_EQ("Free", video.btnTxt->key);
    EXPECT_TRUE(video.btn->Interactable());

    // In test mode the button stayed usable after a watched video, so the used-up state is checked
    // with the mode off. The count is set before each Refresh, and the widget is read only after
    // it: 0 plays disables the button and hides the counter, 3 plays shows the number followed by
    // the translated word.
    sdk->isTest = false;
    sdk->SetADSNum(-10, 0);
    video.Refresh();
    EXPECT_EQ("Recieved", video.btnTxt->key);
    EXPECT_FALSE(video.btn->Interactable());
    EXPECT_FALSE(video.adsNumTxt->Owner().ActiveSelf());
    sdk->SetADSNum(-10, 3);
    video.Refresh();
    EXPECT_EQ("3" + LanguageManager::Translate("TIMES"), video.adsNumTxt->text);
}

TEST_F(StorePurchaseTest, TheFreeDiamondButtonGivesTwentyDiamondsPerVideoAndReadsGotOnceThePlaysAreUsed) {
    store->ShowStorePanel(StorePageType::Diamond);
    StorePageAdsDiamond& free = Item<StorePageAdsDiamond>("Panels/Diamond/Free");
    Hold(ConsumeType::Diamond, 0);
    free.Click();
    EXPECT_EQ(StorePageAdsDiamond::kDiamonds, Count(ConsumeType::Diamond));
    EXPECT_EQ(1, ShownAwards(*menu.pages));
    // While plays remain, the label's key is the name of a store row and not a fixed word; once
    // they are used, it becomes the fixed key checked further down.
    EXPECT_EQ(StoreDataSystem::GetData(StorePageAdsDiamond::kNameRow)->name, free.btnTxt->key);
    EXPECT_TRUE(free.button->Interactable());

    sdk->isTest = false;
    sdk->SetADSNum(StorePageAdsDiamond::kAdvertPosition, 0);
    free.Refresh();
    EXPECT_EQ("Got", free.btnTxt->key);
    EXPECT_FALSE(free.button->Interactable());
}

TEST_F(StorePurchaseTest, TabsSwitchPanelsAndAnOpenerChangesTheTabOfAShownStoreWithoutAnotherInterstitial) {
    // The fixture opened the Coin tab, so index 3 is the active panel and the chosen tag before
    // anything is pressed.
    EXPECT_TRUE(store->panelList.at(3)->ActiveSelf());
    EXPECT_TRUE(store->taglist.at(3)->isChoice);
    store->taglist.at(1)->OnClick();
    EXPECT_EQ(StorePageType::Box, store->storePageType);
    EXPECT_TRUE(store->panelList.at(1)->ActiveSelf());
    EXPECT_FALSE(store->panelList.at(3)->ActiveSelf());
    EXPECT_FALSE(store->taglist.at(3)->isChoice);

    // The store is already showing, and the checks still read through the pointer taken in SetUp,
    // so this call has to switch the tab of that same page.
    menu.pages->ShowStore(static_cast<int>(StorePageType::RandomStore));
    EXPECT_TRUE(store->panelList.at(5)->ActiveSelf());
    // Indexes 0 to 4 cover the Box panel opened by the tag as well as the Coin panel the page
    // began with.
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(store->panelList.at(i)->ActiveSelf()) << i;
}

TEST_F(StorePurchaseTest, TheFeaturedBoxGiftFallsBackToItsSecondRowAndHidesWhenNeitherSells) {
    StoreData* first = StoreDataSystem::GetData(StorePage::kBoxGift);
    StoreData* second = StoreDataSystem::GetData(StorePage::kBoxGiftFallback);
    ASSERT_TRUE(first && second);
    // Raising the bought count to the limit makes the row count as sold out without going through
    // a purchase.
    first->saveData.buyCount = first->limiteCount;
    store->Refresh();
    EXPECT_EQ(second, store->curBoxGiftData);
    EXPECT_TRUE(store->boxGiftImg->Owner().ActiveSelf());
    // Both figures are set, so the fallback row reads as sold out whatever limit its table entry
    // has.
    second->limiteCount = 1;
    second->saveData.buyCount = 1;
    store->Refresh();
    EXPECT_FALSE(store->boxGiftImg->Owner().ActiveSelf());
}

TEST_F(StorePurchaseTest, TheConfirmPopUpShortOfDiamondsLeavesTheQueueAndTakesTheShortagePath) {
    Hold(ConsumeType::Diamond, 1);
    Hold(ConsumeType::PVPTicket, 0);
    std::vector<bool> heard;
    // Asks for one ticket at a price of 2 diamonds while 1 is held, so the confirm button must end
    // in a shortage.
    menu.pages->ShowStorePop(static_cast<int>(ConsumeType::PVPTicket), 1, ConsumeType::Diamond, 2,
                             {store, [&heard](bool bought) { heard.push_back(bought); }});
    auto* pop = menu.pages->GetPage<StoreItemPop>();
    ASSERT_TRUE(pop && pop->IsShown());
    EXPECT_EQ(LanguageManager::Translate("IF_SPEND") + "2" + LanguageManager::Translate("Diamond") +
                  LanguageManager::Translate("BUY_THESE"),
              pop->tipTxt->text);
    pop->BuyClick();
    EXPECT_EQ(1, Count(ConsumeType::Diamond));
    EXPECT_FALSE(pop->IsShown());
    EXPECT_FALSE(menu.pages->QueueHolds(*pop)) << "a hidden head of the queue would come back as a ghost";
    EXPECT_TRUE(heard.empty()) << "the caller is not told of a shortage";

    // Exactly the price is held, so a purchase that empties the balance has to go through. The pop
    // pointer from the first round is used again, which relies on the page being hidden and not
    // destroyed when it closes.
    Hold(ConsumeType::Diamond, 2);
    menu.pages->ShowStorePop(static_cast<int>(ConsumeType::PVPTicket), 1, ConsumeType::Diamond, 2,
                             {store, [&heard](bool bought) { heard.push_back(bought); }});
    pop->BuyClick();
    EXPECT_EQ(0, Count(ConsumeType::Diamond));
    EXPECT_EQ(1, Count(ConsumeType::PVPTicket));
    // Holds the second round only: the short attempt added no entry, not even a false.
    EXPECT_EQ((std::vector<bool>{true}), heard);
    EXPECT_FALSE(menu.pages->QueueHolds(*pop));
}

class RecommendGiftPopTest : public StorePurchaseTest {
protected:
    // The pushed flag separates an offer put in front of the player from one the player opened;
    // only the first kind can cost rating when it is closed.
    RecommendGiftPop* Offer(int row, bool pushed) {
        menu.pages->ShowRecommendPop(StoreDataSystem::GetData(row), pushed);
        return menu.pages->GetPage<RecommendGiftPop>();
    }
    // Returns a reference to the shared score, so values a test writes are the ones the pop-up
    // reads and charges.
    UserScore& Score() { return DataManager::Instance()->userScore(); }
};

TEST_F(RecommendGiftPopTest, ClosingAPushedOfferCostsRatingByTierAndTheBackKeyOrAPlayersOwnOfferCostsNothing) {
    struct Case {
        int total;
        bool pushed;
        int change;
        bool byBack = false;
    };
    // With a base of 0 the total alone sets the tier: 300 lies in tier 2 and costs 20, so 280
    // remains; 450 lies in tier 3 and costs 100, so 350 remains; 150 lies in tier 1 and costs
    // nothing. The last two cases repeat 450 for an offer that was not pushed and for the back
    // key, and both must leave it whole.
    for (const Case& c : {Case{300, true, -20}, Case{450, true, -100}, Case{150, true, 0}, Case{450, false, 0},
                          Case{450, true, 0, true}}) {
        Score().userBaseScore = 0;
        Score().userRoteScore = c.total;
        RecommendGiftPop* pop = Offer(26040, c.pushed);
        ASSERT_TRUE(pop);
        if (c.byBack)
            pop->OnBack();
        else
            pop->CloseClick();
        EXPECT_EQ(c.total + c.change, Score().userRoteScore)
            << c.total << (c.pushed ? " pushed" : "") << (c.byBack ? " back" : "");
        EXPECT_FALSE(pop->IsShown());
    }
}

TEST_F(RecommendGiftPopTest, PressingBuyOnAPushedOfferThenClosingAfterAShortageCostsNoRating) {
    Score().userBaseScore = 0;
    Score().userRoteScore = 450;
    // Without diamonds the purchase must fail. A plain close at 450 costs 100, as the cases of the
    // previous test show, so an unchanged 450 proves that pressing Buy alone lifts the cost.
    Hold(ConsumeType::Diamond, 0);
    RecommendGiftPop* pop = Offer(26040, true);
    ASSERT_TRUE(pop);
    pop->BuyClick();
    EXPECT_TRUE(pop->IsShown()) << "the pop-up stays open on a shortage";
    pop->CloseClick();
    EXPECT_EQ(450, Score().userRoteScore);
}

TEST_F(RecommendGiftPopTest, TheCoinPackGrowsWithTheStoryAndASoldOutOfferIsNotShown) {
    StoreData* coins = StoreDataSystem::GetData(RecommendGiftPop::kScaledCoinRow);
    ASSERT_TRUE(coins);
    // The two points pin the growth: 1000 coins before any stage and 2105 at stage 50, an average
    // of 22.1 more per stage.
    EXPECT_EQ(1000, RecommendGiftPop::ScaledCoins(*coins, 0));
    EXPECT_EQ(2105, RecommendGiftPop::ScaledCoins(*coins, 50));

    // Progress is set before the offer opens, so the text and the coins paid out must both come to
    // the 2105 computed for stage 50.
    PlayerDataSystem::Player().passStageID = 50;
    Hold(ConsumeType::Diamond, 1000);
    Hold(ConsumeType::Coin, 0);
    RecommendGiftPop* pop = Offer(RecommendGiftPop::kScaledCoinRow, false);
    ASSERT_TRUE(pop);
    EXPECT_NE(std::string::npos, pop->desTxtList.at(0)->text.find("2105")) << pop->desTxtList.at(0)->text;
    EXPECT_TRUE(pop->desTxtList.at(1)->Owner().Parent()->ActiveSelf());
    EXPECT_FALSE(pop->desTxtList.at(2)->Owner().Parent()->ActiveSelf()) << "two lines, the other labels hidden";
    pop->BuyClick();
    EXPECT_EQ(2105, Count(ConsumeType::Coin));
    EXPECT_FALSE(pop->IsShown()) << "a row of limit 1 closes once bought";

    // The purchase has used up the limit of 1, so asking for the same row again must leave the
    // pop-up hidden.
    menu.pages->ShowRecommendPop(coins, false);
    EXPECT_FALSE(pop->IsShown()) << "sold out: nothing shows";
}

TEST_F(StorePurchaseTest, AGiftShowsItsPriceOrFreeItsCrossedOutPriceAndTheTierOfItsWeaponOnceTheStoryReachesIt) {
    StorePage& page = *store;
    page.ShowStorePanel(StorePageType::Gift);
    GiftStoreItem* item = nullptr;
    // The loop does not stop at the first match, so the last widget with a row is kept. Which one
    // it is does not matter, as Init binds it to the test's own row.
    for (GiftStoreItem* made : page.Owner().GetComponentsInChildren<GiftStoreItem>(true))
        if (made->storeData) item = made;
    ASSERT_TRUE(item);
    StoreData row = *StoreDataSystem::GetData(26040);  // a copy to dress as each case needs
    // An empty crossedOut or tier means that its element must be hidden; active says whether the
    // whole widget should still show after Init.
    struct Case {
        float price, discount;
        std::vector<int> rewards;
        int passedChapter;
        std::string shownPrice, crossedOut, tier;
        bool active;
    };
    // The third and fourth cases differ only in the chapter passed: gun 12010 hides the gift at
    // chapter 2 and shows it at chapter 3. The last case shows gun 12005 at chapter 2 already, so
    // the story needed depends on the weapon.
    const std::vector<Case> cases{
        {60, 120, {11003}, 1, "60", "120", "", true},
        {0, 0, {11003}, 1, LanguageManager::Translate("Free"), "", "", true},
        {150, 0, {12010}, 2, "150", "", "T3-4", false},
        {150, 0, {12010}, 3, "150", "", "T3-4", true},
        {150, 0, {12005}, 2, "150", "", "T1-2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownPrice + " " + c.tier);
        // Progress has to be in place before Init, since Init decides from it whether the gift is
        // shown.
        StageDataSystem::PassToMission(StageDataSystem::GetStoryData(c.passedChapter, 1)->id);
        row.standPriceNum = c.price;
        row.discountNum = c.discount;
        row.rewardID = c.rewards;
        row.rewardCount = std::vector<int>(c.rewards.size(), 1);
        // The third case leaves the widget hidden, so every case starts from a shown one and the
        // hidden state can only come from its own Init.
        item->Owner().SetActive(true);
        item->Init(&row);
        EXPECT_EQ(c.shownPrice, item->priceNumTxt->text);
        EXPECT_EQ(!c.crossedOut.empty(), item->discountLine->Owner().ActiveSelf());
        if (!c.crossedOut.empty()) {
            EXPECT_EQ(c.crossedOut, item->discountNumTxt->text);
        }
        if (!c.tier.empty()) {
            EXPECT_EQ(c.tier, item->gunTLVTxt->text);
        }
        EXPECT_EQ(!c.tier.empty(), item->gunTLVTxt->Owner().Parent()->ActiveSelf());
        EXPECT_EQ(c.active, item->Owner().ActiveSelf());
    }
}

TEST(WaitFormatPopTest, CountsTheWholeSecondsThenClosesAndCallsBackOnce) {
    MenuWorld menu;
    int called = 0;
    SceneObject& owner = menu.world.CreateObject("Waiter");
    auto* pop = menu.pages->ShowPage<WaitFormatPop>(false, [&](WaitFormatPop& shown) {
        shown.SetTime(3, {&owner, [&called] { ++called; }});
    });
    ASSERT_TRUE(pop);
    std::vector<std::string> read;
    // The limit of 200 frames makes a pop-up that never closes fail the check below instead of
    // looping forever.
    for (int frame = 0; frame < 200 && pop->IsShown(); ++frame) {
        menu.Frames(1);
        // A reading is stored only when it differs from the last one, so many frames within one
        // second give one entry. For 3 seconds that leaves 00, 01 and 02; the pop-up closes
        // without showing 03.
        if (read.empty() || read.back() != pop->timeTxt->text) read.push_back(pop->timeTxt->text);
    }
    EXPECT_FALSE(pop->IsShown());
    EXPECT_EQ(1, called);
    EXPECT_EQ((std::vector<std::string>{"00", "01", "02"}), read);
    EXPECT_FALSE(pop->isTiming);
}

}  // namespace
}  // namespace mortwake::testing
