// The weapon page's crafting tab: which guns its grid lists, the crafting pop-up's blocks, making a gun for its
// debris and price, and ending the making by time or for diamonds.
#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "app/ui_tip.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/gun_made_child.h"
#include "armoury/weapon/weapon_made_panel.h"
#include "armoury/weapon/weapon_made_pop.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_page_tag.h"
#include "armoury/weapon/weapon_up_page.h"
#include "data/data_encryption_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/recorder_keys.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/menu_world.h"

namespace mortwake {
namespace {

using testing::MenuWorld;

/// Chapter 2's first stage: chapter 1 is passed.
constexpr int kChapterTwoStage = 13;

// Each test builds a fresh fixture and so gets a menu of its own. The helpers change gun, debris
// and currency records directly instead of playing up to a state; the tab then has to be shown
// again, or its timers given time, before the widgets follow.
class WeaponMadeTest : public ::testing::Test {
protected:
    WeaponMadeTest() : menu(kChapterTwoStage) {}

    WeaponPage& Page() { return *menu.pages->GetPage<WeaponPage>(); }
    WeaponMadePanel& Made() { return *Page().madePanel; }
    /// The weapon page on its crafting tab.
    WeaponMadePanel& OpenTab() {
        menu.pages->ShowPage<WeaponPage>();
        menu.Seconds(0.5f);
        Page().MadeClick();
        menu.Frames(2);
        return Made();
    }
    GunMadeChild& Cell(const WeaponBaseData& gun) {
        // Cells are matched by the address of the gun record, so the gun has to be the data
        // system's own record, as Gun returns it, and not a copy. A miss is reported as a failure
        // and the first cell is handed back, because a reference needs some cell to bind to.
        for (const auto& cell : Made().gunlist)
            if (cell->gunData == &gun) return *cell;
        ADD_FAILURE() << gun.name << " has no cell";
        return *Made().gunlist.front();
    }
    /// The cell's pop-up, opened by its button.
    WeaponMadePop& OpenPop(const WeaponBaseData& gun) {
        Cell(gun).ChoiceGun();
        menu.Frames(2);
        return *menu.pages->GetPage<WeaponMadePop>();
    }
    static WeaponBaseData& Gun(const char* name) { return *WeaponDataSystem::GetData(std::string_view(name)); }
    static void SetDebris(const WeaponBaseData& gun, int count) {
        DebrisData& debris = *DebrisSystem::GetData(gun.debrisID);
        // AddNum takes a change, not a total, so the difference is passed: with 5 held and 3
        // wanted it adds -2.
        debris.AddNum(count - DebrisSystem::GetCount(gun.debrisID));
    }
    static void SetMoney(ConsumeType type, int count) {
        ConsumeDataSystem::AddData(type, count - ConsumeDataSystem::GetCount(type));
    }
    /// Which of the pop-up's blocks are shown: get, make, finish now, obtained.
    static std::string Blocks(const WeaponMadePop& pop) {
        // A label stands for its block, as its parent object is what gets switched on and off. The
        // digits follow the order of the labels in the loop, so "0100" means that the make block
        // alone is shown.
        std::string shown;
        for (const Ref<UIText>* label : {&pop.gainBtnTxt, &pop.makeBtnTxt, &pop.skipTxt, &pop.makeSuccessTxt})
            shown += (*label)->Owner().Parent()->ActiveSelf() ? '1' : '0';
        return shown;
    }
    static bool Shown(const GunMadeChild& cell) { return cell.Owner().ActiveSelf(); }
    int Blanks() {
        int shown = 0;
        for (const auto& blank : Made().emptyImgs) shown += blank->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    bool ShowsTip(std::string_view key) {
        // The wanted text is translated here as well, so the check does not depend on the language
        // loaded. The search covers all root objects, and a UITip whose label is not set is passed
        // over.
        const std::string wanted = LanguageManager::Translate(key);
        for (const auto& root : menu.world.Roots())
            for (UITip* tip : root->GetComponentsInChildren<UITip>())
                if (tip->tip && tip->tip->text == wanted) return true;
        return false;
    }
    /// Debris of every craftable gun taken away, so that only those a test gives any are listed.
    void ClearDebris() {
        // This walks the grid's own cells, so the tab has to have been opened first.
        for (const auto& cell : Made().gunlist) SetDebris(*cell->gunData, 0);
    }

    MenuWorld menu;
};

// The blanks number 3 less the remainder of the guns divided by 3: no gun gives 3, one gives 2,
// two give 1. Three guns leave no remainder, so 3 blanks follow them, not 0.
TEST_F(WeaponMadeTest, TheGridListsCraftableGunsWithDebrisNotYetOwnedAndFillsTheLastRow) {
    OpenTab();
    for (const auto& cell : Made().gunlist) {
        EXPECT_NE(cell->gunData->requireDebrisNum, 0);
        EXPECT_FALSE(cell->gunData->isBuy) << cell->gunData->name << " is sold, never made";
    }
    ClearDebris();
    WeaponBaseData& ak = Gun("Gun_AK47");
    WeaponBaseData& wasp = Gun("Gun_Wasp");
    WeaponBaseData& torrent = Gun("Gun_Torrent");
    WeaponBaseData& owned = Gun("Gun_Viper");
    ASSERT_EQ(owned.saveData.state, WeaponDataState::Normal);
    struct Case {
        std::vector<WeaponBaseData*> withDebris;
        int blanks;
    } cases[] = {{{}, 3}, {{&ak}, 2}, {{&ak, &wasp}, 1}, {{&ak, &wasp, &torrent}, 3}};
    for (const Case& c : cases) {
        // Debris from the case before would otherwise stay on the records and list extra guns.
        ClearDebris();
        for (WeaponBaseData* gun : c.withDebris) SetDebris(*gun, 1);
        SetDebris(owned, 5);  // an owned gun's debris never list it
        // Which cells are listed is settled when the tab is shown, so the new counts need this
        // call to take effect.
        Made().Show();
        int shown = 0;
        for (const auto& cell : Made().gunlist) shown += Shown(*cell) ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.withDebris.size()));
        EXPECT_FALSE(Shown(Cell(owned)));
        EXPECT_EQ(Blanks(), c.blanks) << shown << " guns";
    }
    // The blanks come after the guns.
    const int lastCell = Made().gunlist.back()->Owner().SiblingIndex();
    for (const auto& blank : Made().emptyImgs) EXPECT_GT(blank->Owner().SiblingIndex(), lastCell);
}

TEST_F(WeaponMadeTest, MakingTakesExactlyTheDebrisAndPriceAndStartsTheTimer) {
    OpenTab();
    WeaponBaseData& ak = Gun("Gun_AK47");
    const auto currency = static_cast<ConsumeType>(ak.buyType);
    // Exactly the number needed, so a count of 0 after the making shows that the full amount was
    // taken.
    SetDebris(ak, ak.requireDebrisNum);
    Made().Show();
    EXPECT_TRUE(Cell(ak).canMakeTxt->Owner().Parent()->ActiveSelf()) << "the badge says it can be made";
    WeaponMadePop& pop = OpenPop(ak);
    EXPECT_EQ(Blocks(pop), "0100");
    EXPECT_EQ(pop.makeCoinCount->text, std::to_string(ak.buyPrice));

    // Short of the price: nothing is taken, debris included.
    SetMoney(currency, ak.buyPrice - 1);
    // The debris are complete and the balance is one short, so the price is the only ground for
    // refusing. A making that took the debris before checking the price would show in the counts
    // below.
    pop.MakeClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Lock);
    EXPECT_EQ(DebrisSystem::GetCount(ak.debrisID), ak.requireDebrisNum);
    EXPECT_EQ(ConsumeDataSystem::GetCount(currency), ak.buyPrice - 1);
    // The key is the currency's enum name with the suffix joined on; Diamond, for instance, gives
    // DiamondIs_Lack.
    EXPECT_TRUE(ShowsTip(text::EnumName(currency) + "Is_Lack"));

    SetMoney(currency, ak.buyPrice);
    pop.MakeClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Making);
    EXPECT_EQ(DebrisSystem::GetCount(ak.debrisID), 0);
    EXPECT_EQ(ConsumeDataSystem::GetCount(currency), 0);
    EXPECT_EQ(Blocks(pop), "0010");
    // The time and price are written with the block, not a second later.
    EXPECT_EQ(pop.makeTimeTxt->text, TimeManager::SecondToTime(ak.produceTime, false));
    // Integer division drops the part of a minute before the rate applies: 150 seconds at 5
    // diamonds a minute would read 10, not 12.5.
    EXPECT_EQ(pop.skipDiamondTxt->text, std::to_string(ak.produceTime / 60 * WeaponBaseData::kSkipDiamondPerMinute));
    // Read back from storage and not from the live record, so a making that was started but not
    // saved fails here.
    auto saved = DataEncryptionManager::LoadData<WeaponSaveData>(DataSystemRecorderKey::WEAPON_BASE_KEY, ak.itemID);
    EXPECT_EQ(saved.state, WeaponDataState::Making);

    // Its cell stays with its production block until the tab opens again, then leaves with its debris.
    pop.CloseClick();
    menu.Frames(2);
    // Refresh leaves the listing alone; it is the later Show that drops the gun, whose debris are
    // now 0.
    Page().Refresh();
    EXPECT_TRUE(Shown(Cell(ak)));
    EXPECT_TRUE(Cell(ak).producingObj->ActiveSelf());
    Made().Show();
    EXPECT_FALSE(Shown(Cell(ak)));
}

TEST_F(WeaponMadeTest, TooFewDebrisOfferTheWaysToGetThemForThePopUpsOwnGun) {
    OpenTab();
    WeaponBaseData& wasp = Gun("Gun_Wasp");
    SetDebris(wasp, 3);
    Made().Show();
    WeaponMadePop& pop = OpenPop(wasp);
    EXPECT_EQ(Blocks(pop), "1000");
    EXPECT_EQ(pop.gainDebisCountTxt->text, "3/" + std::to_string(wasp.requireDebrisNum));
    // The whole price is on hand, so the missing debris are what stops the making.
    SetMoney(static_cast<ConsumeType>(wasp.buyType), wasp.buyPrice);
    pop.MakeClick();
    EXPECT_EQ(wasp.saveData.state, WeaponDataState::Lock);
    EXPECT_TRUE(ShowsTip("Debris_Is_Lack"));
    EXPECT_EQ(DebrisSystem::GetCount(wasp.debrisID), 3);

    // The weapon list has another gun selected; the paths are still for this one.
    ASSERT_NE(Page().upPage->curGunData, &wasp);
    pop.GetClick();
    menu.Frames(2);
    AchievePathPop* paths = menu.pages->GetPage<AchievePathPop>();
    ASSERT_TRUE(paths && paths->IsShown());
    EXPECT_EQ(paths->CurWeapon(), &wasp);
}

TEST_F(WeaponMadeTest, AMakingThatRunsOutInTheGridIsOwnedOnceAndThePopUpFollows) {
    OpenTab();
    WeaponBaseData& ak = Gun("Gun_AK47");
    // One piece of debris is enough to list the cell, and it is that cell's timer that has to end
    // the making.
    SetDebris(ak, 1);
    ak.UnlockWeapon();
    Made().Show();
    WeaponMadePop& pop = OpenPop(ak);
    ASSERT_EQ(Blocks(pop), "0010");
    SetMoney(ConsumeType::Diamond, 10000);
    // The clock jumps one second past the end, and the time run after it lets the timers notice.
    Clock::Advance(ak.produceTime + 1);
    menu.Seconds(1.5f);
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Normal) << "the cell behind the pop-up ended it";
    EXPECT_EQ(Blocks(pop), "0001") << "the finish-now block went with it";

    // A tap that was on its way finishes nothing a second time.
    ak.saveData.isNew = 0;
    pop.FinishClick();
    EXPECT_EQ(ak.saveData.isNew, 0);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), 10000);
    EXPECT_EQ(Blocks(pop), "0001");
}

TEST_F(WeaponMadeTest, TheFinishNowButtonIgnoresTheSecondPressOfADoubleTapOnCraft) {
    OpenTab();
    WeaponBaseData& ak = Gun("Gun_AK47");
    const auto currency = static_cast<ConsumeType>(ak.buyType);
    SetDebris(ak, ak.requireDebrisNum);
    SetMoney(currency, ak.buyPrice);
    SetMoney(ConsumeType::Diamond, 10000);
    Made().Show();
    WeaponMadePop& pop = OpenPop(ak);
    // The finish-now button takes the craft button's place: the press that follows at once lands on it.
    pop.MakeClick();
    // Two frames are shorter than the moment the finish button waits, so the press has to be
    // ignored although the diamonds would cover it.
    menu.Frames(2);
    pop.FinishClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Making);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), 10000);

    // A press once it has stood there a moment is meant for it.
    menu.Seconds(0.6f);
    pop.FinishClick();
    EXPECT_EQ(ak.saveData.state, WeaponDataState::Normal);
    EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond),
              10000 - ak.produceTime / 60 * WeaponBaseData::kSkipDiamondPerMinute);
}

TEST_F(WeaponMadeTest, FinishingNowCostsFiveDiamondsAWholeMinuteLeft) {
    OpenTab();
    WeaponBaseData& ak = Gun("Gun_AK47");
    SetDebris(ak, 1);
    Made().Show();
    // In the last row 300 seconds are left: 300 / 60 = 5 minutes at 5 diamonds make 25, one more
    // than the 24 held, so the making goes on and nothing is spent. In the middle row 58 / 60 is
    // 0, so finishing works with no diamonds at all.
    struct Case {
        int secondsGone;
        int diamondsHeld;
        bool finished;
        int diamondsLeft;
    } cases[] = {
        {0, 10000, true, 10000 - ak.produceTime / 60 * 5},
        {ak.produceTime - 58, 0, true, 0},  // under a minute left is free
        {ak.produceTime - 300, 24, false, 24},
    };
    for (const Case& c : cases) {
        // The case before leaves the gun owned or still in the making; locking it by hand lets
        // UnlockWeapon start a fresh timer.
        ak.saveData.state = WeaponDataState::Lock;
        ak.UnlockWeapon();
        Clock::Advance(c.secondsGone);
        menu.Seconds(1.1f);  // the clock the timers read moves once a second
        SetMoney(ConsumeType::Diamond, c.diamondsHeld);
        WeaponMadePop& pop = OpenPop(ak);
        menu.Seconds(0.6f);  // the button takes presses once it has stood a moment
        pop.FinishClick();
        EXPECT_EQ(ak.saveData.state, c.finished ? WeaponDataState::Normal : WeaponDataState::Making) << c.secondsGone;
        EXPECT_EQ(ConsumeDataSystem::GetCount(ConsumeType::Diamond), c.diamondsLeft) << c.secondsGone;
        EXPECT_EQ(Blocks(pop), c.finished ? "0001" : "0010");
        if (!c.finished) {
            EXPECT_TRUE(ShowsTip("DiamondIs_Lack"));
        }
        pop.CloseClick();
        menu.Frames(2);
    }
}

TEST_F(WeaponMadeTest, ACellIsNewOnceItsDebrisGrowPastTheCountLastSeen) {
    OpenTab();
    // Another cell with unseen debris would light the tab's red dot too and spoil the check that
    // it goes out.
    ClearDebris();
    WeaponBaseData& wasp = Gun("Gun_Wasp");
    SetDebris(wasp, 4);
    Made().Show();
    Page().Refresh();
    EXPECT_TRUE(Cell(wasp).CheckIsNew());
    EXPECT_TRUE(Page().madeTag->redTip->ActiveSelf());
    // Opening the pop-up is what records the count of 4 as seen.
    OpenPop(wasp).CloseClick();
    menu.Frames(2);
    EXPECT_FALSE(Cell(wasp).CheckIsNew());
    EXPECT_FALSE(Cell(wasp).isNewImg->Owner().ActiveSelf());
    Page().Refresh();
    EXPECT_FALSE(Page().madeTag->redTip->ActiveSelf());
    // Against a seen count of 4, holding 2 is no growth, while the 5 set afterwards is.
    SetDebris(wasp, 2);
    EXPECT_FALSE(Cell(wasp).CheckIsNew()) << "a loss is not news";
    SetDebris(wasp, 5);
    EXPECT_TRUE(Cell(wasp).CheckIsNew());
}

TEST_F(WeaponMadeTest, AnOwnedGunsPopUpShowsOnlyThatItIsOwned) {
    OpenTab();
    WeaponBaseData& viper = Gun("Gun_Viper");
    ASSERT_EQ(viper.saveData.state, WeaponDataState::Normal);
    // Opened through the page manager and filled by SetData, as the grid lists no owned gun whose
    // button could be pressed.
    WeaponMadePop& pop = *menu.pages->ShowPage<WeaponMadePop>();
    pop.SetData(&viper);
    EXPECT_EQ(Blocks(pop), "0001");
}

}  // namespace
}  // namespace mortwake
