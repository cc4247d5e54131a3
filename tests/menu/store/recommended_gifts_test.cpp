/*
 * Covers the recommended gifts of the store page: the row of cards moved by swipes, the gift panel
 * opened by a tap, the rewards earned by videos, and the debris bought with diamonds. The window
 * keeps the index of the middle card and a flag that is set while cards move, and both swipes and
 * taps are ignored while that flag is set. Video totals live in DataManager and apply to the card
 * and the pop-up alike, so a slot used up on one is used up on the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"
#include "menu/rewards/award_pop.h"
#include "menu/store/recommend_gift_window.h"
#include "menu/store/recommend_video_gift_pop.h"
#include "menu/store/recommend_video_slot.h"
#include "menu/store/recommon_store_item.h"
#include "menu/store/store_gift_panel.h"
#include "menu/store/store_page.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

// Counts the pop-ups on screen now. Tests compare it before and after a step, as earlier rewards
// may still be shown.
int ShownAwards(UIManager& pages) {
    int shown = 0;
    for (const auto& entry : pages.SystemPopups())
        if (auto* pop = dynamic_cast<AwardPop*>(entry.TryGet()); pop && pop->IsShown()) ++shown;
    return shown;
}

class RecommendedGiftsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDKManager::Instance()->isTest = true;
        StorePage* store = menu.pages->ShowPage<StorePage>(
            false, [](StorePage& page) { page.storePageType = StorePageType::Recommend; });
        ASSERT_TRUE(store);
        // The window belongs to the store page and is reached through its reference; the page must
        // have been shown first.
        window = store->giftWindow.TryGet();
        ASSERT_TRUE(window);
    }
    // The object that slides is the parent of the card's component, so its position is the one to
    // read.
    Vec3 At(int card) const {
        return window->giftList.at(static_cast<size_t>(card))->Owner().Parent()->LocalPosition();
    }
    Vec3 Place(const Ref<SceneObject>& place) const { return place->LocalPosition(); }
    MenuWorld menu;
    RecommendGiftWindow* window = nullptr;
};

// Starts from the state the window sets up itself: three cards with the last one in the middle.
TEST_F(RecommendedGiftsTest, AfterStartTheLastCardIsInTheMiddleAndSwipesPastEightyUnitsMoveOneCardWrapping) {
    ASSERT_EQ(3u, window->giftList.size());
    EXPECT_EQ(2, window->curindex);
    EXPECT_EQ(Place(window->middleTran), At(2));
    ASSERT_EQ(3u, window->barImgs.size());
    // Sprite 1 marks the bar of the middle card and sprite 0 the others.
    EXPECT_EQ(window->barSpr.at(1), window->barImgs.at(2)->sprite);
    EXPECT_EQ(window->barSpr.at(0), window->barImgs.at(0)->sprite);

    // One drag and the index expected after it. The cases build on each other, as the window is
    // not reset between them: 2, 2, 1, 2, 0, 2.
    struct Case {
        float drag;
        int index;
    };
    // From card 2: 80 to the right stays, 81 to the right shows card 1, then 81 to the left card 2, again card 0.
    for (const Case& c : {Case{80, 2}, Case{81, 1}, Case{-81, 2}, Case{-81, 0}, Case{81, 2}}) {
        window->BeginDrag(100);
        window->EndDrag(100 + c.drag);
        // The flag is set only if the drag was long enough. The second swipe, 500 units long,
        // would shift the index by one more card if it were accepted.
        if (window->isMove) {
            // A swipe while the cards move is ignored.
            window->BeginDrag(0);
            window->EndDrag(500);
        }
        // A little more than the time of a move, so that the cards have settled before the next
        // case.
        menu.Seconds(window->moveTime + 0.1f);
        EXPECT_FALSE(window->isMove);
        EXPECT_EQ(c.index, window->curindex) << c.drag;
        // The middle place is the origin, so the card of the current index must stand there.
        EXPECT_EQ(Vec3(0), At(c.index));
    }
}

TEST_F(RecommendedGiftsTest, ATapWhileTheCardsMoveIsIgnoredAndOtherwiseOpensTheMiddleCardsGift) {
    StoreGiftPanel* panel = window->giftPanel.TryGet();
    ASSERT_TRUE(panel);
    // Starts a move, so that the first tap falls while the cards are under way.
    window->LeftMove();
    window->GiftClick();
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    menu.Seconds(window->moveTime + 0.1f);
    window->GiftClick();
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    // The panel must show the gift of the card that came to the middle, not of the one that left
    // it.
    EXPECT_EQ(window->giftList.at(static_cast<size_t>(window->curindex))->storeID, panel->storeData->itemID);
}

// With a single card there is no neighbour to move to, so even a drag of 400 units starts nothing.
TEST_F(RecommendedGiftsTest, OneCardNeverMoves) {
    window->giftList.resize(1);
    window->Init();
    window->BeginDrag(0);
    window->EndDrag(400);
    EXPECT_FALSE(window->isMove);
    EXPECT_EQ(0, window->curindex);
}

TEST_F(RecommendedGiftsTest, TheTenthVideoOfSlotZeroGivesTheWeaponAndThreeVideosADayStopTheButton) {
    RecommonStoreItem* card = window->giftList.at(0).TryGet();
    ASSERT_EQ(26016, card->storeID);
    ASSERT_EQ(0, card->index);
    WeaponBaseData* gun = WeaponDataSystem::GetData(12030);
    ASSERT_TRUE(gun);
    ASSERT_EQ(WeaponDataState::Lock, gun->saveData.state);
    DataManager* hub = DataManager::Instance();
    // Eight videos are counted directly, which leaves the ninth and tenth to be watched through
    // the card.
    for (int i = 0; i < 8; ++i) hub->SetWatchRecommendVideo(0);
    // Today's count goes back to 0, so that the videos added above do not use up the three allowed
    // in a day.
    menu.store->SetInt("TodayWatchRecommendVideo0", 0);
    // The card reads the changed counts again before it is clicked.
    card->Init();
    card->ClickWatchVideo();  // the ninth
    EXPECT_EQ(WeaponDataState::Lock, gun->saveData.state);
    EXPECT_TRUE(card->videoBtn->Interactable());
    card->ClickWatchVideo();  // the tenth
    EXPECT_NE(WeaponDataState::Lock, gun->saveData.state);
    EXPECT_EQ(10, hub->GetWatchRecommendVideo(0));
    // Ten of ten videos fill the bar completely.
    EXPECT_FLOAT_EQ(1, card->imgSlider->FillAmount());
    EXPECT_TRUE(card->videoBtn->Interactable()) << "two today: one more may be watched";
    // The third video of the day. The weapon is owned by now, so the button gives way to the mark
    // instead of just being disabled.
    card->ClickWatchVideo();
    EXPECT_FALSE(card->videoBtn->Owner().ActiveSelf()) << "earned and owned: the mark shows instead";
    EXPECT_TRUE(card->Got->Owner().ActiveSelf());

    // The same slot in the pop-up: three today stop its button.
    auto* pop = menu.pages->ShowPage<RecommendVideoGiftPop>(false, [](RecommendVideoGiftPop& p) { p.Init(26016, 0); });
    ASSERT_TRUE(pop);
    // The pop-up reads the same day's count for slot 0, which the card has brought to three.
    EXPECT_FALSE(pop->videoBtn->Interactable());
}

TEST_F(RecommendedGiftsTest, VideosPastTheTargetGiveTheRowAgain) {
    DataManager* hub = DataManager::Instance();
    // Brings slot 2 to its target of 40 without passing through the pop-up, so the next video is
    // the first one beyond it.
    for (int i = 0; i < 40; ++i) hub->SetWatchRecommendVideo(2);
    menu.store->SetInt("TodayWatchRecommendVideo2", 0);
    auto* pop = menu.pages->ShowPage<RecommendVideoGiftPop>(false, [](RecommendVideoGiftPop& p) { p.Init(26017, 2); });
    ASSERT_TRUE(pop);
    // The difference is checked, so pop-ups already on screen do not matter.
    const int awardsBefore = ShownAwards(*menu.pages);
    pop->ClickWatchVideo();
    // The total runs on past the target and is not set back to 0 when the row is paid.
    EXPECT_EQ(41, hub->GetWatchRecommendVideo(2));
    EXPECT_EQ(awardsBefore + 1, ShownAwards(*menu.pages)) << "the 41st video of a 40-video slot pays again";
    EXPECT_EQ(RecommendVideoSlot::LeftText(2), pop->videoNum->text);
}

TEST_F(RecommendedGiftsTest, TheHundredDiamondBuyGivesThreeTierFourDebrisAndTheWantedOneThird) {
    RecommonStoreItem* card = window->giftList.at(0).TryGet();
    std::vector<int> tierFour = RecommonStoreItem::GetDebrisIdByTLevel(4);
    ASSERT_FALSE(tierFour.empty());
    // Each listed id must belong to at least one weapon whose chapter range includes 4; with a
    // range of 3 to 5 it passes, with 5 to 7 it does not.
    for (int id : tierFour) {
        bool inRange = false;
        for (const auto& gun : WeaponDataSystem::WeaponDatas())
            if (gun->debrisID == id && gun->chapterLimitedMin <= 4 && 4 <= gun->chapterLimitedMax) inRange = true;
        EXPECT_TRUE(inRange) << id;
    }
    // Sorted first because unique() drops equal neighbours only. An id left in twice would be
    // counted twice by heldOfTier(), and the gain of three would come out too high.
    std::sort(tierFour.begin(), tierFour.end());
    tierFour.erase(std::unique(tierFour.begin(), tierFour.end()), tierFour.end());
    auto held = [](int id) {
        DebrisData* debris = DebrisSystem::GetData(id);
        return debris ? debris->saveData.totalNum : 0;
    };
    auto heldOfTier = [&] {
        int total = 0;
        for (int id : tierFour) total += held(id);
        return total;
    };
    // Any id of the tier would do; the last one is taken and set as the player's wanted debris
    // before buying.
    const int wanted = tierFour.back();
    DataManager::Instance()->storeDebrisID = wanted;
    // 150 diamonds pay for one purchase of 100 and leave 50, too few for the second.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 150 - ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    {
        const int before = heldOfTier();
        const int wantedBefore = held(wanted);
        card->ClickBuy(1);
        EXPECT_EQ(50, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
        EXPECT_EQ(before + 3, heldOfTier());
        // At least one more, not exactly one, because the other two pieces may turn out to be the
        // wanted kind as well.
        EXPECT_GE(held(wanted), wantedBefore + 1);
    }
    const int before = heldOfTier();
    // The refused purchase must leave both the diamonds and the debris as they were.
    card->ClickBuy(1);
    EXPECT_EQ(50, ConsumeDataSystem::GetCount(ConsumeType::Diamond)) << "short: nothing is bought";
    EXPECT_EQ(before, heldOfTier());
}

}  // namespace
}  // namespace mortwake::testing
