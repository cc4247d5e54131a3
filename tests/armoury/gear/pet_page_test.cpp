/*
 * Drives the pet page through a RoleWorld menu and checks what its two views show and what gets
 * stored. SetUp opens the page through Open, which keeps raw pointers to the page, the pet panel
 * and the equipment panel. The tests then call the page's and panels' click methods directly and
 * read back widgets, the pet and equipment records and the player data. View flags switch at once,
 * while the size of the models is animated, so frames must pass before a scale is compared.
 * Restart goes through Open again so that the pointers are taken afresh.
 */
#include "armoury/pet/pet_page.h"

#include <gtest/gtest.h>

#include "app/choice_tag.h"
#include "app/next_value_child.h"
#include "app/ui_text.h"
#include "armoury/pet/pet_equipment_child.h"
#include "armoury/pet/pet_equiptment_panel.h"
#include "armoury/pet/pet_panel.h"
#include "armoury/pet/pet_property_child.h"
#include "armoury/role/role_world.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_data_system.h"
#include "data/gear/pet_equipment_data.h"
#include "data/gear/pet_equipment_system.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace mortwake::testing {
namespace {

// The shipped pets in table order: an owned one, one not owned, one at the top level; and their equipment.
constexpr int kOwnedPet = 22001, kStrayPet = 22002, kTopPet = 22003;
constexpr int kCrate = 23001, kMedkit = 23002, kBomb = 23003;

/// The pet page opened from the main page, for a player in chapter 1.
class GearPetPageTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // A failed ASSERT returns from Open alone. When that happens during SetUp, gtest sees the
    // fatal failure and does not run the test body.
    void Open() {
        page = menu.pages->ShowPage<PetPage>();
        ASSERT_TRUE(page);
        menu.Frames(2);
        view = page->petPanel.TryGet();
        gear = page->petEquipmentPanel.TryGet();
        ASSERT_TRUE(view && gear);
    }
    /// What the next start would find, the pet tables read again.
    void Restart() {
        // The tables are unloaded before Open, so the reopened page and the checks after it work
        // on records read from what was stored, not on objects still in memory.
        menu.Restart();
        PetDataSystem::Unload();
        PetEquipmentSystem::Unload();
        Open();
    }
    // Searches by item id and skips entries that hold no data yet. The result is null for an id
    // without an entry, and the tests dereference it at once, so pass only ids from the shipped
    // table.
    PetEquipmentChild* Entry(int id) const {
        for (const auto& entry : gear->petEquipments)
            if (entry->curData && entry->curData->itemID == id) return entry.TryGet();
        return nullptr;
    }
    // Takes raw pointers and handles alike, anything whose -> leads to an Owner(). Only the
    // widget's own object is asked; its parents are not looked at here.
    static bool Shown(const auto& widget) { return widget->Owner().ActiveSelf(); }
    // Gives the table's own record by reference, so a change made through it, such as Unlock, is
    // what the page reads next. The id must exist, because the lookup is dereferenced unchecked.
    static PetEquipmentData& Gear(int id) { return *PetEquipmentSystem::GetData(id); }
    static PetData& Pet(int id) { return *PetDataSystem::GetData(id); }

    // The next stage is 1, which keeps the player in chapter 1. Tests about chapter 2 move on with
    // PassToMission(13).
    RoleWorld menu{1};
    PetPage* page = nullptr;
    PetPanel* view = nullptr;
    PetEquiptmentPanel* gear = nullptr;
};

// The models follow the table order, so curIndex picks both the pet and the one active model. Two
// steps from index 0 reach index 2, the last of the three.
TEST_F(GearPetPageTest, OpensOnTheFirstPetAndStepsToTheLastWithoutWrapping) {
    ASSERT_EQ(3u, page->petModels.size());
    EXPECT_EQ(kOwnedPet, page->curPetData->itemID);
    EXPECT_EQ(PetPageType::Pet, page->curPetPageType);
    EXPECT_TRUE(Shown(view));
    EXPECT_FALSE(Shown(gear));
    EXPECT_TRUE(page->petModels.at(0)->ActiveSelf());
    EXPECT_FALSE(page->petModels.at(1)->ActiveSelf());
    EXPECT_FALSE(Shown(page->leftBtn));
    EXPECT_TRUE(Shown(page->rightBtn));
    EXPECT_EQ("Pet_22001", view->petNameTxt->key);
    EXPECT_EQ("LV.1", view->petLevelTxt->text);
    // Thirty frames let the opening scale settle on attributeValue before it is compared closely.
    menu.Frames(30);
    EXPECT_NEAR(page->attributeValue, page->petRoot->LocalScale().x, 1e-4);

    page->RightClick();
    page->RightClick();
    EXPECT_EQ(kTopPet, page->curPetData->itemID);
    EXPECT_TRUE(page->petModels.at(2)->ActiveSelf());
    EXPECT_FALSE(page->petModels.at(0)->ActiveSelf());
    EXPECT_FALSE(Shown(page->rightBtn));
    EXPECT_TRUE(Shown(page->leftBtn));
    // Called directly although the button is hidden, so the bound must hold in the page itself:
    // index 2 of 3 models stays 2.
    page->RightClick();
    EXPECT_EQ(2, page->curIndex) << "no step past the last pet";
}

// The tags and views change in the same call, while petRoot moves between attributeValue and the
// smaller skillValue over the following frames.
TEST_F(GearPetPageTest, TheModelsShrinkForTheEquipmentAndGrowBack) {
    page->equipmentTag->OnClick();
    EXPECT_EQ(PetPageType::Equipment, page->curPetPageType);
    EXPECT_TRUE(Shown(gear));
    EXPECT_FALSE(Shown(view));
    EXPECT_TRUE(page->equipmentTag->isChoice);
    EXPECT_FALSE(page->petTag->isChoice);
    menu.Frames(10);  // part way: somewhere between the two scales
    const float midway = page->petRoot->LocalScale().x;
    EXPECT_LT(midway, page->attributeValue);
    EXPECT_GT(midway, page->skillValue);
    page->SetPage(PetPageType::Pet);  // turning back mid-way starts from where it is
    menu.Frames(1);
    // The tolerance of 0.05 leaves room for the one frame of growth since midway was read.
    EXPECT_NEAR(midway, page->petRoot->LocalScale().x, 0.05f);
    page->SetPage(PetPageType::Equipment);
    menu.Frames(30);
    EXPECT_NEAR(page->skillValue, page->petRoot->LocalScale().x, 1e-4);
}

TEST_F(GearPetPageTest, ButtonsFollowWhetherThePetIsOwnedChosenOrAtTheTop) {
    // Owned, not taken along: upgrade and select, sharing the row at the smaller scale.
    EXPECT_TRUE(Shown(view->upgradeBtn));
    // Prices are indexed by the present level: a pet at level 1 shows price.at(1), the cost of
    // reaching level 2.
    EXPECT_EQ(std::to_string(Pet(kOwnedPet).price.at(1)), view->upgradePriceTxt->text);
    EXPECT_TRUE(Shown(view->selectBtn));
    EXPECT_FALSE(Shown(view->getBtn));
    EXPECT_FLOAT_EQ(PetPanel::kCrowdedScale, view->btnsObj->LocalScale().x);
    // Selecting stores the pet in the player data and takes away its own button, so the row has
    // room for full size again.
    view->SelectClick();
    EXPECT_EQ(kOwnedPet, PlayerDataSystem::Player().petID);
    EXPECT_FALSE(Shown(view->selectBtn));
    EXPECT_FLOAT_EQ(1, view->btnsObj->LocalScale().x);

    // Not owned: get and unlock with the unlock price, no level, no upgrade or select.
    page->RightClick();
    EXPECT_FALSE(Shown(view->petLevelTxt));
    EXPECT_TRUE(Shown(view->getBtn));
    EXPECT_TRUE(Shown(view->unlockBtn));
    EXPECT_EQ(std::to_string(Pet(kStrayPet).unlockPrice), view->unlockPriceTxt->text);
    EXPECT_FALSE(Shown(view->upgradeBtn));
    EXPECT_FALSE(Shown(view->selectBtn));
    EXPECT_FLOAT_EQ(PetPanel::kCrowdedScale, view->btnsObj->LocalScale().x);
    for (const auto& row : view->propertyList) EXPECT_FALSE(Shown(row->nextSlider)) << "no next level to show";

    // At the top: no upgrade and no next-level marks.
    page->RightClick();
    EXPECT_FALSE(Shown(view->upgradeBtn));
    for (const auto& row : view->propertyList) {
        EXPECT_FALSE(Shown(row->nextSlider));
        EXPECT_FALSE(row->nextValueObj->ActiveSelf());
    }
}

// Attack speed and revival are stored so that a larger number means faster, and the rows show 1000
// and 100 divided by them. Hit points are shown as stored. Each bar is the shown quantity divided
// by the row's MaxValue for its property.
TEST_F(GearPetPageTest, PropertyRowsShowRatesTheOtherWayRoundOnTheirScale) {
    // The rows are found by their type, so the test does not depend on their order in the list.
    PetPropertyChild* speed = nullptr;
    PetPropertyChild* hp = nullptr;
    PetPropertyChild* revival = nullptr;
    for (const auto& row : view->propertyList) {
        if (row->petPropertyType == PetProperty::AttackSpeed) speed = row.TryGet();
        if (row->petPropertyType == PetProperty::Hp) hp = row.TryGet();
        if (row->petPropertyType == PetProperty::ReliveTime) revival = row.TryGet();
    }
    ASSERT_TRUE(speed && hp && revival);
    const PetData& pet = Pet(kOwnedPet);
    EXPECT_EQ("PetProertyType_AttackSpeed", speed->propertyNameTxt->key);
    EXPECT_EQ(text::FloatText(1000 / pet.attackSpeed.at(1)), speed->propertyValueTxt->text);
    // 100 / 28 s is written to one decimal, as the other rows are, while its bar keeps the whole quotient.
    ASSERT_FLOAT_EQ(28, pet.reliveTime.at(1));
    // 100 / 28 is 3.571..., written as 3.6. The bar check below expects 3.571... over the scale,
    // so filling the bar from the rounded text would fail. The ASSERT above guards the table value
    // this example rests on.
    EXPECT_EQ("3.6", revival->propertyValueTxt->text);
    const float revivalScale = static_cast<float>(revival->MaxValue.at(static_cast<size_t>(PetProperty::ReliveTime)));
    EXPECT_FLOAT_EQ(100.0f / 28 / revivalScale, revival->normalSlider->Value());
    EXPECT_EQ(text::FloatText(static_cast<float>(pet.hp.at(1))), hp->propertyValueTxt->text);
    const float scale = static_cast<float>(hp->MaxValue.at(static_cast<size_t>(PetProperty::Hp)));
    EXPECT_FLOAT_EQ(static_cast<float>(pet.hp.at(1)) / scale, hp->normalSlider->Value());
    // The next level's bar uses the same scale as the current one, index 2 against index 1, so the
    // two lengths can be compared.
    EXPECT_FLOAT_EQ(static_cast<float>(pet.hp.at(2)) / scale, hp->nextSlider->Value());
    EXPECT_TRUE(Shown(hp->nextSlider));
}

TEST_F(GearPetPageTest, TheEquipmentViewShowsLocksDebrisAndTheNextLevel) {
    // This has to come before the view opens: in chapter 1 the kit would still carry its chapter
    // lock.
    StageDataSystem::PassToMission(13);  // chapter 2
    page->SetPage(PetPageType::Equipment);
    EXPECT_EQ(Entry(kCrate), gear->curPetEquipment.TryGet()) << "the first entry is chosen";
    // The crate is owned and carried, the kit is made from debris, the bomb waits for chapter 4.
    EXPECT_TRUE(Entry(kCrate)->equiped->ActiveSelf());
    EXPECT_EQ("LV.1", Entry(kCrate)->level->text);
    EXPECT_TRUE(Shown(Entry(kMedkit)->blueNumTxt));
    // No debris has been collected, so the label reads 0 out of the number needed to make the kit.
    EXPECT_EQ("0/" + std::to_string(Gear(kMedkit).makeDebirsNum), Entry(kMedkit)->blueNumTxt->text);
    EXPECT_FALSE(Shown(Entry(kMedkit)->level));
    EXPECT_TRUE(Entry(kBomb)->limitedObj->ActiveSelf());
    EXPECT_EQ("CHAPTER_UNLOCK4", Entry(kBomb)->limitedTxt->key);
    // An entry waiting for its chapter keeps its level label, unlike the kit, which shows its
    // debris count in that place.
    EXPECT_TRUE(Shown(Entry(kBomb)->level));

    // The next level's values are the next level's, not the current ones again.
    const PetEquipmentData& crate = Gear(kCrate);
    EXPECT_EQ("Caisson_TIME", gear->timeChild->nameTxt->key);
    EXPECT_EQ(text::FloatText(crate.activeTime.at(1)), gear->timeChild->valueTxt->text);
    EXPECT_EQ(text::FloatText(crate.activeTime.at(2)), gear->timeChild->nextValueTxt->text);
    EXPECT_NE(gear->valueChild->valueTxt->text, gear->valueChild->nextValueTxt->text);
    EXPECT_TRUE(Shown(gear->upgradeBtn));
    EXPECT_FALSE(Shown(gear->equipBtn)) << "the pet carries it already";
    EXPECT_FALSE(Shown(gear->buyBtn));

    // An unowned entry offers neither upgrade nor equip, only its debris.
    Entry(kMedkit)->Click();
    EXPECT_FALSE(Shown(gear->upgradeBtn));
    EXPECT_FALSE(Shown(gear->equipBtn));
    EXPECT_TRUE(Shown(gear->buyBtn));
    EXPECT_TRUE(Shown(gear->getBtn));
    EXPECT_FALSE(gear->timeChild->next->ActiveSelf());

    // Reopening the view chooses the first entry again.
    page->SetPage(PetPageType::Pet);
    page->SetPage(PetPageType::Equipment);
    // The kit was clicked above, so a selection carried over from the last visit would fail here.
    EXPECT_EQ(Entry(kCrate), gear->curPetEquipment.TryGet());
}

// The same page object is hidden and shown again, so the locks must be worked out anew on the way
// back in and not only when the page is built. The bomb shows that only the reached chapter's lock
// goes.
TEST_F(GearPetPageTest, TheChapterLockLiftsOnceTheChapterIsReached) {
    page->SetPage(PetPageType::Equipment);
    ASSERT_TRUE(Entry(kMedkit)->limitedObj->ActiveSelf());
    page->Hide();
    StageDataSystem::PassToMission(13);  // into chapter 2, the page kept meanwhile
    page->Show();
    page->SetPage(PetPageType::Equipment);
    EXPECT_FALSE(Entry(kMedkit)->limitedObj->ActiveSelf());
    EXPECT_TRUE(Entry(kBomb)->limitedObj->ActiveSelf());
}

TEST_F(GearPetPageTest, AnUpgradeIsPaidOnceAndKeptAcrossARestart) {
    page->SetPage(PetPageType::Equipment);
    const int price = Gear(kCrate).upPriceNum.at(1);
    // Taking away the whole count leaves exactly zero coins.
    ConsumeDataSystem::ReduceData(ConsumeType::Coin, ConsumeDataSystem::GetCount(ConsumeType::Coin), 0, {});
    gear->UpgradeClick();  // no coins: nothing happens, and nothing is said
    EXPECT_EQ(1, Gear(kCrate).level);
    EXPECT_EQ("LV.1", Entry(kCrate)->level->text);

    // Exactly one price is added, so a balance of 0 after the click shows a single payment.
    ConsumeDataSystem::AddData(ConsumeType::Coin, price);
    gear->UpgradeClick();
    EXPECT_EQ(0, ConsumeDataSystem::GetCount(ConsumeType::Coin));
    EXPECT_EQ(2, Gear(kCrate).level);
    EXPECT_EQ("LV.2", Entry(kCrate)->level->text);
    // At level 2 the current column reads index 2, the value that stood in the next column at
    // level 1.
    EXPECT_EQ(text::FloatText(Gear(kCrate).activeTime.at(2)), gear->timeChild->valueTxt->text);

    Restart();
    EXPECT_EQ(2, Gear(kCrate).level);
    // The crate is never clicked in this test: opening the view chose it as the first entry, and
    // that already counts.
    EXPECT_FALSE(Gear(kCrate).isnew) << "chosen once, it is no longer new";
}

TEST_F(GearPetPageTest, GivingEquipmentToAPetMovesTheMarkAndIsKept) {
    // Unlocked before the view opens, so its entry is first drawn as owned and new.
    Gear(kMedkit).Unlock();
    page->SetPage(PetPageType::Equipment);
    EXPECT_TRUE(Entry(kMedkit)->isNew->ActiveSelf());
    Entry(kMedkit)->Click();
    EXPECT_FALSE(Entry(kMedkit)->isNew->ActiveSelf());
    EXPECT_TRUE(Shown(gear->equipBtn));
    gear->EquipClick();
    // The equipment goes to the pet the page stands on, the first one. A pet's weapon holds a
    // single id, so the kit displaces the crate.
    EXPECT_EQ(kMedkit, Pet(kOwnedPet).weapon);
    EXPECT_TRUE(Entry(kMedkit)->equiped->ActiveSelf());
    EXPECT_FALSE(Entry(kCrate)->equiped->ActiveSelf());
    EXPECT_FALSE(Shown(gear->equipBtn));
    page->SetPage(PetPageType::Pet);
    EXPECT_EQ("PetEquip_Skill_23002", view->petSkillTxt->key) << "the skill line follows";

    Restart();
    EXPECT_EQ(kMedkit, Pet(kOwnedPet).weapon);
    EXPECT_EQ(1, Gear(kMedkit).level);
    EXPECT_FALSE(Gear(kMedkit).isnew);
}

}  // namespace
}  // namespace mortwake::testing
