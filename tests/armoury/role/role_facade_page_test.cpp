/*
 * Drives the role page and checks its outfit view, its role view, the showroom models and what is
 * stored. Touching an outfit dresses the model and adds it to the panel's showFacadeList; it
 * reaches the role's saved slots only if both the outfit and the role are owned. Purchases take
 * diamonds from ConsumeDataSystem, then unlock and put the bought outfit or role to use. The
 * fixture opens the page directly for a chosen stage, while the last two tests build their own
 * RoleWorld to come from the main page and to restart.
 */
#include "armoury/role/role_facade_page.h"

#include <gtest/gtest.h>

#include "app/ui_text.h"
#include "armoury/role/active_skill_child.h"
#include "armoury/role/active_talent_des_pop.h"
#include "armoury/role/facade_equip_bar.h"
#include "armoury/role/facade_item.h"
#include "armoury/role/facade_item_des.h"
#include "armoury/role/passive_skill_child.h"
#include "armoury/role/role_choice_tag.h"
#include "armoury/role/role_facade_panel.h"
#include "armoury/role/role_page_kit.h"
#include "armoury/role/role_panel.h"
#include "armoury/role/role_world.h"
#include "armoury/role/talent_page.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/role/role_data.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/role_system.h"
#include "data/role/talent_data.h"
#include "engine/core/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"

namespace mortwake::testing {
namespace {

// Rook's outfits: a head part of his own and one for sale, the same for clothes and for his back.
constexpr int kRookHead = 21002, kHelmet = 21003, kRookCloth = 21004, kDyedTop = 21005, kRadio = 21007;
constexpr int kVesna = 18002, kBram = 18003;

/// The role page opened as the main page's button opens it, for a player whose next stage is `nextStage`.
class RoleFacadePageTest : public ::testing::Test {
protected:
    // TEST_F builds the fixture without arguments, so the stage needs a default. A derived fixture
    // passes another one to start the same page later in the game.
    explicit RoleFacadePageTest(int nextStage = 3) : menu(nextStage) {}
    void SetUp() override {
        page = menu.pages->ShowPage<RoleFacadePage>();
        ASSERT_TRUE(page);
        menu.Frames(2);
        outfits = page->facadePanel.TryGet();
        roleView = page->rolePanel.TryGet();
        ASSERT_TRUE(outfits && roleView);
    }
    // Null when no cell holds the id. Touch and the tests dereference the result directly, so the
    // id must belong to an outfit in the list.
    FacadeItem* Cell(int id) const {
        for (const auto& entry : outfits->facadeItemList)
            if (entry->facadeData && entry->facadeData->itemID == id) return entry.TryGet();
        return nullptr;
    }
    // Runs the cell's own selection and then one frame, so that the model and the pop-up are up to
    // date when they are checked.
    void Touch(int id) {
        Cell(id)->ChoiceThis();
        menu.Frames(1);
    }
    static RoleFacadeData& Outfit(int id) { return *RoleFacadeSystem::GetData(id); }
    // Reads the saved record of role 18001, not the preview. The slot's enum value is the index,
    // and 0 is what a slot reads before anything was put on.
    static int Worn(FacadeType slot) {
        return RoleSystem::GetData(18001)->saveData.equipedFacadeIDArr.at(static_cast<size_t>(slot));
    }
    // Counts the active cells only, so a hidden cell in the list does not add to the number.
    static int Shown(const RoleFacadePanel& panel) {
        int shown = 0;
        for (const auto& entry : panel.facadeItemList) shown += entry->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    RoleWorld menu;
    RoleFacadePage* page = nullptr;
    RoleFacadePanel* outfits = nullptr;
    RolePanel* roleView = nullptr;
};

// The page starts on the role stored for battle, and its tag is both the chosen one and the one
// with the in-battle mark. The second role is locked, so its model stays hidden.
TEST_F(RoleFacadePageTest, OpensOnTheOutfitsOfTheFightingRoleWithNothingSelected) {
    EXPECT_EQ(page->pageType, RoleFacadePageType::Facade);
    ASSERT_TRUE(page->curRoleData);
    EXPECT_EQ(page->curRoleData->itemID, 18001);
    EXPECT_TRUE(outfits->Owner().ActiveSelf());
    EXPECT_FALSE(roleView->Owner().ActiveSelf());
    EXPECT_TRUE(page->roleTags.at(0)->isChoice);
    EXPECT_FALSE(page->roleTags.at(1)->isChoice);
    EXPECT_TRUE(page->roleTags.at(0)->selectObj->ActiveSelf()) << "the in-battle mark";
    EXPECT_FALSE(page->roleTags.at(1)->selectObj->ActiveSelf());
    EXPECT_TRUE(page->roleTags.at(1)->lockObj->ActiveSelf());
    EXPECT_FALSE(outfits->curFacadeItem);
    EXPECT_FALSE(outfits->desPop->Owner().ActiveSelf());
    EXPECT_EQ(6, Shown(*outfits)) << "Rook's outfits alone, every slot";
    for (const auto& filler : outfits->emptyImgList) EXPECT_TRUE(filler->ActiveSelf()) << "6 cells: a whole row";
    // The default head part is worn although no outfit has been put on yet.
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_0"));
    EXPECT_FALSE(menu.Model(kVesna)->Visible());
}

// The first fillers give way to the cells left over in the last row. Two cells hide fillers 0 and
// 1 and keep filler 2, while the 6 cells at opening leave none over, so every filler stays active.
TEST_F(RoleFacadePageTest, FillersCompleteTheLastRowOfTheGrid) {
    outfits->SetType(FacadeType::Head);
    EXPECT_EQ(2, Shown(*outfits));
    EXPECT_FALSE(outfits->emptyImgList.at(0)->ActiveSelf());
    EXPECT_FALSE(outfits->emptyImgList.at(1)->ActiveSelf());
    EXPECT_TRUE(outfits->emptyImgList.at(2)->ActiveSelf());
    // ChildCount() - 1 is the last index, so the filler stands behind all the cells.
    EXPECT_EQ(outfits->itemListTran->ChildCount() - 1, outfits->emptyImgList.at(2)->SiblingIndex());
}

// The tag of a locked role turns the page to the role view and changes only the model on show. The
// tag of an unlocked role turns it to the outfits and makes that role the stored one.
TEST_F(RoleFacadePageTest, ALockedRoleIsOnlyLookedAtAndAnUnlockedOneGoesIntoBattle) {
    page->roleTags.at(1)->OnClick();
    menu.Frames(1);
    EXPECT_EQ(page->pageType, RoleFacadePageType::Role);
    EXPECT_TRUE(roleView->Owner().ActiveSelf());
    EXPECT_FALSE(outfits->Owner().ActiveSelf());
    EXPECT_EQ(18001, PlayerDataSystem::Player().roleID) << "looking at a locked role stores nothing";
    EXPECT_TRUE(menu.Model(kVesna)->Visible());
    EXPECT_FALSE(menu.Model(18001)->Visible());
    EXPECT_EQ("Role_18002", roleView->nameTxt->key);
    EXPECT_FLOAT_EQ(0.5f, roleView->hpBar->Value());
    // A bar holds the shown value as a share of its maximum, taken from the panel's own numbers so
    // that the check follows them.
    EXPECT_FLOAT_EQ(roleView->panelSpeedValue.at(1) / roleView->speedBarMaxValue, roleView->speedBar->Value());
    // One active skill: the other entries are hidden; four passive skills fill the row.
    EXPECT_TRUE(roleView->activeSkillList.at(0)->Owner().ActiveSelf());
    EXPECT_FALSE(roleView->activeSkillList.at(1)->Owner().ActiveSelf());
    EXPECT_TRUE(roleView->passiveSkillList.at(3)->Owner().ActiveSelf());

    page->roleTags.at(1)->OnClick();  // the selected tab: nothing runs
    page->roleTags.at(0)->OnClick();
    menu.Frames(1);
    EXPECT_EQ(page->pageType, RoleFacadePageType::Facade);
    EXPECT_EQ(18001, PlayerDataSystem::Player().roleID);
    // Read from the written text, so it checks what a later start would load and not just the
    // object in memory.
    EXPECT_TRUE(menu.store->GetText("PLAYER_DATA").find("\"roleID\":18001") != std::string::npos);
}

TEST_F(RoleFacadePageTest, TouchingASkillDescribesItAtItsHeight) {
    page->roleTags.at(1)->OnClick();
    menu.Frames(1);
    auto& passive = *roleView->passiveSkillList.at(2);
    passive.OpenDes();
    menu.Frames(1);
    ASSERT_TRUE(roleView->desPop->Owner().ActiveSelf());
    EXPECT_EQ(passive.curTalentData->name, roleView->desPop->talentNameTxt->key);
    EXPECT_EQ("PASSIVE_POP_TALENT", roleView->desPop->typeTxt->key);
    EXPECT_TRUE(passive.isChoice);
    EXPECT_FALSE(roleView->passiveSkillList.at(0)->isChoice);
    // The pop-up is expected 68 / 2 = 34 above the entry's own position.
    const float anchorTop = passive.Owner().Position().y + 68.0f / 2;
    EXPECT_NEAR(anchorTop, roleView->desPop->Owner().Position().y, 1.0f);
}

TEST_F(RoleFacadePageTest, AnOutfitOfTheTopRowIsDescribedBelowTheTopBar) {
    // Adds the upper edge of the object's own rectangle to its local position, which gives its top
    // edge in the parent's coordinates.
    const auto top = [](const SceneObject& object) {
        const auto* rect = object.GetComponent<Placement>();
        return object.LocalPosition().y + rect->LocalRect().YMax();
    };
    const float pageTop = page->Owner().GetComponent<Placement>()->LocalRect().YMax();
    SceneObject& pop = outfits->desPop->Owner();
    Touch(kHelmet);
    // Placed at the height of a top-row cell, the pop-up would reach into the top bar, so it is
    // held at least kTopBarClearance below the page's top edge. Half a unit is allowed for
    // rounding.
    EXPECT_LE(top(pop), pageTop - role_page::kTopBarClearance + 0.5f);
    // A lower row keeps the pop-up at its entry's height, raised by half the entry.
    Touch(kDyedTop);
    const SceneObject& cell = Cell(kDyedTop)->Owner();
    EXPECT_NEAR(cell.Position().y + cell.GetComponent<Placement>()->LocalRect().height / 2, pop.Position().y, 1.0f);
}

TEST_F(RoleFacadePageTest, TryingOnPreviewsWithoutStoringAndLeavingPutsTheSavedOutfitsBack) {
    Touch(kHelmet);
    EXPECT_EQ(outfits->curFacadeItem.TryGet(), Cell(kHelmet));
    EXPECT_TRUE(outfits->desPop->Owner().ActiveSelf());
    EXPECT_EQ("Facade_21003", outfits->desPop->facadeName->key);
    EXPECT_EQ("HPAdd", outfits->desPop->propretyTxt->key);
    EXPECT_EQ("+100", outfits->desPop->propretyTxt->lastStr);
    EXPECT_FALSE(outfits->desPop->spTxt->Owner().ActiveSelf()) << "no second bonus";
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_1"));
    EXPECT_TRUE(outfits->buyBtn->Owner().ActiveSelf());
    EXPECT_EQ("300", outfits->priceNum->text);
    // The helmet is not owned, so the model wears it while the saved slot stays at 0.
    EXPECT_EQ(0, Worn(FacadeType::Head));

    Touch(kDyedTop);  // another slot joins the preview
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_1"));
    // The preview keeps one outfit per slot: the helmet for the head and the dyed top for the
    // clothes.
    EXPECT_EQ(2u, outfits->showFacadeList.size());
    EXPECT_EQ("+5%", outfits->desPop->propretyTxt->lastStr);
    Touch(kRookHead);  // the same slot: the preview shows the owned head part, now put on
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_0"));
    EXPECT_EQ(kRookHead, Worn(FacadeType::Head));

    // Leaving drops the whole preview. The model goes back to the saved outfits, which now include
    // the head part put on by the last touch.
    page->Hide();
    menu.Frames(1);
    EXPECT_TRUE(outfits->showFacadeList.empty());
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_0"));
    EXPECT_FALSE(menu.Wears(18001, "Rook_Head_1"));
}

TEST_F(RoleFacadePageTest, AnOwnedOutfitGoesOnAndComesOffForTheDefaultOne) {
    // Unlocked without a purchase, so the outfit is owned and new but not worn when it is first
    // touched.
    Outfit(kRadio).UnlockSkin();
    Touch(kRadio);
    EXPECT_EQ(kRadio, Worn(FacadeType::Bag));
    EXPECT_TRUE(Cell(kRadio)->equip->ActiveSelf());
    EXPECT_TRUE(menu.Wears(18001, "Rook_Bag_1"));
    EXPECT_FALSE(Cell(kRadio)->isNew->ActiveSelf()) << "a selection clears the new mark";
    EXPECT_FALSE(Outfit(kRadio).saveData.isNew);
    // Each outfit has its own stored record, its id ending the key, so the cleared mark must have
    // been written there.
    EXPECT_NE(std::string::npos, menu.store->GetText("ROLE_DATA_KEYFACADE21007").find("\"isNew\":false"));
    EXPECT_FALSE(outfits->buyBtn->Owner().ActiveSelf());

    // A second touch on a worn outfit takes it off. The slot then holds the default outfit's id,
    // 21006, and does not return to 0.
    Touch(kRadio);
    EXPECT_EQ(21006, Worn(FacadeType::Bag)) << "the slot's default outfit goes on";
    EXPECT_FALSE(Cell(kRadio)->equip->ActiveSelf());
    EXPECT_TRUE(menu.Wears(18001, "Rook_Bag_0"));

    Touch(21006);  // the default outfit, worn: nothing changes
    EXPECT_EQ(21006, Worn(FacadeType::Bag));
}

// BuyClick works on the selected cell, so the outfit is touched first. That touch only tries it
// on.
TEST_F(RoleFacadePageTest, BuyingAnOutfitPaysOnceUnlocksMarksNewAndPutsItOn) {
    Touch(kDyedTop);
    outfits->BuyClick();
    EXPECT_FALSE(Outfit(kDyedTop).saveData.isUnlock) << "no diamonds: nothing changes";
    EXPECT_EQ(0, Worn(FacadeType::Cloth));
    EXPECT_TRUE(outfits->buyBtn->Owner().ActiveSelf());

    ConsumeDataSystem::AddData(ConsumeType::Diamond, 350);
    outfits->BuyClick();
    // 350 - 300 = 50: the price is taken once.
    EXPECT_EQ(50, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_TRUE(Outfit(kDyedTop).saveData.isUnlock);
    // Selecting clears the new mark, but this outfit was selected before it was bought, so the
    // mark set by the purchase is still there.
    EXPECT_TRUE(Outfit(kDyedTop).saveData.isNew);
    EXPECT_EQ(kDyedTop, Worn(FacadeType::Cloth));
    EXPECT_FALSE(outfits->buyBtn->Owner().ActiveSelf());
    EXPECT_TRUE(Cell(kDyedTop)->equip->ActiveSelf());
    EXPECT_FALSE(Cell(kDyedTop)->price->ActiveSelf());
    outfits->BuyClick();  // nothing more to buy: the button is gone, and a stray call pays nothing
    EXPECT_EQ(50, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
}

TEST_F(RoleFacadePageTest, OutfitsOfALockedRoleAreOnlyTriedOn) {
    Outfit(21016).UnlockSkin();  // owned, but the role is not
    page->roleTags.at(1)->OnClick();
    // The tag of a locked role leads to the role view, so the outfits have to be opened
    // explicitly.
    page->SetPanel(RoleFacadePageType::Facade);
    menu.Frames(1);
    EXPECT_TRUE(outfits->needRoleTip->Owner().ActiveSelf());
    Cell(21016)->ChoiceThis();
    Cell(21013)->ChoiceThis();
    // Owning the outfit is not enough. While the role is locked nothing is stored for it, and the
    // outfit that is not owned gets no buy button either.
    EXPECT_EQ(0, RoleSystem::GetData(kVesna)->saveData.equipedFacadeIDArr.at(3));
    EXPECT_FALSE(outfits->buyBtn->Owner().ActiveSelf());
    EXPECT_TRUE(menu.Wears(kVesna, "Vesna_Head_1"));
}

// Builds a slot bar from its own small template and checks it together with the outfit panel.
// Cancelling in the bar must also end the try-on in the panel and on the model.
TEST_F(RoleFacadePageTest, ASlotBarDropsAnOutfitBeingTriedOn) {
    // References name an object and a component on it: the dot is the bar itself, Icon and Cancel
    // are its children.
    constexpr const char* kBar = R"({
      "UiImage": {},
      "FacadeEquipBar": {"facadeType": "Head", "bg": ".:UiImage", "facadeIcon": "Icon:UiImage",
                         "cancel": "Cancel:UiImage", "bgSprArr": ["Sprites/UI/Tab_Off", "Sprites/UI/Tab_On"],
                         "defaultSprArr": ["Sprites/Icons/Lock"]},
      "children": {"Icon": {"UiImage": {}}, "Cancel": {"UiImage": {}}}
    })";
    std::vector<std::string> errors;
    SceneObject* made = Template::InstantiateJson(*Json::Parse(kBar), "Bar.json", page->Owner().Parent(), &errors);
    // The list can be empty when only the object is missing, so front() is called only if there is
    // an error to show.
    ASSERT_TRUE(made && errors.empty()) << (errors.empty() ? "" : errors.front());
    FacadeEquipBar& bar = *made->GetComponent<FacadeEquipBar>();
    // Brings the bar into its empty state, with the default icon and no cancel button, before
    // anything is selected.
    bar.Refresh();
    EXPECT_FALSE(bar.cancel->Owner().ActiveSelf());
    EXPECT_EQ(bar.defaultSprArr.at(0), bar.facadeIcon->sprite);

    Touch(kHelmet);
    bar.FacadeSelect(&Outfit(kHelmet));
    EXPECT_TRUE(bar.cancel->Owner().ActiveSelf());
    EXPECT_EQ(bar.bgSprArr.at(1), bar.bg->sprite);
    // Clears the bar's selection and takes the helmet out of the panel's showFacadeList, after
    // which the model wears its default head part again.
    bar.CancelEquip();
    EXPECT_FALSE(bar.curFacadeData);
    EXPECT_FALSE(bar.cancel->Owner().ActiveSelf());
    EXPECT_TRUE(outfits->showFacadeList.empty()) << "the helmet is no longer tried on";
    EXPECT_TRUE(menu.Wears(18001, "Rook_Head_0"));

    bar.FacadeSelect(&Outfit(kRookHead));  // owned: the bar keeps its empty look and cancels nothing
    EXPECT_FALSE(bar.cancel->Owner().ActiveSelf());
    bar.CancelEquip();
    // The addresses are compared: the bar points at the table's record, and cancelling leaves that
    // pointer alone for an owned outfit.
    EXPECT_EQ(&Outfit(kRookHead), bar.curFacadeData);
}

/// A player who has reached chapter 2, where the second role is for sale.
class RoleFacadePageLaterTest : public RoleFacadePageTest {
protected:
    RoleFacadePageLaterTest() : RoleFacadePageTest(13) {}
};

TEST_F(RoleFacadePageLaterTest, ARoleIsBoughtOnceItsChapterIsReached) {
    // The checks below depend on the chapter: the second role can be bought in chapter 2, the
    // third has to wait for chapter 3.
    ASSERT_EQ(2, StageDataSystem::GetPassChapter());
    page->roleTags.at(2)->OnClick();
    menu.Frames(1);
    // The text sits in a parent object that is switched as a whole, so the parent is what shows
    // whether the chapter notice is up.
    EXPECT_TRUE(roleView->unlockRoleTxt->Owner().Parent()->ActiveSelf());
    EXPECT_EQ("Unlock_Chapter_3", roleView->unlockRoleTxt->key);
    EXPECT_FALSE(roleView->buyBtn->Owner().ActiveSelf());
    EXPECT_EQ("1500", roleView->priceNumTxt->text) << "the price shows for every locked role";

    page->roleTags.at(1)->OnClick();
    menu.Frames(1);
    EXPECT_FALSE(roleView->unlockRoleTxt->Owner().Parent()->ActiveSelf());
    ASSERT_TRUE(roleView->buyBtn->Owner().ActiveSelf());
    EXPECT_EQ("800", roleView->priceNumTxt->text);

    // No diamonds have been added yet, so the purchase must leave the role locked and the page on
    // the role view.
    roleView->BuyRoleClick();
    EXPECT_FALSE(RoleSystem::GetData(kVesna)->saveData.isUnlock) << "a shortage buys nothing";
    EXPECT_EQ(page->pageType, RoleFacadePageType::Role);

    ConsumeDataSystem::AddData(ConsumeType::Diamond, 900);
    roleView->BuyRoleClick();
    menu.Frames(1);
    // 900 - 800 = 100. The purchase also makes the role the one for battle and turns the page to
    // its outfits, as the checks below show.
    EXPECT_EQ(100, ConsumeDataSystem::GetCount(ConsumeType::Diamond));
    EXPECT_TRUE(RoleSystem::GetData(kVesna)->saveData.isUnlock);
    EXPECT_NE(std::string::npos, menu.store->GetText("ROLE_DATA_KEY18002").find("\"isUnlock\":true"));
    EXPECT_EQ(kVesna, PlayerDataSystem::Player().roleID);
    EXPECT_EQ(page->pageType, RoleFacadePageType::Facade);
    EXPECT_FALSE(page->roleTags.at(1)->lockObj->ActiveSelf());
    EXPECT_TRUE(page->roleTags.at(1)->selectObj->ActiveSelf());
    (void)kBram;
}

// Starts from the main page with no page fixture, so the role and talent pages have to be opened
// by the buttons' own handlers.
TEST(RolePagesFromTheMainPageTest, TheRoleAndTalentButtonsFadeToTheirPages) {
    RoleWorld menu(13);
    MainPage* main = menu.pages->ShowPage<MainPage>();
    ASSERT_TRUE(main);
    menu.Frames(2);
    main->OpenRole();
    menu.Frames(90);  // the fade to black and back
    // Only looks the page up, since showing it here would hide a button that did not open it.
    auto* roles = menu.pages->GetPage<RoleFacadePage>();
    ASSERT_TRUE(roles);
    EXPECT_TRUE(roles->IsShown());
    EXPECT_FALSE(main->IsShown());
    EXPECT_EQ(UIScenesType::Role, UIScenesControl::Instance()->sceneType);

    roles->OnBack();
    menu.Frames(90);
    EXPECT_TRUE(main->IsShown());
    main->TalentClick();
    menu.Frames(90);
    auto* talents = menu.pages->GetPage<TalentPage>();
    ASSERT_TRUE(talents);
    EXPECT_TRUE(talents->IsShown());
}

TEST(RoleFacadePageRestartTest, TheChosenRoleAndOutfitSurviveARestartAndDressTheShowroom) {
    RoleWorld menu(13);
    RoleFacadePage* page = menu.pages->ShowPage<RoleFacadePage>();
    ASSERT_TRUE(page);
    menu.Frames(2);
    // The role costs 800, which leaves 300 for the outfit bought after it.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 1100);
    page->roleTags.at(1)->OnClick();
    page->rolePanel->BuyRoleClick();
    menu.Frames(1);
    RoleFacadePanel& outfits = *page->facadePanel;
    for (const auto& cell : outfits.facadeItemList)
        if (cell->facadeData->itemID == 21013) cell->ChoiceThis();
    // Buys the cell selected in the loop above. The role was bought first, so the outfit is put on
    // and stored as well, not just tried on.
    outfits.BuyClick();
    menu.Frames(1);
    EXPECT_TRUE(menu.Wears(kVesna, "Vesna_Head_1"));

    menu.Restart();
    // Index 1 is the head slot, checked in the reloaded record before any page is open.
    EXPECT_EQ(21013, RoleSystem::GetData(kVesna)->saveData.equipedFacadeIDArr.at(1));
    // The page is fetched again because the one from before the restart is no longer the one to
    // look at.
    page = menu.pages->ShowPage<RoleFacadePage>();
    ASSERT_TRUE(page);
    menu.Frames(2);
    // Buying made the second role the stored one, so the page opens on it without a tag being
    // clicked, and its model wears the bought head part in place of the default.
    EXPECT_EQ(kVesna, page->curRoleData->itemID);
    EXPECT_TRUE(menu.Model(kVesna)->Visible());
    EXPECT_TRUE(menu.Wears(kVesna, "Vesna_Head_1"));
    EXPECT_FALSE(menu.Wears(kVesna, "Vesna_Head_0"));
}

}  // namespace
}  // namespace mortwake::testing
