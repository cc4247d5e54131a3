/*
 * Tests the role page's two tabs, outfits and talents, by running the page in a real World and
 * reading its widgets. The fixture shows the page by name, steps the world, and keeps borrowed
 * pointers to the page and its panels. Tests then call the handlers behind taps and arrows and
 * read labels, active flags and saved data. Role, talent, item and player state sits in static
 * data systems, so a test sets progress or currency there before it acts on the page.
 */
#include "armoury/role/role_page.h"

#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "app/next_value_child.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/facade_panel.h"
#include "armoury/role/role_page_tag.h"
#include "armoury/role/role_tag.h"
#include "armoury/role/talent_child.h"
#include "armoury/role/talent_panel.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "data/role/talent_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "support/temp_folder.h"

namespace mortwake::testing {
namespace {

constexpr float kFrame = 1.0f / 45;
constexpr int kHealth = 108;

/// The earlier role page as the start's debug page opens it: the page alone, with no menu scene behind it and none
/// of the live pages made.
class RolePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetScreenSize({1280, 720});
        Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));
        // The store is opened before the first data system call, so progress and purchases are
        // kept in this test's own folder.
        store = Preferences::Open(folder.Path());
        StageDataSystem::PassToMission(3);
        pages = UIManager::Instance();
        ASSERT_TRUE(pages);
        pages->TestShowPage("RolePage");
        page = pages->GetPage<RolePage>();
        ASSERT_TRUE(page);
        Frames(2);
        outfits = page->facadePanel.TryGet();
        talents = page->talentPanel.TryGet();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use these pointers unchecked.
        ASSERT_TRUE(outfits && talents);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // BeginFrame comes before every Step, so each simulated frame starts its own round of
            // input.
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    // The panel's list holds a more general type. An index past the end or an entry that is not a
    // TalentChild throws, which fails the test.
    TalentChild& Node(size_t i) const { return dynamic_cast<TalentChild&>(*talents->talents.at(i)); }
    int ShownCells() const {
        int shown = 0;
        for (const auto& cell : outfits->facadeItemList) shown += cell->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Moves progress on before the tap, since at stage 3 the tag refuses to switch.
    void OpenTalents() {
        StageDataSystem::PassToMission(13);
        page->talentTag->OnTap();
        Frames(1);
    }

    // Destruction runs in reverse order: the world goes first, then the store, and the folder
    // last.
    TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    UIManager* pages = nullptr;
    RolePage* page = nullptr;
    FacadePanel* outfits = nullptr;
    TalentPanel* talents = nullptr;
};

TEST_F(RolePageTest, OpensAloneOnTheFightingRolesOutfits) {
    EXPECT_EQ(page->pageType, RolePageType::Facade);
    EXPECT_EQ(18001, page->curRoleData->itemID);
    ASSERT_TRUE(outfits->curRoleData) << "without the live role page it shows the fighting role";
    EXPECT_EQ(18001, outfits->curRoleData->itemID);
    EXPECT_EQ(6, ShownCells());
    EXPECT_FALSE(outfits->facadeName->Owner().ActiveSelf()) << "nothing chosen, nothing described";
    EXPECT_FALSE(talents->Owner().ActiveSelf());
}

TEST_F(RolePageTest, TheChosenOutfitIsDescribedOnThePanel) {
    // ChoiceThis runs while the list is being walked, so choosing must not add or remove cells.
    for (const auto& cell : outfits->facadeItemList)
        if (cell->facadeData->itemID == 21007) cell->ChoiceThis();
    EXPECT_TRUE(outfits->facadeName->Owner().ActiveSelf());
    EXPECT_EQ("Facade_21007", outfits->facadeName->key);
    EXPECT_EQ("CritRateAdd", outfits->propretyTxt->key);
    EXPECT_EQ("+3%", outfits->propretyValue->text);
    EXPECT_EQ("DropCoinAdd", outfits->spTxt->key);
    EXPECT_EQ("+10%", outfits->spValue->text);
    EXPECT_TRUE(outfits->buyBtn->Owner().ActiveSelf());
    // The second choice follows without a frame in between, so the panel has to redraw at once and
    // clear the lines that 21007 filled.
    for (const auto& cell : outfits->facadeItemList)
        if (cell->facadeData->itemID == 21002) cell->ChoiceThis();
    EXPECT_FALSE(outfits->propretyTxt->Owner().ActiveSelf()) << "a bonus of 0 is not shown";
    EXPECT_FALSE(outfits->spValue->Owner().ActiveSelf());
}

TEST_F(RolePageTest, TalentsWaitForTheSecondChapter) {
    page->talentTag->OnTap();
    Frames(1);
    EXPECT_EQ(page->pageType, RolePageType::Facade);
    EXPECT_TRUE(page->facadeTag->isChoice);
    EXPECT_FALSE(page->talentTag->isChoice);
    EXPECT_FALSE(talents->Owner().ActiveSelf());

    OpenTalents();
    EXPECT_EQ(page->pageType, RolePageType::Talent);
    EXPECT_TRUE(page->talentTag->isChoice);
    EXPECT_TRUE(talents->Owner().ActiveSelf());
    EXPECT_FALSE(outfits->Owner().ActiveSelf());
    EXPECT_EQ(kHealth, talents->curTalent->talentData->itemID);
}

TEST_F(RolePageTest, AnOwnedRoleGoesIntoBattleWithoutChangingTheViewAndTheChosenTabStandsHigher) {
    // Only an owned role becomes the fighting role, so the unlock comes before the selection.
    RoleSystem::GetData(18002)->UnlockRole();
    // Taken while the tab is unchosen. The tabs hang 128 apart, so the third rests at rest - 128
    // and the chosen second stands at rest + kRaise.
    const float rest = page->roleTags.at(1)->GetComponent<Placement>()->offset.y;
    page->RightSelect();
    Frames(1);
    EXPECT_EQ(1, page->roleIndex);
    EXPECT_EQ(18002, PlayerDataSystem::Player().roleID);
    EXPECT_EQ(page->pageType, RolePageType::Facade);
    EXPECT_TRUE(page->leftBtn->Owner().ActiveSelf());
    EXPECT_TRUE(page->rightBtn->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(rest + RoleTag::kRaise, page->roleTags.at(1)->GetComponent<Placement>()->offset.y);
    EXPECT_FLOAT_EQ(rest - 128, page->roleTags.at(2)->GetComponent<Placement>()->offset.y) << "the others at rest";

    // From index 1 the first call reaches 2, the last of three tabs, and the second leaves it
    // there.
    page->RightSelect();
    page->RightSelect();  // no tab beyond the last
    EXPECT_EQ(2, page->roleIndex);
    EXPECT_FALSE(page->rightBtn->Owner().ActiveSelf());
    EXPECT_EQ(18002, PlayerDataSystem::Player().roleID) << "a locked role is only looked at";
    EXPECT_FALSE(page->buyBtn->Owner().ActiveSelf()) << "its chapter is not reached";
    EXPECT_EQ("Unlock_Chapter_3", page->unlockRoleTxt->key);
}

TEST_F(RolePageTest, TheTreeDescribesTheChosenTalentInline) {
    OpenTalents();
    EXPECT_EQ("Talent_108", talents->talentName->key);
    EXPECT_EQ("Develop_RoleHPAdd", talents->talentValue->nameTxt->key);
    EXPECT_EQ("+0", talents->talentValue->valueTxt->text);
    EXPECT_TRUE(talents->talentValue->next->ActiveSelf());
    EXPECT_EQ("+40", talents->talentValue->nextValueTxt->text);
    // Price first, then the DNA owned: 20 wanted, 0 in hand.
    EXPECT_EQ("20/<size=32>0</size>", talents->priceTxt->text);

    // A reference to the live table row, so the change to isPercent below is what the panel reads.
    TalentData& crit = *TalentSystem::GetData(109);
    Node(1).Click();
    EXPECT_EQ(talents->curTalent->talentData, &crit);
    EXPECT_TRUE(Node(1).choice->ActiveSelf());
    EXPECT_FALSE(Node(0).choice->ActiveSelf());
    EXPECT_FALSE(talents->talentValue->next->ActiveSelf()) << "locked: no next value";
    EXPECT_FALSE(talents->upgradeBtn->Owner().ActiveSelf());
    EXPECT_EQ("+0%", talents->talentValue->valueTxt->text);

    // Only exactly 1 reads as a percentage here.
    crit.isPercent = 2;
    Node(1).Click();  // the chosen node: nothing happens
    // Clicking the chosen node redraws nothing, so Refresh is what picks up the changed field.
    talents->Refresh();
    EXPECT_EQ("+0", talents->talentValue->valueTxt->text);
}

TEST_F(RolePageTest, TheTreeRaisesATalentAndRedrawsItselfOnly) {
    OpenTalents();
    // 30 DNA pays the first step of 20 and leaves 10, short of the 35 asked for the next.
    ConsumeDataSystem::AddData(ConsumeType::DNA, 30);
    talents->UpgradeClick();
    EXPECT_EQ(1, TalentSystem::GetData(kHealth)->saveData.level);
    EXPECT_EQ(10, ConsumeDataSystem::GetCount(ConsumeType::DNA));
    EXPECT_EQ("+40", talents->talentValue->valueTxt->text);
    // The label counts from 1: a saved level of 1 reads as 2.
    EXPECT_EQ(LanguageManager::Translate("Lv") + "2", talents->talentLv->text);
    EXPECT_EQ("35/<size=32>10</size>", talents->priceTxt->text);
    talents->UpgradeClick();
    EXPECT_EQ(1, TalentSystem::GetData(kHealth)->saveData.level) << "35 DNA wanted, 10 owned";
    EXPECT_EQ(10, ConsumeDataSystem::GetCount(ConsumeType::DNA));
}

}  // namespace
}  // namespace mortwake::testing
