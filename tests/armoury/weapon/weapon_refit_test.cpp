// The weapon page's refit tab: the gun's positions, the list of owned refits and its filter by position, fitting
// a refit (also from another gun), upgrading it from the tab and from the upgrade view, and the new marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/choice_tag.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "app/ui_tip.h"
#include "armoury/weapon/achieve_path_child.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/refit_equip_panel.h"
#include "armoury/weapon/refit_item_child.h"
#include "armoury/weapon/refit_upgrade_panel.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_page_tag.h"
#include "armoury/weapon/weapon_refit_info.h"
#include "armoury/weapon/weapon_refit_panel.h"
#include "armoury/weapon/weapon_refit_pos_item.h"
#include "armoury/weapon/weapon_single_attribute_info.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/data_encryption_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/recorder_keys.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_refit_data.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "data/weapon/weapon_single_attribute.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

using testing::MenuWorld;

/// Chapter 2's first stage: chapter 1 is passed.
constexpr int kChapterTwoStage = 13;
// Refit rows: a general muzzle (a starter), a clip, a rifle and SMG muzzle, and a sight for heavier guns (a starter).
constexpr int kMuzzle = 27001, kClip = 27002, kButt = 27004, kRifleMuzzle = 27006, kRifleButt = 27009,
              kHeavySight = 27013;

// Each accessor walks from the page manager to the live panel at the moment of the call, so a test
// that opens the tab again for another gun reads the current state. Gun and Refit hand out
// references to the data systems' own rows, which means a write to saveData in a test changes what
// the page reads.
class WeaponRefitTest : public ::testing::Test {
protected:
    // The menu member is built before this body runs. Clearing isNew on every refit leaves new
    // marks only on refits a test unlocks itself.
    WeaponRefitTest() : menu(kChapterTwoStage) {
        for (const auto& refit : WeaponRefitDataSystem::WeaponRefitDatas()) refit->saveData.isNew = false;
    }

    WeaponPage& Page() { return *menu.pages->GetPage<WeaponPage>(); }
    WeaponRefitPanel& Tab() { return *Page().refitPanel; }
    RefitEquipPanel& Fitting() { return *Tab().refitEquipPanel; }
    RefitUpgradePanel& Upgrading() { return *Tab().upgradePanel; }
    /// The refit tab for `gun`, reached from the weapon list as a player does.
    WeaponRefitPanel& Open(WeaponBaseData& gun) {
        // GetPage(false) may give null, so it is tested before Page() is dereferenced. A page that
        // is already up is kept, which lets a test call this twice to change guns.
        if (!menu.pages->GetPage<WeaponPage>(false) || !Page().IsShown()) {
            menu.pages->ShowPage<WeaponPage>();
            menu.Seconds(0.5f);
        }
        // The gun list belongs to the upgrade page, so that view opens first, then the gun is
        // picked, and the refit tab comes last to open on the picked gun.
        Page().UpgradeClick();
        Page().upPage->weaponListPanel->ChoiceGun(gun.itemID);
        Page().ModeifyClick();
        menu.Frames(2);
        return Tab();
    }
    static WeaponBaseData& Gun(const char* name) { return *WeaponDataSystem::GetData(std::string_view(name)); }
    static WeaponRefitData& Refit(int id) { return *WeaponRefitDataSystem::GetData(id); }
    // Marks the gun owned by writing its state directly and saving the row, with no purchase
    // involved.
    static void Own(WeaponBaseData& gun) {
        gun.saveData.state = WeaponDataState::Normal;
        gun.Save();
    }
    // Looks the slot up by type, so tests don't depend on the order of posItems. A miss records a
    // failure without stopping the test and returns the first slot only to keep the reference
    // valid; the list must not be empty.
    WeaponRefitPosItem& Position(WeaponRefitType type) {
        for (const auto& item : Fitting().posItems)
            if (item->refitType == type) return *item;
        ADD_FAILURE() << "no position " << static_cast<int>(type);
        return *Fitting().posItems.front();
    }
    // Finds the row whether or not it is shown; use Listed to check visibility. A miss behaves as
    // in Position.
    RefitItemChild& Entry(int id) {
        for (const auto& entry : Tab().refitItems)
            if (entry->curRefitData->itemID == id) return *entry;
        ADD_FAILURE() << "no entry " << id;
        return *Tab().refitItems.front();
    }
    // Counts only active rows, because a row can stay in refitItems while hidden. The ids keep the
    // list's order, which some tests compare directly.
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& entry : Tab().refitItems)
            if (entry->Owner().ActiveSelf()) ids.push_back(entry->curRefitData->itemID);
        return ids;
    }
    // Returns 0 when no row is selected, which cannot clash with the refit ids used here, as they
    // start at 27001.
    int Selected() {
        const RefitItemChild* entry = Tab().curRefitItem.TryGet();
        return entry ? entry->curRefitData->itemID : 0;
    }
    /// The fitting view's offer: "equip", "change", "not fit" or "" for none.
    std::string Offer() {
        // The first active element wins, so a second one shown at the same time would go
        // unnoticed. For the tip it is the label's parent that is switched on and off, so the
        // parent's flag is read.
        if (Fitting().equipBtn->Owner().ActiveSelf()) return "equip";
        if (Fitting().changeBtn->Owner().ActiveSelf()) return "change";
        if (Fitting().unRefitTip->Owner().Parent()->ActiveSelf()) return "not fit";
        return "";
    }
    // For labels whose surrounding object is switched rather than the label itself; the label must
    // have a parent.
    static bool HolderShown(const Ref<UIText>& label) { return label->Owner().Parent()->ActiveSelf(); }
    // Compares the translated text, so the check holds in whichever language is active. Every root
    // is searched because the tip's place in the scene is not fixed here, and tips without a label
    // are skipped.
    bool ShowsTip(std::string_view key) {
        const std::string wanted = LanguageManager::Translate(key);
        for (const auto& root : menu.world.Roots())
            for (UITip* tip : root->GetComponentsInChildren<UITip>())
                if (tip->tip && tip->tip->text == wanted) return true;
        return false;
    }
    // AddData takes a change, not a total, so the difference is passed: with 30 held and 10 wanted
    // it adds -20.
    static void SetAlloy(int count) {
        ConsumeDataSystem::AddData(ConsumeType::WeaponAlloy,
                                   count - ConsumeDataSystem::GetCount(ConsumeType::WeaponAlloy));
    }

    // GoogleTest makes a new fixture object for each test, so each one starts with its own menu.
    MenuWorld menu;
};

TEST_F(WeaponRefitTest, PositionsShowTheFittedRefitAFreeSlotOrTheStarThatOpensThem) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    // The locked clip slot below depends on the gun having no stars yet.
    ASSERT_EQ(viper.saveData.starLevel, 0);
    Refit(kClip).Unlock();
    Open(viper);
    ASSERT_EQ(Fitting().posItems.size(), 5u);
    WeaponRefitPosItem& muzzle = Position(WeaponRefitType::Muzzle);
    EXPECT_TRUE(muzzle.noneObj->Owner().ActiveSelf());
    EXPECT_TRUE(muzzle.redTip->ActiveSelf()) << "a muzzle lies free";
    // An owned clip does not open a position the gun's stars have not reached.
    WeaponRefitPosItem& clip = Position(WeaponRefitType::Clip);
    EXPECT_TRUE(clip.lockObj->ActiveSelf());
    EXPECT_FALSE(clip.noneObj->Owner().ActiveSelf());
    // refitPosLimited is indexed by position and holds the stars needed: entry 1 is the clip's,
    // entry 2 the sight's.
    EXPECT_EQ(clip.starNum->text, std::to_string(viper.refitPosLimited.at(1)));

    // The muzzle reference is kept across the click, so the checks after it also require the slot
    // item to be updated in place.
    Tab().ChoiceItem(&Refit(kMuzzle));
    Fitting().ClickEquip();
    EXPECT_TRUE(muzzle.contentObj->ActiveSelf());
    EXPECT_FALSE(muzzle.noneObj->Owner().ActiveSelf());
    EXPECT_EQ(muzzle.curWeaponRefitData, &Refit(kMuzzle));

    // A gun without a sight position shows no sight slot.
    WeaponBaseData& breaker = Gun("Gun_Breaker");
    // A requirement of -1 means that the gun lacks the position altogether, unlike a locked one
    // that waits for stars.
    ASSERT_EQ(breaker.refitPosLimited.at(2), -1);
    Own(breaker);
    Open(breaker);
    // The slot is hidden, not removed: Position still has to find it by type, or it would record a
    // failure.
    EXPECT_FALSE(Position(WeaponRefitType::Sight).Owner().ActiveSelf());
    EXPECT_TRUE(Position(WeaponRefitType::Muzzle).Owner().ActiveSelf());
}

TEST_F(WeaponRefitTest, FittingOffersWhatTheRefitsStateAllowsAndMovesItFromAnotherGun) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    WeaponBaseData& longreach = Gun("Gun_Longreach");
    ASSERT_TRUE(longreach.IsUnlock());
    Open(viper);
    Tab().ChoiceItem(&Refit(kMuzzle));
    EXPECT_EQ(Offer(), "equip");
    Fitting().ClickEquip();
    EXPECT_EQ(Refit(kMuzzle).saveData.equipID, viper.itemID);
    EXPECT_EQ(Offer(), "") << "fitted here: nothing to offer";
    // The label puts the gun's own power first and the refit's share in brackets. With 500 and 20
    // it would read <color=white>500</color>(+20).
    EXPECT_EQ(Fitting().fightNumTxt->text, "<color=white>" + std::to_string(viper.GetFightPower(false, false)) +
                                               "</color>(+" + std::to_string(Refit(kMuzzle).FightPower()) + ")");

    // A sight for heavier guns never fits a rifle, whatever its position.
    Tab().ChoiceItem(&Refit(kHeavySight));
    EXPECT_EQ(Offer(), "not fit");

    // The muzzle is still fitted to the first gun here, which is why the offer becomes a change
    // and not a plain equip.
    Open(longreach);
    Tab().ChoiceItem(&Refit(kMuzzle));
    EXPECT_EQ(Offer(), "change");
    Fitting().ClickEquip();
    EXPECT_EQ(Refit(kMuzzle).saveData.equipID, longreach.itemID);
    // equipID holds a single gun, so moving the refit must leave the first gun's muzzle position
    // empty.
    EXPECT_EQ(WeaponRefitDataSystem::GetData(viper.itemID, WeaponRefitType::Muzzle), nullptr);
    // Reads the stored record instead of the row in memory, which shows that the click also saved
    // the move.
    auto saved = DataEncryptionManager::LoadData<WeaponRefitSaveData>(DataSystemRecorderKey::WEAPON_REFIT, kMuzzle);
    EXPECT_EQ(saved.equipID, longreach.itemID);
    EXPECT_EQ(Entry(kMuzzle).equpitGunNameTxt->key, longreach.name);
}

TEST_F(WeaponRefitTest, TheCardSignsEachAttributeOnceWhetherItRaisesOrLowersIt) {
    // Levels are set before the tab opens. At level 2 the sight's 2% a level makes 4%, while the
    // butt at level 1 shows a single step of 0.018.
    Refit(kHeavySight).saveData.level = 2;
    Refit(kButt).saveData.level = 1;
    Open(Gun("Gun_Viper"));
    struct Case {
        int refit;
        const char* shown;
    };
    // The muzzle raises the shots a second by 0.05 a level, the butt shortens the reload by 0.018 s a level and the
    // sight adds 2% a level to its attribute.
    for (auto [refit, shown] : {Case{kMuzzle, "+0.05"}, Case{kButt, "-0.018"}, Case{kHeavySight, "+4%"}}) {
        Tab().ChoiceItem(&Refit(refit));
        const WeaponSingleAttributeInfo& row = *Fitting().weaponRefitInfo->attributeList.at(0);
        ASSERT_TRUE(row.Owner().ActiveSelf()) << refit;
        // Only the start is compared, leaving the rest of the row's text free.
        EXPECT_TRUE(row.valueTxt->text.starts_with(shown)) << refit << ": " << row.valueTxt->text;
        // A value that carries its own minus must not get a plus in front, as in "+-0.018".
        EXPECT_EQ(row.valueTxt->text.find("+-"), std::string::npos) << refit << ": " << row.valueTxt->text;
    }
}

TEST_F(WeaponRefitTest, APositionsClickListsTheOwnedRefitsOfItsKindAndSelectsTheFirst) {
    Refit(kRifleMuzzle).Unlock();
    Open(Gun("Gun_Viper"));
    std::vector<int> all = Listed();
    // The order of the unfiltered list is not under test, so it is sorted before the comparison.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{kMuzzle, kRifleMuzzle, kHeavySight})) << "only owned refits are listed";

    Fitting().ClickRefitPos(&Position(WeaponRefitType::Muzzle));
    // Compared unsorted: the general muzzle must come first, since the click selects the first
    // row.
    EXPECT_EQ(Listed(), (std::vector<int>{kMuzzle, kRifleMuzzle}));
    EXPECT_EQ(Selected(), kMuzzle);
    EXPECT_TRUE(Position(WeaponRefitType::Muzzle).choiceImg->ActiveSelf());

    // A position holding a refit selects that one.
    Tab().ChoiceItem(&Refit(kRifleMuzzle));
    Fitting().ClickEquip();
    // The filter and the selection are reset in between, so the next click on the position has to
    // find the fitted refit by itself.
    Tab().ShowAllClick();
    Tab().ChoiceFirst();
    Fitting().ClickRefitPos(&Position(WeaponRefitType::Muzzle));
    EXPECT_EQ(Selected(), kRifleMuzzle);

    // No owned clip: nothing listed or selected, and the view says so.
    Fitting().ClickRefitPos(&Position(WeaponRefitType::Clip));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Selected(), 0);
    // The list's selection and the fitting view's refit are held separately, and both must be
    // cleared.
    EXPECT_EQ(Fitting().curRefitData, nullptr);
    EXPECT_TRUE(HolderShown(Fitting().noRefitInfoTxt));
}

TEST_F(WeaponRefitTest, ARefitChosenInTheUpgradeViewIsTheOneTheFittingViewFits) {
    Refit(kRifleMuzzle).Unlock();
    Open(Gun("Gun_Viper"));
    ASSERT_EQ(Selected(), kMuzzle);
    Tab().upgradeTagClick();
    EXPECT_FALSE(Fitting().Owner().ActiveSelf());
    EXPECT_TRUE(Upgrading().Owner().ActiveSelf());
    // Goes through the row's own click, as a player would, while only the upgrade view is showing.
    Entry(kRifleMuzzle).Click();
    EXPECT_EQ(Upgrading().curRefitData, &Refit(kRifleMuzzle));

    Tab().RefitTagClick();
    EXPECT_TRUE(Fitting().Owner().ActiveSelf());
    EXPECT_FALSE(Upgrading().Owner().ActiveSelf());
    EXPECT_EQ(Fitting().curRefitData, &Refit(kRifleMuzzle)) << "the list's choice is the one fitted";
    EXPECT_TRUE(Tab().refitListTag->isChoice);
    EXPECT_FALSE(Tab().upgradeTag->isChoice);
    // Fitting straight after the switch shows that the equip button acts on the new choice. The
    // muzzle selected at the start keeps equipID 0, which means fitted to no gun.
    Fitting().ClickEquip();
    EXPECT_EQ(Refit(kRifleMuzzle).saveData.equipID, Gun("Gun_Viper").itemID);
    EXPECT_EQ(Refit(kMuzzle).saveData.equipID, 0);
}

TEST_F(WeaponRefitTest, UpgradingPaysTheLevelsPriceUpToTheTopAndAShortageSaysWhereToGetMore) {
    Open(Gun("Gun_Viper"));
    WeaponRefitData& muzzle = Refit(kMuzzle);
    ASSERT_EQ(Selected(), kMuzzle);
    // The price depends on the level, so it is read before the upgrade. Holding exactly this
    // amount makes the purchase leave 0.
    const int price = muzzle.UpgradeDebrisPrice();
    SetAlloy(price);
    // SetAlloy changes the count behind the page's back, so the page is refreshed before its label
    // is read.
    Page().Refresh();
    // The label reads held/price: with a price of 50 it would be "50/50" now and "0/" plus the
    // next level's price after the upgrade.
    EXPECT_EQ(Tab().priceTxt->text, std::to_string(price) + "/" + std::to_string(price));
    Tab().UpgradeClick();
    EXPECT_EQ(muzzle.Level(), 2);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::WeaponAlloy), 0);
    auto saved = DataEncryptionManager::LoadData<WeaponRefitSaveData>(DataSystemRecorderKey::WEAPON_REFIT, kMuzzle);
    EXPECT_EQ(saved.level, 2);
    EXPECT_EQ(Tab().priceTxt->text, "0/" + std::to_string(muzzle.UpgradeDebrisPrice())) << "the row follows";

    // Short: the upgrade view names the lack, the tab's own button opens the way to the box shop.
    Tab().upgradeTagClick();
    // The purchase above left no alloy, so this click must fail and leave the level at 2.
    Upgrading().UpgradeClick();
    EXPECT_EQ(muzzle.Level(), 2);
    // The tip's key is made from the material's enum name and a fixed ending.
    EXPECT_TRUE(ShowsTip(text::EnumName(ConsumeType::WeaponAlloy) + "Is_Lack"));
    Tab().UpgradeClick();
    menu.Frames(2);
    AchievePathPop* paths = menu.pages->GetPage<AchievePathPop>();
    ASSERT_TRUE(paths && paths->IsShown());
    std::vector<GoToPageType> rows;
    // The popup may hold inactive rows too; only the shown ones count as offered ways.
    for (const auto& row : paths->paths)
        if (row->Owner().ActiveSelf()) rows.push_back(row->curType);
    EXPECT_EQ(rows, std::vector<GoToPageType>{GoToPageType::ShopBoxPage});
    paths->CloseClick();
    menu.Frames(2);
    EXPECT_EQ(muzzle.Level(), 2);

    // Up to the top from the upgrade view; there the button gives way to the max mark.
    SetAlloy(100000);
    while (!muzzle.IsMax()) Upgrading().UpgradeClick();
    // The loop above ends only if each click raises the level, so the alloy set before it must
    // cover every remaining price.
    EXPECT_EQ(muzzle.Level(), muzzle.maxLevel);
    // The upgrade view and the tab each have their own button and max mark, so both pairs are
    // checked.
    EXPECT_FALSE(Upgrading().upgradeBtn->Owner().ActiveSelf());
    EXPECT_TRUE(HolderShown(Upgrading().maxTxt));
    EXPECT_FALSE(Tab().upgradeBtn->Owner().ActiveSelf());
    EXPECT_TRUE(HolderShown(Tab().maxTxt));
}

TEST_F(WeaponRefitTest, ClickingANewRefitClearsItsMarkForGoodAndTheTabsDot) {
    WeaponRefitData& clip = Refit(kClip);
    clip.Unlock();  // a refit just got is new
    Open(Gun("Gun_Viper"));
    Page().Refresh();
    EXPECT_TRUE(Page().modfiyTag->redTip->ActiveSelf());
    EXPECT_TRUE(Entry(kClip).newTip->ActiveSelf());
    Entry(kClip).Click();
    EXPECT_FALSE(clip.saveData.isNew);
    // No refresh is called after the click, so the click itself must update the row's mark and the
    // tab's dot. The dot can go out because the clip was the only new refit.
    EXPECT_FALSE(Entry(kClip).newTip->ActiveSelf());
    EXPECT_FALSE(Page().modfiyTag->redTip->ActiveSelf());
    // The stored record must have the mark cleared too, or it would come back on the next load.
    auto saved = DataEncryptionManager::LoadData<WeaponRefitSaveData>(DataSystemRecorderKey::WEAPON_REFIT, kClip);
    EXPECT_FALSE(saved.isNew);
}

TEST_F(WeaponRefitTest, TheUpgradeViewWithNoRefitShowsNeitherCardNorButtons) {
    Open(Gun("Gun_Viper"));
    Fitting().ClickRefitPos(&Position(WeaponRefitType::Clip));  // no owned clip: nothing selected
    ASSERT_EQ(Selected(), 0);
    Tab().upgradeTagClick();
    // The upgrade tab lists every owned refit again and selects the first.
    EXPECT_EQ(Selected(), Listed().front());
    // Level 0 counts as not owned, so this leaves no refit to list, the starters included.
    for (const auto& refit : WeaponRefitDataSystem::WeaponRefitDatas())
        if (refit->IsUnlock()) refit->saveData.level = 0;
    // ShowAllClick comes first so that ChoiceFirst picks from the list as it stands after the
    // change.
    Tab().ShowAllClick();
    Tab().ChoiceFirst();
    Tab().upgradeTagClick();
    EXPECT_EQ(Upgrading().curRefitData, nullptr);
    EXPECT_FALSE(Upgrading().refitInfo->Owner().ActiveSelf());
    EXPECT_FALSE(Upgrading().upgradeBtn->Owner().ActiveSelf());
    // The max mark must stay hidden as well: a missing button alone would look the same as a refit
    // at its top level.
    EXPECT_FALSE(HolderShown(Upgrading().maxTxt));
    // A refit got later brings the card back.
    Refit(kClip).Unlock();
    Tab().ShowAllClick();
    Tab().ChoiceFirst();
    EXPECT_EQ(Upgrading().curRefitData, &Refit(kClip));
    EXPECT_TRUE(Upgrading().refitInfo->Owner().ActiveSelf());
    EXPECT_TRUE(Upgrading().upgradeBtn->Owner().ActiveSelf());
}

TEST_F(WeaponRefitTest, TheRefitCardNamesItsGunKindsInWordsAndSignsItsValuesOnce) {
    WeaponRefitData& butt = Refit(kRifleButt);
    // The order of these kinds is also the order of the words expected on the card.
    ASSERT_EQ(butt.limitedWeaponType, (std::vector<int>{0, 2}));  // assault rifles and submachine guns
    butt.Unlock();
    // Set after Unlock, so that level 2 stands whatever Unlock writes.
    butt.saveData.level = 2;
    Open(Gun("Gun_Viper"));
    Tab().upgradeTagClick();
    Tab().ChoiceItem(&butt);
    // The same card is read for both refits, so the second choice must replace the first one's
    // text and rows.
    WeaponRefitInfo& card = *Upgrading().refitInfo;
    EXPECT_EQ(card.limitedTxt->text,
              LanguageManager::Translate("AssaultRifle") + ", " + LanguageManager::Translate("SubMachineGun"));
    // This butt lowers a value: its row reads "-0.06", not "+-0.06".
    const WeaponSingleAttributeInfo& row = *card.attributeList.at(0);
    ASSERT_TRUE(row.curData);
    // The expected text comes from the attribute itself at level 2. The assertion after it makes
    // sure the value really is negative; otherwise the sign check would prove nothing.
    const std::string lowered = row.curData->GetValueTxt(2);
    ASSERT_TRUE(lowered.starts_with('-')) << lowered;
    EXPECT_EQ(row.valueTxt->text, lowered);

    Refit(kClip).Unlock();
    Tab().ChoiceItem(&Refit(kClip));
    // A refit that is not limited to certain guns shows one general word instead of a list.
    EXPECT_EQ(card.limitedTxt->text, LanguageManager::Translate("General"));
    // GetValueTxt gives a raised value without a sign, so the row has to add the plus.
    EXPECT_EQ(card.attributeList.at(0)->valueTxt->text,
              "+" + Refit(kClip).AttributeList().at(0)->GetValueTxt(Refit(kClip).saveData.level));
}

}  // namespace
}  // namespace mortwake
