/*
 * Drives box opening from the store page, through the page that deals the cards, to the items
 * held. A test sets an exact stock, opens a box by its store row, lets simulated time run until
 * the cards have landed and turned, then checks flags, labels and counts. The stock is spent and
 * the cards are paid when a box opens, so turning them must change nothing. The order deal, then
 * turn, then close matters, because a turn or a way out is refused while the reveal still runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "armoury/ui_scenes_control.h"
#include "battle_ui/guide_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/box_card_listenter.h"
#include "menu/store/box_item.h"
#include "menu/store/box_scene.h"
#include "menu/store/card_reward_item.h"
#include "menu/store/gold_box_scene.h"
#include "menu/store/open_box_page.h"
#include "menu/store/open_gold_box_page.h"
#include "menu/store/store_item_base.h"
#include "menu/store/store_page.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

int Count(ConsumeType type) {
    return ConsumeDataSystem::GetCount(type);
}

// Adds the difference between the wanted and the present stock, so the result does not depend on
// earlier rewards: with 5 held, asking for 3 adds -2.
void Hold(ConsumeType type, int count) {
    ConsumeDataSystem::AddData(type, count - Count(type));
}

/// What the player holds of a consumable or a debris; other items are not counted.
int Held(int id) {
    // The cast to ConsumeType is made only for an id that has consumable data; other ids are
    // looked up among the debris.
    if (ConsumeDataSystem::GetData(id)) return ConsumeDataSystem::GetCount(static_cast<ConsumeType>(id));
    DebrisData* debris = DebrisSystem::GetData(id);
    // -1 keeps an id of neither kind apart from a debris of which none is held, which reads 0.
    return debris ? debris->saveData.totalNum : -1;
}

/// The menu with both box stages behind its pages, as the menu scene has them.
class BoxOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In test mode a video is answered within the call, so the stock can be checked straight
        // after Buy().
        SDKManager::Instance()->isTest = true;
        UIScenesControl* scenes = UIScenesControl::Instance();
        ASSERT_TRUE(scenes);
        // Both stages are registered before a page is shown, so that a box opened later finds its
        // stage in place.
        scenes->boxScenes = Ref<BoxScene>(Template::Instantiate("Prefabs/Menu/BoxStage")->GetComponent<BoxScene>());
        scenes->goldBoxScene =
            Ref<GoldBoxScene>(Template::Instantiate("Prefabs/Menu/GoldBoxStage")->GetComponent<GoldBoxScene>());
        store =
            menu.pages->ShowPage<StorePage>(false, [](StorePage& page) { page.storePageType = StorePageType::Box; });
        // A fatal failure here makes gtest skip the test body, which uses store without checking
        // it.
        ASSERT_TRUE(store);
    }
    // The name must be a child of Panels/Box/Boxes: the object found and its component are
    // dereferenced directly.
    BoxItem& Box(const std::string& name) {
        return *store->Owner().Find("Panels/Box/Boxes/" + name)->GetComponent<BoxItem>();
    }
    /// What the dealt cards say they give, by item id.
    static std::map<int, int> Dealt(const BoxOpeningPage& page) {
        // Inactive cards are skipped because the page may hold more cards than were dealt. The
        // label's first character is dropped before parsing, so "X5" reads as 5, and two cards of
        // one item add up: 5 and 3 give 8. A label that does not parse counts as 0.
        std::map<int, int> dealt;
        for (const auto& ref : page.cards) {
            CardRewardItem* card = ref.TryGet();
            if (!card || !card->Owner().ActiveSelf()) continue;
            dealt[card->Id()] += text::ParseInt(card->count->text.substr(1)).value_or(0);
        }
        return dealt;
    }
    /// Past the box's flight and opening and the cards' flight.
    void Deal() { menu.Seconds(2.5f); }
    // Needs landed cards, so Deal() comes first. Two seconds cover the flips, after which the
    // reveal has ended.
    void TurnAll(BoxOpeningPage& page) {
        page.SetAllClick();
        menu.Seconds(2);
    }
    MenuWorld menu;
    StorePage* store = nullptr;
};

// Follows three boxes down to one: 3 held, 2 after the first opening, 1 after opening again from
// the page.
TEST_F(BoxOpeningTest, ASilverBoxPaysItsCardsOnceAndOffersTheNextBoxOnceEveryCardIsTurned) {
    Hold(ConsumeType::SliverBox, 3);
    Box("Silver").OpenBox();
    auto* page = menu.pages->GetPage<OpenBoxPage>();
    ASSERT_TRUE(page && page->IsShown());
    EXPECT_FALSE(store->IsShown());
    EXPECT_EQ(2, Count(ConsumeType::SliverBox));
    EXPECT_EQ(UIScenesType::Box, UIScenesControl::Instance()->sceneType);
    std::map<int, int> dealt = Dealt(*page);
    // Taken after the opening and before any card turns; the comparison further down would show a
    // payment made by the flips.
    std::map<int, int> held;
    for (auto [id, count] : dealt) held[id] = Held(id);
    int dealtCards = 0;
    for (const auto& ref : page->cards) dealtCards += ref->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(3, dealtCards);
    // A card whose label could not be parsed counts as 0 in Dealt() and fails here.
    for (auto [id, count] : dealt) EXPECT_GT(count, 0) << id;

    // Cards cannot be turned before they land, nor the page left during the reveal.
    page->cards.at(0)->Click();
    EXPECT_FALSE(page->cards.at(0)->isClick);
    menu.PressEscape();
    EXPECT_TRUE(page->IsShown());

    Deal();
    TurnAll(*page);
    EXPECT_FALSE(page->isOpening);
    EXPECT_TRUE(page->againBtn->Owner().ActiveSelf());
    // The label shows the boxes left after this opening, 3 - 1, and not those held before it.
    EXPECT_EQ("2", page->numTxt->text);
    EXPECT_TRUE(page->goBtn->Owner().ActiveSelf());
    for (auto [id, count] : dealt) EXPECT_EQ(held[id], Held(id)) << "nothing more is paid by turning " << id;

    // The same page is used again, so what the first reveal left behind must be reset: the count
    // of turned cards, the buttons and the opening flag.
    page->OpenAgain();
    EXPECT_EQ(1, Count(ConsumeType::SliverBox));
    EXPECT_TRUE(page->isOpening);
    EXPECT_EQ(0, page->cardOpenNum);
    EXPECT_FALSE(page->againBtn->Owner().ActiveSelf());
    EXPECT_TRUE(page->openAllBtn->Owner().ActiveSelf()) << "a new deal can be turned all at once again";
    // The second deal is played out first, so that the close below happens after a finished
    // reveal.
    Deal();
    TurnAll(*page);
    page->Close();
    EXPECT_FALSE(page->IsShown());
    EXPECT_TRUE(store->IsShown()) << "closing goes back to the store";
}

TEST_F(BoxOpeningTest, TheLastWoodenBoxEndsWithTheConfirmButtonAlone) {
    Hold(ConsumeType::WoodenBox, 1);
    // Hold() changes the stock alone, so the row is redrawn by hand. After OpenBox() below, the
    // label must change without such a call.
    Box("Wooden").Refresh();
    EXPECT_EQ("1", Box("Wooden").boxNumTxt->text);
    Box("Wooden").OpenBox();
    EXPECT_EQ("0", Box("Wooden").boxNumTxt->text) << "the store no longer counts the box spent";
    auto* page = menu.pages->GetPage<OpenBoxPage>();
    ASSERT_TRUE(page);
    Deal();
    EXPECT_TRUE(page->openAllBtn->Owner().ActiveSelf());
    // Turning all after one card has finished does nothing more, so the control leaves with the first flip.
    page->cards.at(1)->Click();
    // One and a half seconds are enough for a single flip to finish and be counted.
    menu.Seconds(1.5f);
    EXPECT_EQ(1, page->cardOpenNum);
    EXPECT_FALSE(page->openAllBtn->Owner().ActiveSelf());
    // Called directly although its button is hidden: it must leave the two remaining cards
    // unturned, so the count stays 1.
    page->SetAllClick();
    menu.Seconds(1.5f);
    EXPECT_EQ(1, page->cardOpenNum);
    // Turning the other two by hand brings the count from 1 to 3, which ends the reveal.
    page->cards.at(0)->Click();
    page->cards.at(2)->Click();
    menu.Seconds(1.5f);
    EXPECT_FALSE(page->isOpening);
    EXPECT_TRUE(page->goBtn->Owner().ActiveSelf());
    EXPECT_FALSE(page->againBtn->Owner().ActiveSelf());
    EXPECT_EQ(0, Count(ConsumeType::WoodenBox));
    page->Close();
    EXPECT_TRUE(Box("Wooden").buyBtn->Owner().ActiveSelf()) << "the store offers the box again";
}

TEST_F(BoxOpeningTest, TheLastGoldBoxOffersTheGoldBoxForSaleWhichOpensAtOnceWhenBought) {
    Hold(ConsumeType::GoldBox, 1);
    // 280 is the price of one gold box, so the purchase below takes all the diamonds held.
    Hold(ConsumeType::Diamond, 280);
    Box("Gold").OpenBox();
    auto* page = menu.pages->GetPage<OpenGoldBoxPage>();
    ASSERT_TRUE(page && page->IsShown());
    EXPECT_EQ(UIScenesType::GoldBox, UIScenesControl::Instance()->sceneType);
    Deal();
    TurnAll(*page);
    ASSERT_FALSE(page->isOpening);
    StoreItemBase* buy = page->buyBtn.TryGet();
    ASSERT_TRUE(buy && buy->Owner().ActiveSelf());
    // The button must sell the very row the store data gives for the gold box.
    EXPECT_EQ(StoreDataSystem::GetBox(ConsumeType::GoldBox), buy->storeData);
    // Set again because the first box's cards may have given diamonds, which would blur the sum
    // checked after the purchase.
    Hold(ConsumeType::Diamond, 280);
    buy->BuyClick();
    // The diamonds left are those the new cards gave: the price was taken.
    EXPECT_EQ(Dealt(*page)[static_cast<int>(ConsumeType::Diamond)], Count(ConsumeType::Diamond));
    EXPECT_EQ(0, Count(ConsumeType::GoldBox)) << "bought and opened at once";
    EXPECT_TRUE(page->isOpening);
}

TEST_F(BoxOpeningTest, TheTenPullTakesTenBoxPricesAndListsEachItemOnceWithItsSum) {
    // One box is opened just to reach the page that offers the ten pull.
    Hold(ConsumeType::GoldBox, 1);
    Box("Gold").OpenBox();
    auto* page = menu.pages->GetPage<OpenGoldBoxPage>();
    ASSERT_TRUE(page);
    // Ten times the single price: 10 x 280 = 2800.
    EXPECT_EQ("2800", page->continuousPump_PriceNumTxt->text);
    // One diamond below the price, the closest amount that must still be refused.
    Hold(ConsumeType::Diamond, 2799);
    page->TenClick();
    EXPECT_EQ(2799, Count(ConsumeType::Diamond)) << "short: nothing is drawn";
    Hold(ConsumeType::Diamond, 2800);
    page->TenClick();
    AwardPop* award = nullptr;
    for (const auto& entry : menu.pages->SystemPopups())
        if (auto* pop = dynamic_cast<AwardPop*>(entry.TryGet()); pop && pop->IsShown()) award = pop;
    ASSERT_TRUE(award);
    int diamondsDrawn = 0;
    // ids and counts are parallel lists: entry i of one belongs to entry i of the other.
    for (size_t i = 0; i < award->ids.size(); ++i)
        if (award->ids[i] == static_cast<int>(ConsumeType::Diamond)) diamondsDrawn += award->counts.at(i);
    EXPECT_EQ(diamondsDrawn, Count(ConsumeType::Diamond)) << "2800 taken, the drawn diamonds given";
    // A sorted copy is checked, because adjacent_find sees equal neighbours only, and sorting the
    // original would break its pairing with counts.
    std::vector<int> ids = award->ids;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end())) << "an item drawn twice is listed once";
    int cards = 0;
    for (int count : award->counts) cards += count > 0 ? 1 : 0;
    // As many positive counts as ids: no listed item has a sum of zero.
    EXPECT_EQ(award->ids.size(), static_cast<size_t>(cards));
}

TEST_F(BoxOpeningTest, AWoodenBoxBoughtForAVideoOpensAtOnceButDuringTheBoxLessonWaitsUnopened) {
    GuideManager* guide = GuideManager::Self();
    ASSERT_TRUE(guide);
    Hold(ConsumeType::WoodenBox, 0);
    // The lesson's step decides what a purchase does: at this step the box stays in stock, while
    // with no lesson running it is opened within the same call.
    guide->curStep = TeachStep::OpenBox_3;
    Box("Wooden").Buy();
    EXPECT_EQ(1, Count(ConsumeType::WoodenBox)) << "the lesson opens it with its next step";
    EXPECT_TRUE(Box("Wooden").openBtn->Owner().ActiveSelf());
    // The page may not exist yet, and that counts as not shown.
    EXPECT_FALSE(menu.pages->GetPage<OpenBoxPage>() && menu.pages->GetPage<OpenBoxPage>()->IsShown());

    guide->curStep = TeachStep::NONE;
    // Spends the box the lesson left waiting, so the next purchase starts from an empty stock
    // again: 0, then 1 bought, then 0 once opened.
    Box("Wooden").OpenBox();
    EXPECT_EQ(0, Count(ConsumeType::WoodenBox));
    Box("Wooden").Buy();
    EXPECT_EQ(0, Count(ConsumeType::WoodenBox)) << "bought and opened at once";
    ASSERT_TRUE(menu.pages->GetPage<OpenBoxPage>());
    EXPECT_TRUE(menu.pages->GetPage<OpenBoxPage>()->IsShown());
}

// Works on the stage alone, without a page: index 2 of boxs is the wooden model and index 1 the
// silver box's.
TEST_F(BoxOpeningTest, TheStageShowsTheWoodenModelForWoodAndTheIronOneForSilver) {
    BoxScene* scene = UIScenesControl::Instance()->boxScenes.TryGet();
    ASSERT_TRUE(scene);
    scene->SetBox(ConsumeType::WoodenBox);
    EXPECT_EQ(scene->boxs.at(2).TryGet(), scene->curBox.TryGet());
    scene->SetBox(ConsumeType::SliverBox);
    EXPECT_EQ(scene->boxs.at(1).TryGet(), scene->curBox.TryGet());
    // Choosing a box already marks the stage as moving, so cards cannot be flipped before the deal
    // has run.
    EXPECT_TRUE(scene->isAnim);
}

}  // namespace
}  // namespace mortwake::testing
