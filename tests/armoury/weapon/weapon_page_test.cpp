// The weapon page in a menu of its own: the list's order, filters and selection, the info panel's rows and
// prices, the slot chooser, the stage panel's advice, the acquisition-path pop-up and the skin view.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/achieve_path_child.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/advice_gun_tip.h"
#include "armoury/weapon/choice_equip_pos.h"
#include "armoury/weapon/gun_info.h"
#include "armoury/weapon/gun_info_child.h"
#include "armoury/weapon/gun_list_child.h"
#include "armoury/weapon/gun_list_panel.h"
#include "armoury/weapon/gun_page.h"
#include "armoury/weapon/gun_property_panel.h"
#include "armoury/weapon/gun_skin_child.h"
#include "armoury/weapon/gun_skin_panel.h"
#include "armoury/weapon/weapon_attribute_up_panel.h"
#include "armoury/weapon/weapon_info.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_page_tag.h"
#include "armoury/weapon/weapon_refit_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/data_encryption_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_data.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/placement.h"
#include "menu/map/stage_info.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

using testing::MenuWorld;

/// Chapter 2's first stage: chapter 1 is passed.
constexpr int kChapterTwo = 13;

// The tests drive the page by calling its handlers and then read the widgets and the records. Up,
// List and Info reach through the page, so it has to exist before they are used. The gun records
// belong to the data system and not to the page, so a direct change to one needs a Refresh or a
// Show before the widgets follow.
class WeaponPageTest : public ::testing::Test {
protected:
    explicit WeaponPageTest(int nextStage = kChapterTwo) : menu(nextStage) {}

    // Half a second runs after the showing, so the list is filled and a gun selected by the time a
    // test reads them.
    WeaponPage& Open() {
        WeaponPage* page = menu.pages->ShowPage<WeaponPage>();
        EXPECT_TRUE(page);
        menu.Seconds(0.5f);
        return *page;
    }
    WeaponUpPage& Up() { return *menu.pages->GetPage<WeaponPage>()->upPage; }
    WeaponListPanel& List() { return *Up().weaponListPanel; }
    GunInfo& Info() { return *List().gunInfo; }
    static WeaponBaseData& Gun(const char* name) { return *WeaponDataSystem::GetData(std::string_view(name)); }
    // The names come in the order of gunList, with the entries hidden by the filter or the chapter
    // rule left out.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& entry : List().gunList)
            if (entry->Owner().ActiveSelf()) names.push_back(entry->gunData->name);
        return names;
    }
    static void Own(WeaponBaseData& gun) {
        gun.saveData.state = WeaponDataState::Normal;
        gun.Save();
    }
    // A label that is not bound reads as empty text, so it fails a comparison instead of being
    // dereferenced.
    static std::string Text(const Ref<Label>& label) { return label ? label->text : std::string(); }
    // A button that is not bound counts as hidden.
    static bool Shows(const Ref<Button>& button) { return button && button->Owner().ActiveSelf(); }

    MenuWorld menu;
};

TEST_F(WeaponPageTest, TheListSortsByWeightAndListsLockedGunsFromTheChapterBefore) {
    Open();
    std::vector<std::int64_t> weights;
    // The weights are gathered in list order from the entries in view; a smaller weight stands
    // earlier.
    for (const auto& entry : List().gunList)
        if (entry->Owner().ActiveSelf()) weights.push_back(WeaponListPanel::ComputeWeight(*entry->gunData));
    EXPECT_TRUE(std::is_sorted(weights.begin(), weights.end()));
    // The strip shows the sorted order.
    std::vector<Ref<GunListChild>> byPlace = List().gunList;
    // Rising sibling indices tie the drawn order to that of gunList. All entries are compared
    // here, the hidden ones as well.
    for (size_t i = 1; i < byPlace.size(); ++i)
        EXPECT_LT(byPlace[i - 1]->Owner().SiblingIndex(), byPlace[i]->Owner().SiblingIndex());

    WeaponBaseData locked;
    locked.saveData.state = WeaponDataState::Lock;
    // A locked gun is listed up to one chapter past the last one passed: with 1 passed, a gun of
    // chapter 2 is listed and one of chapter 3 is not. Chapter 8 is an exception, hidden while
    // locked even with 7 passed. A gun that is owned or being made is listed beyond that limit.
    struct Case {
        int passed, first;
        WeaponDataState state;
        bool listed;
    } cases[] = {{1, 2, WeaponDataState::Lock, true},   {1, 3, WeaponDataState::Lock, false},
                 {7, 8, WeaponDataState::Lock, false},  {7, 8, WeaponDataState::Normal, true},
                 {1, 9, WeaponDataState::Making, true}, {2, 2, WeaponDataState::Lock, true}};
    for (const Case& c : cases) {
        locked.chapterLimitedMin = c.first;
        locked.saveData.state = c.state;
        EXPECT_EQ(WeaponListPanel::CheckTLevelShow(c.passed, locked), c.listed) << c.passed << " " << c.first;
    }
    // Videos left today come first, whatever the quality.
    WeaponBaseData best, plain;
    best.quality = QualityType::Red;
    best.saveData.todayHaveVideoNum = 2;
    plain.quality = QualityType::White;
    EXPECT_LT(WeaponListPanel::ComputeWeight(best), WeaponListPanel::ComputeWeight(plain));
}

TEST_F(WeaponPageTest, TheStripBringsAChosenGunPastTheFirstFourToTheLeft) {
    Open();
    menu.Seconds(0.2f);  // laid out
    std::vector<GunListChild*> shown;
    for (const auto& entry : List().gunList)
        if (entry->Owner().ActiveSelf()) shown.push_back(entry.TryGet());
    // Index 6 is read below, and eight entries leave at least one beyond it.
    ASSERT_GE(shown.size(), 8u);
    Placement& strip = *List().gunListParTran->GetComponent<Placement>();
    // One step is an entry's width plus the gap the layout puts between entries. Both are read
    // from the built page, so the test follows a change of size, but the entries have to be laid
    // out before the width can be used.
    const float step = shown.front()->Owner().GetComponent<Placement>()->LocalRect().width + List().listLayout->spacing;
    // The strip's place is worked out when the list is shown, so the gun is set first and Show
    // follows.
    auto showWith = [&](GunListChild* entry) {
        Up().SetGunData(entry->gunData);
        List().Show();
        return strip.offset.x;
    };
    EXPECT_EQ(showWith(shown.at(2)), 0) << "among the first four the strip stays at its start";
    // Index 6 has six entries before it, so the strip moves six steps to the left. At a step of
    // 100 that would be -600, and a result within 50 of it passes, which is too little to mistake
    // a neighbour for the chosen gun.
    EXPECT_NEAR(showWith(shown.at(6)), -6 * step, step / 2) << "the sixth-placed gun leads";
}

TEST_F(WeaponPageTest, AKindFilterShowsThatKindAndKeepsAShownSelection) {
    Open();
    // The filter hides the other kinds and moves the selection when the selected gun is no longer
    // in view.
    List().SiftGun(WeaponType::Sniper);
    const std::vector<std::string> snipers = Shown();
    ASSERT_FALSE(snipers.empty());
    for (const std::string& name : snipers) EXPECT_EQ(Gun(name.c_str()).weaponType, WeaponType::Sniper) << name;
    ASSERT_TRUE(Up().curGunData);
    EXPECT_EQ(Up().curGunData->weaponType, WeaponType::Sniper) << "the selection moved to a shown gun";
    WeaponBaseData* chosen = Up().curGunData;
    // No gun of this kind is listed, so there is nothing to move the selection to; it stays where
    // it was and the info panel keeps a gun to show.
    List().SiftGun(WeaponType::Cannon);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Up().curGunData, chosen) << "a filter that hides everything keeps the selection";
    EXPECT_EQ(Info().weaponData, chosen);
    // The upgrade tab resets the filter.
    menu.pages->GetPage<WeaponPage>()->UpgradeClick();
    EXPECT_EQ(List().curWeaponType, WeaponType::None);
    EXPECT_EQ(Up().curGunData, chosen) << "a shown selection survives the reset";
}

TEST_F(WeaponPageTest, TheUpgradeTabsRedDotCountsGunsTheListHides) {
    WeaponPage& page = Open();
    EXPECT_FALSE(page.upgradeTag->redTip->ActiveSelf());
    WeaponBaseData& warden = Gun("Gun_Warden");  // chapter 7, locked: not listed
    // The mark sits on a gun that has no entry in view, so a dot worked out from the shown entries
    // alone would stay dark.
    warden.saveData.isNew = 1;
    page.Refresh();
    const std::vector<std::string> listed = Shown();
    EXPECT_TRUE(std::find(listed.begin(), listed.end(), "Gun_Warden") == listed.end());
    EXPECT_TRUE(page.upgradeTag->redTip->ActiveSelf());
    // The record belongs to the data system, and no selection in this test would clear the mark,
    // so it is taken off by hand.
    warden.saveData.isNew = 0;
}

TEST_F(WeaponPageTest, AGunSetBeforeTheFirstOpeningIsTheOneSelected) {
    WeaponBaseData& awm = Gun("Gun_AWM");
    // The callback hands over the gun while the page is being opened, and the opening has to keep
    // it instead of selecting one by itself.
    menu.pages->ShowPage<WeaponPage>(false, [&awm](WeaponPage& page) { page.upPage->SetGunData(&awm); });
    menu.Seconds(0.5f);
    EXPECT_EQ(Up().curGunData, &awm);
    EXPECT_EQ(Info().weaponData, &awm);
    // The highlighted entry has to agree with the gun, or the strip would mark one gun while the
    // panel described another.
    ASSERT_TRUE(List().curGunChild);
    EXPECT_EQ(List().curGunChild->gunData, &awm);
}

TEST_F(WeaponPageTest, SelectingANewGunClearsItsMarkOnceAndSavesIt) {
    WeaponBaseData& viper = Gun("Gun_Viper");
    viper.saveData.isNew = 1;
    // Stored with the mark on, so the 0 loaded later has to come from a save made after the
    // selection.
    viper.Save();
    WeaponPage& page = Open();
    // Another gun goes first, so that choosing the Viper is a real change of selection.
    List().ChoiceGun(Gun("Gun_Longreach").itemID);
    List().ChoiceGun(viper.itemID);
    EXPECT_EQ(viper.saveData.isNew, 0);
    auto saved = DataEncryptionManager::LoadData<WeaponSaveData>(DataSystemRecorderKey::WEAPON_BASE_KEY, viper.itemID);
    EXPECT_EQ(saved.isNew, 0);
    // Hidden and opened again, the page keeps the gun selected.
    page.Hide();
    Open();
    EXPECT_EQ(Up().curGunData, &viper);
}

TEST_F(WeaponPageTest, TheInfoPanelShowsRowsForItsPartsAndTheButtonsOfItsState) {
    Open();
    WeaponBaseData& viper = Gun("Gun_Viper");
    List().ChoiceGun(viper.itemID);
    // A row belongs to one property and is shown exactly when the gun has a part for it, so both a
    // missing row and a surplus one fail.
    for (const auto& row : Info().gPCList)
        EXPECT_EQ(row->Owner().ActiveSelf(), viper.GetPart(row->propertyType) != nullptr)
            << static_cast<int>(row->propertyType);
    EXPECT_TRUE(Shows(Info().equipBtn) && Shows(Info().lvUpBtn) && Shows(Info().starUpgradeBtn));
    EXPECT_FALSE(Shows(Info().buyBtn) || Shows(Info().getBtn) || Shows(Info().canMakeBtn));
    // The text joins two results of GetFightPower with a slash; they differ in the first argument
    // alone.
    EXPECT_EQ(Text(Info().fightPowerNumTxt), std::to_string(viper.GetFightPower(false, false)) + "/" +
                                                 std::to_string(viper.GetFightPower(true, false)));
    EXPECT_TRUE(Info().starUpgradeBtn->Enabled());
    EXPECT_EQ(Info().startUpgradeTxt->key, "STAR_UP");

    // At its top star the star-up button stays in view, says MAX and takes no taps; there is no debris counter.
    const int stars = viper.saveData.starLevel;
    viper.saveData.starLevel = viper.TopStar();
    // The star level was written straight to the record, so the panel has to be told to read it
    // again.
    Info().Refresh();
    EXPECT_TRUE(Shows(Info().starUpgradeBtn));
    EXPECT_FALSE(Info().starUpgradeBtn->Enabled());
    EXPECT_EQ(Info().startUpgradeTxt->key, "MAX");
    EXPECT_FALSE(Info().debrisCount->Owner().ActiveSelf());
    viper.saveData.starLevel = stars;
    Info().Refresh();
    EXPECT_TRUE(Info().starUpgradeBtn->Enabled()) << "a lower star takes taps again";

    // A locked gun without its debris leads to the ways of getting them; with them it offers crafting.
    WeaponBaseData& ak = Gun("Gun_AK47");
    List().ChoiceGun(ak.itemID);
    EXPECT_TRUE(Shows(Info().getBtn));
    EXPECT_FALSE(Shows(Info().canMakeBtn) || Shows(Info().equipBtn));
    EXPECT_EQ(Text(Info().getBtnDebrisNumTxt), "0/" + std::to_string(ak.requireDebrisNum));
    // The gun had no debris, as the 0 in the text has just shown, so adding the number needed
    // reaches it exactly. The get and make buttons then change places.
    DebrisSystem::GetData(ak.debrisID)->AddNum(ak.requireDebrisNum);
    Info().Refresh();
    EXPECT_TRUE(Shows(Info().canMakeBtn));
    EXPECT_FALSE(Shows(Info().getBtn));

    // A gun for sale shows its price.
    ak.isBuy = true;
    // The gun still holds its full debris, so this also shows that being for sale brings up the
    // buy button on a gun that could be crafted.
    ak.buyType = static_cast<int>(ConsumeType::Diamond);
    ak.buyPrice = 300;
    Info().Refresh();
    EXPECT_TRUE(Shows(Info().buyBtn));
    EXPECT_EQ(Text(Info().buyPriceTxt), "300");
    ak.isBuy = false;
}

TEST_F(WeaponPageTest, CraftingPaysFirstThenTakesTheDebrisAndRefusesBeforeItsChapter) {
    Open();
    WeaponBaseData& later = Gun("Gun_Falcon");  // first chapter 3; the player is in chapter 2
    List().ChoiceGun(later.itemID);
    // Debris and price are both provided, which leaves the chapter as the reason for the refusal.
    DebrisSystem::GetData(later.debrisID)->AddNum(later.requireDebrisNum);
    ConsumeDataSystem::AddData(static_cast<ConsumeType>(later.buyType), later.buyPrice);
    Info().MadeClick();
    EXPECT_EQ(later.saveData.state, WeaponDataState::Lock) << "refused before its chapter";
    EXPECT_EQ(DebrisSystem::GetCount(later.debrisID), later.requireDebrisNum);

    WeaponBaseData& ak = Gun("Gun_AK47");
    const auto currency = static_cast<ConsumeType>(ak.buyType);
    List().ChoiceGun(ak.itemID);
    DebrisSystem::GetData(ak.debrisID)->AddNum(ak.requireDebrisNum);
    const int money = ConsumeDataSystem::GetCount(currency);
    // The balance is emptied only when it would cover the price; a smaller one is short enough
    // already.
    if (money >= ak.buyPrice) ConsumeDataSystem::ReduceData(currency, money, 0, {});
    Info().MadeClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Lock) << "a shortage spends nothing";
    EXPECT_EQ(DebrisSystem::GetCount(ak.debrisID), ak.requireDebrisNum);

    ConsumeDataSystem::AddData(currency, ak.buyPrice);
    // A remainder from before may still be in the balance, so the cost is checked as a difference
    // and not against 0.
    const int before = ConsumeDataSystem::GetCount(currency);
    Info().MadeClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Making);
    EXPECT_EQ(ConsumeDataSystem::GetCount(currency), before - ak.buyPrice);
    EXPECT_EQ(DebrisSystem::GetCount(ak.debrisID), 0);
    EXPECT_TRUE(Shows(Info().producingBtn));
}

TEST_F(WeaponPageTest, TheListEndsAMakingWhoseTimeRanOut) {
    Open();
    WeaponBaseData& ak = Gun("Gun_AK47");
    ak.UnlockWeapon();
    // The making was started on the record and not through the list; Refresh lets the entry pick
    // up the running timer.
    List().Refresh();
    // Long enough for a once-a-second check to run, which must leave an unfinished making alone.
    menu.Seconds(1.5f);
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Making);
    // The whole production time passes in one jump, so the ending has to come from comparing times
    // and not from counting ticks.
    Clock::Advance(ak.produceTime + 1);
    menu.Seconds(1.5f);
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Normal);
    EXPECT_EQ(ak.saveData.isNew, 1);
}

TEST_F(WeaponPageTest, AVideoSkipFinishesOnlyATimerStillRunning) {
    Open();
    WeaponBaseData& viper = Gun("Gun_Viper");
    List().ChoiceGun(viper.itemID);
    const int stars = viper.saveData.starLevel;
    // No timer runs on this gun, so the video has nothing to finish. The half second after the
    // click gives a reward that comes late the chance to show.
    Info().ADSBtnClick();
    menu.Seconds(0.5f);
    EXPECT_EQ(viper.saveData.starLevel, stars) << "an owned gun without a star-up under way earns no star";
    EXPECT_EQ(viper.saveData.state, WeaponDataState::Normal);

    // With 0 plays left both counts have to stay put. A click that went through would use up a
    // play and add a piece of debris.
    viper.saveData.todayHaveVideoNum = 0;
    const int debris = DebrisSystem::GetCount(viper.debrisID);
    Info().ClickVideo();
    menu.Seconds(0.5f);
    EXPECT_EQ(DebrisSystem::GetCount(viper.debrisID), debris) << "no plays left, no debris";
    EXPECT_EQ(viper.saveData.todayHaveVideoNum, 0);
}

/// The player's three slots as ids.
struct Slots {
    // An id of 0 stands for an empty slot.
    int first, second, sniper;
    // Compares all three slots, which lets EXPECT_EQ check a whole loadout at once.
    bool operator==(const Slots&) const = default;
};

Slots SlotsNow() {
    // Reads the live player record, so a change shows here whether or not it has been saved.
    const PlayerData& p = PlayerDataSystem::Player();
    return {p.fristWeaponID, p.secondWeaponID, p.sniperWeaponID};
}

TEST_F(WeaponPageTest, TheSlotChooserPutsGunsIntoTheirSlotsAndSwapsThem) {
    Open();
    const int viper = Gun("Gun_Viper").itemID, hornet = Gun("Gun_Hornet").itemID;
    const int breaker = Gun("Gun_Breaker").itemID, awm = Gun("Gun_AWM").itemID;
    // The member pointer names the slot button that is pressed. In the rows, a gun sits in one
    // slot at a time, so choosing one that is in the other slot swaps the two. A gun replaced in
    // slot 1 moves to slot 2 if that is empty, while a third gun in slot 2 pushes the old one out.
    // Slot 1 is not left empty, and sniper rifles go to the sniper slot alone.
    struct Case {
        const char* what;
        Slots before;
        int gun;
        void (ChoiceEquipPos::*slot)();
        Slots after;
    } cases[] = {
        {"a new gun into slot 1 moves the old one to the empty slot 2",
         {viper, 0, 0},
         hornet,
         &ChoiceEquipPos::EquipFirst,
         {hornet, viper, 0}},
        {"the slot-2 gun into slot 1 swaps",
         {viper, hornet, 0},
         hornet,
         &ChoiceEquipPos::EquipFirst,
         {hornet, viper, 0}},
        {"the slot-1 gun into slot 2 swaps",
         {viper, hornet, 0},
         viper,
         &ChoiceEquipPos::EquipSecond,
         {hornet, viper, 0}},
        {"a third gun into slot 2", {viper, hornet, 0}, breaker, &ChoiceEquipPos::EquipSecond, {viper, breaker, 0}},
        {"the slot-1 gun into an empty slot 2 changes nothing",
         {viper, 0, 0},
         viper,
         &ChoiceEquipPos::EquipSecond,
         {viper, 0, 0}},
        {"the slot-1 gun into slot 1 beside an empty slot 2 changes nothing",
         {viper, 0, 0},
         viper,
         &ChoiceEquipPos::EquipFirst,
         {viper, 0, 0}},
        {"a sniper rifle stays out of slot 1", {viper, 0, 0}, awm, &ChoiceEquipPos::EquipFirst, {viper, 0, 0}},
        {"a sniper rifle stays out of slot 2", {viper, 0, 0}, awm, &ChoiceEquipPos::EquipSecond, {viper, 0, 0}},
        {"the sniper slot takes a sniper rifle", {viper, 0, 0}, awm, &ChoiceEquipPos::EquipSniper, {viper, 0, awm}},
        {"the sniper slot refuses anything else", {viper, 0, 0}, hornet, &ChoiceEquipPos::EquipSniper, {viper, 0, 0}},
    };
    ChoiceEquipPos& chooser = *Info().choiceEquipPos;
    for (const Case& c : cases) {
        PlayerData& player = PlayerDataSystem::Player();
        // The slots are written directly, so a case does not depend on how the one before it
        // ended.
        player.fristWeaponID = c.before.first;
        player.secondWeaponID = c.before.second;
        player.sniperWeaponID = c.before.sniper;
        // The chooser acts on the gun given to Init, so this has to come before the slot is
        // pressed.
        chooser.Init(WeaponDataSystem::GetData(c.gun));
        (chooser.*c.slot)();
        EXPECT_EQ(SlotsNow(), c.after) << c.what;
    }
    // The last row set the live sniper slot to 0 and was refused, so the rifle found here was
    // stored by the row before it. The check therefore depends on the order of the rows, and it
    // also shows that a refused press does not write the loadout.
    auto saved = DataEncryptionManager::LoadUniqueData<PlayerData>("PLAYER_DATA");
    EXPECT_EQ(saved.sniperWeaponID, awm) << "the slots are saved";
}

TEST_F(WeaponPageTest, TheAdviceSwapsInTheSecondGunOrTakesTheFirstSlot) {
    // The tip stands on an object of its own, with no stage panel around it, so its rules are
    // tested alone.
    SceneObject& holder = menu.world.CreateObject("Advice");
    AdviceGunTip& tip = holder.AddComponent<AdviceGunTip>();
    PlayerData& player = PlayerDataSystem::Player();
    const int viper = Gun("Gun_Viper").itemID, hornet = Gun("Gun_Hornet").itemID;
    player.fristWeaponID = viper;
    player.secondWeaponID = hornet;
    // The Hornet is already in the second slot, so taking the advice has to exchange the two guns;
    // writing it into the first slot alone would give {hornet, hornet}.
    tip.Init(&Gun("Gun_Hornet"));
    EXPECT_TRUE(holder.ActiveSelf());
    tip.ExChangeClick();
    EXPECT_EQ(SlotsNow(), (Slots{hornet, viper, 0})) << "swapped, not duplicated";
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_FALSE(tip.curGunData);
    // The Breaker is in neither slot: it takes the place of the Hornet in the first, and the Viper
    // stays in the second.
    tip.Init(&Gun("Gun_Breaker"));
    tip.ExChangeClick();
    EXPECT_EQ(SlotsNow(), (Slots{Gun("Gun_Breaker").itemID, viper, 0}));
    // A null gun means no advice, and the tip hides its object.
    tip.Init(nullptr);
    EXPECT_FALSE(holder.ActiveSelf());
}

TEST_F(WeaponPageTest, ASpecialStageThatWantsAKindTheLoadoutLacksProposesTheStrongestOwnedOne) {
    SceneObject& holder = menu.world.CreateObject("Panel");
    StageInfo& panel = holder.AddComponent<StageInfo>();
    SceneObject& advice = holder.AddChild("Advice");
    // Bound by hand, because this panel is put together in the test; the check switches the tip's
    // object on and off through it.
    panel.adviceGunTip = Ref<AdviceGunTip>(&advice.AddComponent<AdviceGunTip>());
    StageData stage;
    stage.stageType = StageType::Special;
    stage.stagePlayType = StagePlayType::LimitedGun;
    stage.limiteGunType = WeaponType::Sniper;
    // The panel holds a pointer to this local stage, so the changes made to the stage below count
    // at the next check without setting it again.
    panel.stageData = &stage;
    panel.CheckNormalTarget(StageInfo::StageBtnState::GunTypeLimited);
    ASSERT_TRUE(advice.ActiveSelf());
    // The expected gun comes from the data system's own query and not from a fixed name, so the
    // check holds if the guns' strengths are changed.
    EXPECT_EQ(panel.adviceGunTip->curGunData, WeaponDataSystem::GetConditionWeapon(WeaponType::Sniper, 0, -1));
    EXPECT_EQ(panel.adviceGunTip->curGunData->weaponType, WeaponType::Sniper);
    // Too strong a demand: no owned sniper rifle qualifies, so no advice.
    stage.needFightPower = 1'000'000;
    panel.CheckNormalTarget(StageInfo::StageBtnState::GunTypeLimited);
    EXPECT_FALSE(advice.ActiveSelf());
    // A story stage gets none.
    stage.needFightPower = 0;
    stage.stageType = StageType::Main;
    panel.CheckNormalTarget(StageInfo::StageBtnState::GunTypeLimited);
    EXPECT_FALSE(advice.ActiveSelf());
}

TEST_F(WeaponPageTest, ThePathPopUpShowsItsRowsInOrderForTheGunItIsGiven) {
    DataManager::Instance();  // past the first day's reset of the video counts
    Open();
    AchievePathPop* pop = menu.pages->ShowPage<AchievePathPop>();
    ASSERT_TRUE(pop);
    auto shown = [pop] {
        std::vector<int> types;
        for (const auto& row : pop->paths)
            if (row->Owner().ActiveSelf()) types.push_back(static_cast<int>(row->curType));
        return types;
    };
    // A request switches on rows that already exist, so the repeated 7 gives a single row and the
    // order is that of the rows, not that of the request.
    pop->SetPaths({14, 7, 12, 7});
    EXPECT_EQ(shown(), (std::vector<int>{7, 12, 14}));
    pop->SetPaths({});
    EXPECT_TRUE(shown().empty());

    // The crafting pop-up hands over its own gun, which is not the list's.
    WeaponBaseData& listed = *Up().curGunData;
    // Whichever gun the list has selected, this picks a different one; otherwise the checks could
    // not tell the two apart.
    WeaponBaseData& other = Gun(listed.name == "Gun_M60" ? "Gun_Wasp" : "Gun_M60");
    other.saveData.todayHaveVideoNum = other.dailyVideoNum;
    // Cleared first, so the id found after SetPaths must have been written by it.
    DataManager::Instance()->storeDebrisID = 0;
    pop->SetPaths({9, 13}, &other);
    EXPECT_EQ(shown(), (std::vector<int>{9, 13}));
    EXPECT_EQ(DataManager::Instance()->storeDebrisID, other.debrisID);
    // The row is fetched by its place in the list, and the assertion on its type catches a change
    // in the order of the rows.
    AchievePathChild& video = *pop->paths.at(8);
    ASSERT_EQ(video.curType, GoToPageType::WatchVideo);
    EXPECT_EQ(video.curWeapon, &other);
    // All the day's plays are still left and the text starts at 0, so it counts the plays used and
    // not those remaining.
    EXPECT_EQ(Text(video.videoNum), "(0/" + std::to_string(other.dailyVideoNum) + ")");
    const int debris = DebrisSystem::GetCount(other.debrisID);
    video.ClickVideo();
    menu.Seconds(0.5f);
    EXPECT_EQ(DebrisSystem::GetCount(other.debrisID), debris + 1) << "the debris of the gun handed over";
    EXPECT_EQ(other.saveData.todayHaveVideoNum, other.dailyVideoNum - 1);
}

TEST_F(WeaponPageTest, WithoutAGunThePathPopUpHidesItsVideosAndLeavesTheStoreAlone) {
    AchievePathPop* pop = menu.pages->ShowPage<AchievePathPop>();
    ASSERT_TRUE(pop);
    // With no gun there are no debris to point the store to, so the id put here beforehand has to
    // survive the call.
    DataManager::Instance()->storeDebrisID = 77;
    pop->SetPaths({2, 9, 10, 13});
    // Being asked for is not enough for a video row: its reward is debris for a gun, and here
    // there is none.
    for (const auto& row : pop->paths) {
        if (row->IsVideoRow()) {
            EXPECT_FALSE(row->Owner().ActiveSelf());
        }
    }
    EXPECT_EQ(DataManager::Instance()->storeDebrisID, 77);
}

TEST_F(WeaponPageTest, JumpingFromThePathPopUpClosesThePopUpsDownToAPage) {
    Open();
    AchievePathPop* pop = menu.pages->ShowPage<AchievePathPop>();
    ASSERT_TRUE(pop);
    pop->SetPaths({2});
    // The jump has to close both the path pop-up and the weapon page beneath it. A second passes
    // before the check, so that the closing is over.
    pop->Click(GoToPageType::MapPage);
    menu.Seconds(1);
    EXPECT_FALSE(pop->IsShown());
    EXPECT_FALSE(menu.pages->GetPage<WeaponPage>()->IsShown());
    GamePage* current = menu.pages->CurrentPage();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Owner().Name(), "MapPage");
}

TEST_F(WeaponPageTest, PagesMadeAheadLeaveThePageListsWhenTheyAreDestroyed) {
    WeaponPage& page = Open();
    // A Ref can tell that its object is gone, whereas the plain reference would dangle once the
    // page is destroyed.
    Ref<GamePage> made(&page);
    ASSERT_EQ(menu.pages->StackTop(), &page);
    // Taken before the destruction, so the page's own entry is the one expected to be missing
    // afterwards.
    const int stacked = menu.pages->StackSize();
    menu.pages->DestroyMainPage();
    // The destruction gets a few frames to take place before the lists are looked at.
    menu.Seconds(0.1f);
    EXPECT_FALSE(made.TryGet());
    EXPECT_EQ(menu.pages->StackSize(), stacked - 1) << "no dead entry is left for going back to";
    EXPECT_FALSE(menu.pages->CurrentPage());
}

TEST_F(WeaponPageTest, TheSkinViewWearsTheSavedSkinPreviewsLockedOnesAndSellsThem) {
    Open();
    WeaponBaseData& viper = Gun("Gun_Viper");
    List().ChoiceGun(viper.itemID);
    Up().SetPageType(WeaponPageType::GunSkin);
    GunSkinPanel& skins = *Up().skinPanel;
    ASSERT_TRUE(skins.curSkinChild);
    EXPECT_EQ(skins.curSkinChild->SkinID(), WeaponSkinSysytem::emptySkinID) << "the plain look when none is worn";
    GunSkinChild* locked = nullptr;
    // The loop does not stop at a match, so the last locked skin in view is the one used.
    for (const auto& entry : skins.skinList)
        if (entry->Owner().ActiveSelf() && !viper.CheckSkinUnlock(entry->SkinID())) locked = entry.TryGet();
    ASSERT_TRUE(locked);
    skins.ChoiceSkin(locked);
    EXPECT_TRUE(Shows(skins.buyBtn));
    EXPECT_NE(viper.saveData.equipSkinID, locked->SkinID()) << "a preview wears nothing";

    const auto currency = static_cast<ConsumeType>(locked->skinData->priceType);
    // The balance does not cover the skin yet, so this press is the shortage case; the one after
    // the price has been added is the purchase.
    skins.BuyClick();
    EXPECT_FALSE(viper.CheckSkinUnlock(locked->SkinID())) << "a shortage unlocks nothing";
    ConsumeDataSystem::AddData(currency, locked->skinData->priceCount);
    skins.BuyClick();
    EXPECT_TRUE(viper.CheckSkinUnlock(locked->SkinID()));
    EXPECT_EQ(viper.saveData.equipSkinID, locked->SkinID());
    // The price was added to an empty balance, so ending at 0 means exactly that much was taken.
    EXPECT_EQ(ConsumeDataSystem::GetCount(currency), 0);
    EXPECT_FALSE(Shows(skins.buyBtn));
    EXPECT_FALSE(locked->lockObj->ActiveSelf());

    // A gun not owned cannot buy.
    Up().SetPageType(WeaponPageType::GunList);
    // The other gun is chosen in the list view and the skin view is opened again after it, so that
    // the panel fills with that gun's skins.
    WeaponBaseData& ak = Gun("Gun_AK47");
    List().ChoiceGun(ak.itemID);
    Up().SetPageType(WeaponPageType::GunSkin);
    for (const auto& entry : skins.skinList)
        if (entry->Owner().ActiveSelf() && !ak.CheckSkinUnlock(entry->SkinID())) {
            // The locked skins are chosen one after another and the last stays selected, which
            // gives the purchase below a target.
            skins.ChoiceSkin(entry.TryGet());
        }
    // There has to be something to lose, so that an unwanted charge would show in the balance.
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 1000);
    skins.BuyClick();
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), 1000);
}

TEST_F(WeaponPageTest, BackFromAViewReturnsToTheListAndTheRefitTabWantsAnOwnedGun) {
    WeaponPage& page = Open();
    Up().SetPageType(WeaponPageType::GunInfo);
    EXPECT_FALSE(page.upgradeTag->Owner().ActiveSelf()) << "the tabs show on the list alone";
    // Going back leaves the view and not the page: the type returns to the list, the page stays
    // open and the tabs come back.
    page.OnBack();
    EXPECT_EQ(Up().curGunPageType, WeaponPageType::GunList);
    EXPECT_TRUE(page.IsShown());
    EXPECT_TRUE(page.upgradeTag->Owner().ActiveSelf());

    List().ChoiceGun(Gun("Gun_AK47").itemID);
    // The press is refused for a gun that is not owned, so neither the chosen tab nor the panel
    // may change.
    page.ModeifyClick();
    EXPECT_TRUE(page.upgradeTag->isChoice) << "a locked gun keeps the upgrade tab";
    EXPECT_FALSE(page.refitPanel->Owner().ActiveSelf());
    List().ChoiceGun(Gun("Gun_Viper").itemID);
    page.ModeifyClick();
    EXPECT_TRUE(page.modfiyTag->isChoice);
    EXPECT_FALSE(page.upgradeTag->isChoice);
}

TEST_F(WeaponPageTest, AWarningOpeningShowsTheDemandedPowerUntilTheNextOpening) {
    menu.pages->ShowWarnGunPage(4321);
    menu.Seconds(0.5f);
    WeaponPage* page = menu.pages->GetPage<WeaponPage>();
    ASSERT_TRUE(page && page->IsShown());
    EXPECT_EQ(page->warningFightPower, 4321);
    EXPECT_EQ(Text(Info().needFightPowerNumTxt), "4321");
    // The number's parent is what gets switched on and off; with the parent hidden, the text could
    // be right and still be out of sight.
    EXPECT_TRUE(Info().needFightPowerNumTxt->Owner().Parent()->ActiveSelf());
    // An ordinary opening carries no demand, so the number from the warning must not linger.
    page->Show();
    EXPECT_EQ(page->warningFightPower, 0);
}

TEST_F(WeaponPageTest, AGunSoldThroughTheStoreShowsAndTakesTheStoresPrice) {
    Open();
    WeaponBaseData& breaker = Gun("Gun_Breaker");  // sold by a store row for diamonds
    // The price checks make sense only for a gun marked as sold, so the data is confirmed first.
    ASSERT_TRUE(breaker.isBuy);
    List().ChoiceGun(breaker.itemID);
    EXPECT_TRUE(Shows(Info().buyBtn));
    EXPECT_EQ(Text(Info().buyPriceTxt), "600") << "the store row's price, not the gun row's";
    // The balance is still below 600, so this press has to fail. Adding exactly 600 lets the next
    // one succeed and end at 0.
    Info().BuyClick();
    EXPECT_EQ(breaker.saveData.state, WeaponDataState::Lock) << "a shortage buys nothing";
    ConsumeDataSystem::AddData(ConsumeType::Diamond, 600);
    Info().BuyClick();
    EXPECT_TRUE(breaker.IsUnlock());
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), 0);
    EXPECT_TRUE(Shows(Info().equipBtn));
}

TEST_F(WeaponPageTest, TheOlderGunPageKeepsItsOwnRulesAndDrivesTheLivePage) {
    Open();
    menu.pages->TestShowPage("GunPage");
    menu.Seconds(0.5f);
    // Looked up by name, the page comes back as a base type, so the cast also confirms that the
    // name leads to a GunPage.
    auto* page = dynamic_cast<GunPage*>(menu.pages->GetPage("GunPage", false));
    ASSERT_TRUE(page && page->IsShown());
    // On this page the skin type hides all three panels, its own skinPanel included.
    page->SetPageType(GunPageType::GunSkin);
    EXPECT_FALSE(page->gunListPanel->Owner().ActiveSelf());
    EXPECT_FALSE(page->propertyPanel->Owner().ActiveSelf());
    EXPECT_FALSE(page->skinPanel->Owner().ActiveSelf());
    page->SetPageType(GunPageType::GunList);
    EXPECT_TRUE(page->gunListPanel->Owner().ActiveSelf());

    WeaponBaseData late;
    // The two lists part ways here: the live one admits an owned gun of chapter 8, the older one
    // applies its limit without regard to ownership.
    late.chapterLimitedMin = 8;
    late.saveData.state = WeaponDataState::Normal;
    EXPECT_FALSE(GunListPanel::CheckTLevelShow(7, late)) << "the older list lists no gun of chapter 8, owned or not";
    EXPECT_TRUE(WeaponListPanel::CheckTLevelShow(7, late));

    // A selection in the older list becomes the live page's current gun.
    WeaponBaseData& hornet = Gun("Gun_Hornet");
    page->gunListPanel->ChoiceGun(hornet.itemID);
    EXPECT_EQ(Up().curGunData, &hornet);
}

TEST_F(WeaponPageTest, ARowPreviewsItsPartsNextLevelUntilThePartIsCapped) {
    Open();
    WeaponBaseData& viper = Gun("Gun_Viper");
    List().ChoiceGun(viper.itemID);
    Up().SetPageType(WeaponPageType::GunInfo);
    WeaponInfo& block = *Up().propertyPanel->weaponInfo;
    WeaponPartData* part = viper.GetPart(WeaponPropertyType::Damage);
    ASSERT_TRUE(part);
    // SetNext picks the property whose next level the block previews; the matching row is
    // highlighted and adds the gain in brackets after its value.
    block.SetNext(WeaponPropertyType::Damage);
    GunInfoChild* damage = nullptr;
    // The row is found by its property and not by its position, so the order of the rows does not
    // matter.
    for (const auto& row : block.gPCList)
        if (row->propertyType == WeaponPropertyType::Damage) damage = row.TryGet();
    ASSERT_TRUE(damage);
    EXPECT_TRUE(damage->choiceObject->ActiveSelf());
    EXPECT_NE(Text(damage->valueTxt).find("( +"), std::string::npos) << Text(damage->valueTxt);
    // At the cap there is no next level to preview, so the brackets go although the same property
    // is still picked. The level is written straight to the part, hence the Refresh that follows.
    part->saveData.level = part->CurStarMaxLevel();
    block.Refresh();
    EXPECT_EQ(Text(damage->valueTxt).find('('), std::string::npos) << "a capped part shows its value alone";
}

// No menu is needed, since the row works out its text from its own fields.
TEST(WeaponAttributeRowTest, APercentRowShowsAPlusTheHundredsAndAPercentSign) {
    WeaponSingleAttribute row;
    row.isPrecent = true;
    // Index 1 takes the second value: 0.15 times 100 gives 15, written without decimals and with
    // the sign after it.
    row.uiValues = {0, 0.15f};
    EXPECT_EQ("15%", row.GetValueTxt(1));
    row.isPrecent = false;
    // Without the percent flag the value is written as it stands, and its fraction is kept.
    row.uiValues = {12.5f};
    EXPECT_EQ("12.5", row.GetValueTxt(0));
}

}  // namespace
}  // namespace mortwake
