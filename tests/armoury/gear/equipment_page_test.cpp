/*
 * Plays through the equipment page as a player would: choosing, buying, upgrading and wearing
 * pieces, then reading the widgets and the saved data behind them. The page and the tests work on
 * the same data objects, so a click shows in the save and a changed save shows after a refresh.
 * Prices, bonuses and waiting times are taken from the tables by level, not written into the
 * tests. Most clicks are followed by a frame before the results are read.
 */
#include "armoury/equipment/equipment_page.h"

#include <gtest/gtest.h>

#include "app/choice_tag.h"
#include "app/next_value_child.h"
#include "app/ui_text.h"
#include "armoury/equipment/equipment_attribute_child.h"
#include "armoury/equipment/equipment_attribute_info.h"
#include "armoury/equipment/equipment_item.h"
#include "armoury/equipment/equipment_tag.h"
#include "armoury/equipment/equipment_type_tag.h"
#include "armoury/role/role_world.h"
#include "data/gear/equipment_data.h"
#include "data/gear/equipment_data_system.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/comput_data.h"
#include "data/role/role_system.h"
#include "engine/core/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

// The first gloves (owned from the start), finer gloves for sale, two vests.
constexpr int kPlainGloves = 17101, kFineGloves = 17201, kPlainVest = 17102, kFineVest = 17202;
/// A story stage of chapter 2, where the equipment page opens.
constexpr int kChapterTwo = 13;

/// The equipment page opened on a fresh save of a player in chapter 2.
class GearEquipmentPageTest : public ::testing::Test {
protected:
    GearEquipmentPageTest() : menu(kChapterTwo) {}
    void SetUp() override {
        // The two frames after this let the page build its cells. If the page is missing, the
        // ASSERT ends the setup and the test body is not run.
        page = menu.pages->ShowPage<EquipmentPage>();
        ASSERT_TRUE(page);
        menu.Frames(2);
    }
    // Cells without data are passed over, and null means that no cell carries this id.
    EquipmentItem* Item(int id) const {
        for (const auto& entry : page->equipmentList)
            if (entry->curData && entry->curData->itemID == id) return entry.TryGet();
        return nullptr;
    }
    // The list is switched to the piece's type first, as the page shows one type at a time. The
    // piece must have a cell, because the result of Item is used directly.
    void Choose(int id) {
        page->ShowItems(Piece(id).type);
        Item(id)->SelectThis();
        menu.Frames(1);
    }
    // Returns the live record rather than a copy, so tests can change level and state through it.
    static EquipmentData& Piece(int id) { return *EquipmentDataSystem::GetData(id); }
    // Adds exactly one step's cost to what is already there. The tables are indexed by the current
    // level: a piece at level 0 needs only its price from row 0, while one at level 1 needs the
    // price and the debris of row 1. Calling it twice gives two lots.
    static void Afford(int id) {
        EquipmentData& piece = Piece(id);
        const int at = piece.saveData.level;
        ConsumeDataSystem::AddData(static_cast<ConsumeType>(piece.upPriceType.at(at)), piece.upPriceNum.at(at));
        if (at > 0) DebrisSystem::GetData(piece.upDebrisID.at(at))->AddNum(piece.upDebreisCount.at(at));
    }
    static int Coins() { return ConsumeDataSystem::GetCount(ConsumeType::Coin); }
    bool Shown(const auto& widget) const { return widget->Owner().ActiveSelf(); }
    // Joins the key and value of each visible row, in list order. Rows are reused and merely
    // hidden, so inactive ones must be left out.
    std::vector<std::string> SummaryLines() const {
        std::vector<std::string> lines;
        for (const auto& line : page->info->list)
            if (line->Owner().ActiveSelf()) lines.push_back(line->typeName->key + " " + line->value->text);
        return lines;
    }
    int EmptyShown() const {
        int shown = 0;
        for (const auto& cell : page->emptyImgs) shown += cell->ActiveSelf() ? 1 : 0;
        return shown;
    }

    RoleWorld menu;
    // Not owned: the pointer belongs to the running menu and has to be fetched again after a
    // restart.
    EquipmentPage* page = nullptr;
};

TEST(GearEquipmentGrid, PadsToFourRowsAndThenToWholeRows) {
    // A row has three cells and the grid never falls below twelve. So 5 pieces get 7 empty cells,
    // 13 get 2 to reach 15, and the full counts 12 and 15 get none.
    const struct { int shown, empty; } cases[] = {{0, 12}, {3, 9}, {5, 7}, {12, 0}, {13, 2}, {14, 1}, {15, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.empty, EquipmentPage::EmptyCells(c.shown)) << c.shown << " pieces";
}

TEST(GearEquipmentPreload, ThePageIsMadeAndSetUpHiddenBeforeItIsFirstShown) {
    RoleWorld menu(kChapterTwo);
    menu.Frames(45);  // the four armoury pages are set up a tenth of a second apart
    auto* page = menu.pages->GetPage<EquipmentPage>();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->IsInit());
    EXPECT_FALSE(page->IsShown());
    // There is a cell for each piece in the data before the page is first opened.
    EXPECT_EQ(EquipmentDataSystem::GetList().size(), page->equipmentList.size());
}

TEST_F(GearEquipmentPageTest, OpensOnTheVestsWithTheVestBlinkingOnTheMansFigure) {
    EXPECT_TRUE(Shown(page->man));
    EXPECT_FALSE(Shown(page->woman));
    // Index 0 of these highlight lists belongs to the man's figure and index 1 to the woman's.
    EXPECT_TRUE(page->vest.at(0)->Owner().ActiveSelf());
    EXPECT_FALSE(page->glove.at(0)->Owner().ActiveSelf());
    // In both tag lists the gloves come at 0 and the vest at 1.
    EXPECT_TRUE(page->typeTags.at(1)->isChoice);
    EXPECT_FALSE(page->typeTags.at(0)->isChoice);
    auto* vestTab = dynamic_cast<EquipmentTypeTag*>(page->typeTags.at(1).TryGet());
    auto* gloveTab = dynamic_cast<EquipmentTypeTag*>(page->typeTags.at(0).TryGet());
    ASSERT_TRUE(vestTab && gloveTab);
    EXPECT_TRUE(vestTab->outline->Enabled());
    EXPECT_FALSE(gloveTab->outline->Enabled());
    EXPECT_EQ(vestTab->choiceTypeSp.at(0), vestTab->itemImg->sprite) << "the chosen tab keeps its picture";
    // Only the colour marks the chosen tab, along with its outline.
    EXPECT_EQ(vestTab->changeColor.at(1), vestTab->itemImg->color);
    EXPECT_TRUE(page->equipTags.at(1)->isChoice);
    EXPECT_TRUE(page->equipTags.at(1)->choiceObj->ActiveSelf());
    // Three vests and nine empty cells; nothing worn yet, so the first vest is chosen.
    EXPECT_TRUE(Shown(Item(kPlainVest)));
    EXPECT_FALSE(Shown(Item(kPlainGloves)));
    // Three vests in a grid of twelve leave nine.
    EXPECT_EQ(9, EmptyShown());
    EXPECT_EQ(Item(kPlainVest), page->curEquipmentItem.TryGet());
    // The ninth empty cell is the last child, so the padding comes after the pieces and not
    // between them.
    EXPECT_EQ(page->equipListTran->ChildCount() - 1, page->emptyImgs.at(8)->SiblingIndex());
    // The blink fades the highlight out and back, for ever.
    menu.Frames(10);
    EXPECT_LT(page->vest.at(0)->color.a, 1.0f);
    EXPECT_EQ("VEST", page->equipTags.at(1)->typeName->key);
    EXPECT_TRUE(page->equipTags.at(1)->emptyImg->Owner().ActiveSelf());
}

TEST_F(GearEquipmentPageTest, TheWomanSeesHerOwnFigureAndAWornPieceIsChosenFirst) {
    // Role and equipment are changed while the page is hidden, so that Show has to read them
    // afresh.
    page->Hide();
    PlayerDataSystem::Player().roleID = 18002;
    PlayerDataSystem::Player().ChangeEquipment(static_cast<int>(EquipmentType::VEST), kFineVest);
    page->Show();
    menu.Frames(1);
    EXPECT_TRUE(Shown(page->woman));
    EXPECT_FALSE(Shown(page->man));
    EXPECT_TRUE(page->vest.at(1)->Owner().ActiveSelf());
    // Without a worn vest the plain one would be chosen, so this choice can only come from what
    // the player wears.
    EXPECT_EQ(Item(kFineVest), page->curEquipmentItem.TryGet());
}

TEST_F(GearEquipmentPageTest, BuyingTakesThePriceOnceAndAShortageBuysNothing) {
    Choose(kFineGloves);
    EXPECT_TRUE(Shown(page->buyBtn));
    EXPECT_FALSE(Shown(page->upgradeBtn));
    EXPECT_FALSE(Shown(page->equipBtn));
    // A piece that is not owned has no level to show.
    EXPECT_FALSE(page->level->Owner().ActiveSelf());
    EXPECT_TRUE(Item(kFineGloves)->lockObj->ActiveSelf());
    EXPECT_EQ(std::to_string(Piece(kFineGloves).upPriceNum.at(0)), page->buyPriceNum->text);

    page->BuyClick();
    menu.Frames(1);
    // The save of the test starts without enough coins, so the first click leaves the lock on and
    // shows a tip.
    EXPECT_EQ(EquipmentDataState::Lock, Piece(kFineGloves).saveData.state);
    EXPECT_TRUE(menu.ShowsTip("CoinIs_Lack"));

    Afford(kFineGloves);
    // Read after the price was added, so the difference is exactly what the purchase took.
    const int before = Coins();
    page->BuyClick();
    menu.Frames(1);
    EXPECT_EQ(before - Piece(kFineGloves).upPriceNum.at(0), Coins());
    EXPECT_EQ(EquipmentDataState::Normal, Piece(kFineGloves).saveData.state);
    EXPECT_EQ(1, Piece(kFineGloves).saveData.level);
    // The label shows the stored level plus one: a bought piece is stored at 1 and reads 2.
    EXPECT_EQ(LanguageManager::Translate("LV") + ":2", page->level->text);
    EXPECT_FALSE(Shown(page->buyBtn));
    EXPECT_TRUE(Shown(page->equipBtn));
    EXPECT_EQ("EQUIP", page->equipBtnTxt->key);
    EXPECT_FALSE(Item(kFineGloves)->lockObj->ActiveSelf());
    EXPECT_EQ(Item(kFineGloves)->itemColorArr.at(1), Item(kFineGloves)->itemImg->color);
}

TEST_F(GearEquipmentPageTest, UpgradingNeedsDebrisThenCoinsAndFinishesWhenItsTimeIsUp) {
    Choose(kPlainGloves);
    EquipmentData& gloves = Piece(kPlainGloves);
    ASSERT_EQ(1, gloves.saveData.level);
    EXPECT_TRUE(Shown(page->upgradeBtn));
    // Row 1 holds the bonus at the present level and row 2 the one after the upgrade.
    EXPECT_EQ("+" + std::to_string(gloves.hpAddPoint.at(1)), page->hpAddValue->valueTxt->text);
    EXPECT_EQ("+" + std::to_string(gloves.hpAddPoint.at(2)), page->hpAddValue->nextValueTxt->text);
    EXPECT_TRUE(Shown(page->spValue));

    // The price alone, without debris: the upgrade must refuse and keep the coins.
    ConsumeDataSystem::AddData(ConsumeType::Coin, gloves.upPriceNum.at(1));
    const int coins = Coins();
    page->UpgradeClick();
    menu.Frames(1);
    EXPECT_TRUE(menu.ShowsTip("Debris_Is_Lack"));
    EXPECT_EQ(coins, Coins()) << "too little debris spends nothing";

    // Takes the whole balance away, so the next attempt has the debris but no coins.
    ConsumeDataSystem::ReduceData(ConsumeType::Coin, coins, 0, {});
    DebrisData& debris = *DebrisSystem::GetData(gloves.upDebrisID.at(1));
    debris.AddNum(gloves.upDebreisCount.at(1));
    page->UpgradeClick();
    menu.Frames(1);
    EXPECT_EQ(EquipmentDataState::Normal, gloves.saveData.state);
    // Both costs are checked before either is taken, otherwise the debris would be gone here.
    EXPECT_EQ(gloves.upDebreisCount.at(1), DebrisSystem::GetCount(debris.itemID)) << "the debris stays";

    // Adds a second lot of debris and the price. After the upgrade one lot is left and the coins
    // are at 0.
    Afford(kPlainGloves);
    ConsumeDataSystem::ReduceData(ConsumeType::Coin, 0, 0, {});
    page->UpgradeClick();
    menu.Frames(1);
    // Paying only starts the wait; the level stays at 1 until the time is up.
    EXPECT_EQ(EquipmentDataState::Upgrading, gloves.saveData.state);
    EXPECT_EQ(0, Coins());
    EXPECT_EQ(gloves.upDebreisCount.at(1), DebrisSystem::GetCount(debris.itemID)) << "one lot was taken";
    EXPECT_FALSE(Shown(page->upgradeBtn));
    EXPECT_TRUE(page->isUpgrade);
    EXPECT_TRUE(Shown(page->AdsBtn) != page->timeObj->ActiveSelf()) << "the advert or the time, not both";

    // Another piece chosen, then the upgrading one again: it shows its own level, not the other's.
    Piece(kFineGloves).UnlockEquipment();
    // A level far from that of the gloves makes a label left over from the other piece show up: 6
    // against 2.
    Piece(kFineGloves).saveData.level = 5;
    Choose(kFineGloves);
    ASSERT_EQ(LanguageManager::Translate("LV") + ":6", page->level->text);
    Choose(kPlainGloves);
    EXPECT_EQ(LanguageManager::Translate("LV") + ":2", page->level->text);

    // The page's clock reads the time once a second.
    Clock::Advance(static_cast<double>(gloves.upgradeTime.at(1)) + 1);
    menu.Frames(90);
    EXPECT_EQ(EquipmentDataState::Normal, gloves.saveData.state);
    EXPECT_EQ(2, gloves.saveData.level);
    EXPECT_EQ(LanguageManager::Translate("LV") + ":3", page->level->text);
}

TEST_F(GearEquipmentPageTest, AWatchedAdvertEndsTheWaitOnce) {
    Choose(kPlainGloves);
    Afford(kPlainGloves);
    page->UpgradeClick();
    menu.Frames(1);
    ASSERT_TRUE(Shown(page->AdsBtn));
    page->ADSClick();
    // Gives the advert time to play to its end. The test does not call Clock::Advance, so the
    // finish comes from the advert.
    menu.Frames(200);
    EXPECT_EQ(EquipmentDataState::Normal, Piece(kPlainGloves).saveData.state);
    EXPECT_EQ(2, Piece(kPlainGloves).saveData.level);
    Item(kPlainGloves)->UpgradeSuccess();  // a second finish, as a late clock tick would bring: nothing more
    // Finishing a piece that is no longer upgrading must not raise it to 3.
    EXPECT_EQ(2, Piece(kPlainGloves).saveData.level);
    EXPECT_FALSE(Shown(page->AdsBtn));
}

TEST_F(GearEquipmentPageTest, ARunningUpgradeOutlivesARestartAndEndsOnTheNextRefresh) {
    Choose(kPlainGloves);
    Afford(kPlainGloves);
    page->UpgradeClick();
    menu.Frames(1);
    ASSERT_EQ(EquipmentDataState::Upgrading, Piece(kPlainGloves).saveData.state);
    menu.Restart();
    // Drops the records in memory, so the next Piece call reads them from the save. References
    // taken before this must not be used again, which is why the test calls Piece each time.
    EquipmentDataSystem::Unload();
    EXPECT_EQ(EquipmentDataState::Upgrading, Piece(kPlainGloves).saveData.state);
    Clock::Advance(static_cast<double>(Piece(kPlainGloves).upgradeTime.at(1)) + 1);
    menu.Frames(90);
    // The time is over, but only the open page finishes an upgrade.
    EXPECT_EQ(EquipmentDataState::Upgrading, Piece(kPlainGloves).saveData.state) << "nothing runs it while closed";
    // The restart replaced the pages, so the pointer is fetched anew; opening the page then
    // completes the upgrade.
    page = menu.pages->ShowPage<EquipmentPage>();
    menu.Frames(1);
    EXPECT_EQ(EquipmentDataState::Normal, Piece(kPlainGloves).saveData.state);
    EXPECT_EQ(2, Piece(kPlainGloves).saveData.level);
}

TEST_F(GearEquipmentPageTest, WearingAPieceFillsItsSlotTheSummaryAndTheFightingValues) {
    RoleData& role = *RoleSystem::GetData(PlayerDataSystem::Player().roleID);
    // Works out the fighting values with nothing worn, as the base to which the gloves are
    // compared further down.
    const ComputData bare(role);
    EXPECT_TRUE(SummaryLines().empty());
    Choose(kPlainGloves);
    page->EquipClick();
    menu.Frames(1);
    EquipmentData& gloves = Piece(kPlainGloves);
    // Worn ids are stored by equipment type, where the gloves are 1, while the slot tags count
    // from 0.
    EXPECT_EQ(kPlainGloves, PlayerDataSystem::Player().equipmentArr.at(1));
    EXPECT_EQ("EQUIPED", page->equipBtnTxt->key);
    EXPECT_EQ(page->equipBtnSpr.at(0), page->equipBtn->Owner().GetComponent<UiImage>()->sprite);
    EXPECT_TRUE(Item(kPlainGloves)->equipObj->ActiveSelf());
    EquipmentTag& slot = *page->equipTags.at(0);
    EXPECT_TRUE(slot.itemObj->ActiveSelf());
    EXPECT_FALSE(slot.emptyImg->Owner().ActiveSelf());
    // The slot writes the level without the colon that the page's own label has.
    EXPECT_EQ(LanguageManager::Translate("LV") + "2", slot.lvTxt->text);
    // Health and the drop bonus are shown as they stand, while the critical rate is a fraction and
    // is multiplied by 100 for the percent sign.
    const std::vector<std::string> worn = {
        "HeathPoint +" + std::to_string(gloves.hpAddPoint.at(1)),
        "Equip_CriteRate +" + text::FloatText(gloves.propertyValue.at(1) * 100) + "%",
        "DropBlood +" + text::FloatText(gloves.functionValue.at(1))};
    EXPECT_EQ(worn, SummaryLines());
    // Built anew, because the first one was worked out before the gloves were put on.
    const ComputData dressed(role);
    EXPECT_EQ(bare.hp + gloves.hpAddPoint.at(1), dressed.hp);
    EXPECT_FLOAT_EQ(bare.critRate + gloves.propertyValue.at(1), dressed.critRate);

    // Finer gloves take the slot's place.
    Piece(kFineGloves).UnlockEquipment();
    Choose(kFineGloves);
    page->EquipClick();
    menu.Frames(1);
    // The same slot now holds the new id, so the plain gloves are off without a separate step.
    EXPECT_EQ(kFineGloves, PlayerDataSystem::Player().equipmentArr.at(1));
    EXPECT_FALSE(Item(kPlainGloves)->equipObj->ActiveSelf());
    EXPECT_TRUE(Item(kFineGloves)->equipObj->ActiveSelf());
}

TEST_F(GearEquipmentPageTest, TheSummaryAddsLikeAttributesAndListsBothDrops) {
    // Two gloves: critical chance and medkit drops; the shoes: speed and coin drops.
    for (int id : {17104, 17201}) Piece(id).UnlockEquipment();
    // A reference, so the lines below write straight into the player's worn pieces. No click tells
    // the page about it, hence the Refresh.
    auto& worn = PlayerDataSystem::Player().equipmentArr;
    worn.at(1) = 17101;
    worn.at(2) = 17201;  // gloves worn in the vest slot still count
    worn.at(4) = 17104;
    page->Refresh();
    // Both gloves raise the same attribute, so their rates are added before the text is made and
    // give one row, not two.
    const float crit = Piece(17101).propertyValue.at(1) + Piece(17201).propertyValue.at(1);
    // The order is fixed: health summed over the three pieces, then the attributes, then the
    // drops, each kind in a row of its own.
    const std::vector<std::string> expected = {
        "HeathPoint +" + std::to_string(Piece(17101).hpAddPoint.at(1) + Piece(17201).hpAddPoint.at(1) +
                                        Piece(17104).hpAddPoint.at(1)),
        "Equip_CriteRate +" + text::FloatText(crit * 100) + "%",
        "SpeedUp +" + text::FloatText(Piece(17104).propertyValue.at(1) * 100) + "%",
        "DropBlood +" + text::FloatText(Piece(17101).functionValue.at(1) + Piece(17201).functionValue.at(1)),
        "DropCoin +" + text::FloatText(Piece(17104).functionValue.at(1))};
    EXPECT_EQ(expected, SummaryLines());
}

TEST_F(GearEquipmentPageTest, APieceWithoutADropBonusHasNoFunctionRow) {
    Choose(17103);  // gaiters: health, and no drop bonus
    EXPECT_FALSE(Shown(page->spValue));
    // Choosing a piece with a bonus must bring the row back, so hiding it is not for good.
    Choose(kPlainGloves);
    EXPECT_TRUE(Shown(page->spValue));
}

}  // namespace
}  // namespace mortwake::testing
