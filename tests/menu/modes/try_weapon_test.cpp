/*
 * Drives the try card and the pool entry for weapons inside a menu world, with one rifle that
 * starts each test in the Lock state. Taps are made by calling the handlers directly, and the
 * callbacks append the rifle's id to lists, so a test reads what was reported from the lists and
 * what is on screen from the objects' active flags.
 */
#include <gtest/gtest.h>

#include "app/message_pop.h"
#include "app/ui_text.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/menu_world.h"
#include "menu/modes/try_weapon_child.h"
#include "menu/modes/try_weapon_pool_child.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake::testing {
namespace {

constexpr int kLockedRifle = 12008;

class TryWeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        rifle = WeaponDataSystem::GetData(kLockedRifle);
        ASSERT_TRUE(rifle);
        // The state is forced rather than taken from the table, so the expectations do not depend
        // on how the row was loaded.
        rifle->saveData.state = WeaponDataState::Lock;
        card = Template::Instantiate("UI/Menu/TryWeaponCard")->GetComponent<TryWeaponChild>();
        entry = Template::Instantiate("UI/Menu/TryWeaponPoolEntry")->GetComponent<TryWeaponPoolChild>();
        ASSERT_TRUE(card && entry);
        owner = &menu.world.CreateObject("Owner");
        // The first callback records a buy and the second a try, so a card that mixed them up
        // would fill the wrong list.
        card->SetCallBack({owner, [this](WeaponBaseData& gun) { bought.push_back(gun.itemID); }},
                          {owner, [this](WeaponBaseData& gun) { tried.push_back(gun.itemID); }});
    }
    // A null object counts as not shown, so an expectation of false also passes when the object is
    // missing.
    static bool Shown(const SceneObject* object) { return object && object->ActiveSelf(); }

    MenuWorld menu;
    WeaponBaseData* rifle = nullptr;
    TryWeaponChild* card = nullptr;
    TryWeaponPoolChild* entry = nullptr;
    SceneObject* owner = nullptr;
    std::vector<int> tried, bought;
};

TEST_F(TryWeaponTest, ACardShowsItsRifleWithABuyButtonOnlyWhileTheRifleIsNotHeld) {
    card->SetWeaponData(nullptr, false);
    EXPECT_TRUE(Shown(card->noneGunTxt->Owner().Parent()));
    EXPECT_FALSE(Shown(card->content.TryGet()));

    card->SetWeaponData(rifle, false);
    EXPECT_FALSE(Shown(card->noneGunTxt->Owner().Parent()));
    EXPECT_TRUE(Shown(card->content.TryGet()));
    EXPECT_EQ(rifle->name, card->weaponNameTxt->key);
    EXPECT_EQ("30", card->tryPriceTxt->text);
    EXPECT_TRUE(Shown(&card->buyBtn->Owner()));
    EXPECT_TRUE(Shown(&card->tryBtn->Owner()));
    EXPECT_FALSE(Shown(card->choiceTxt->Owner().Parent()));

    // The card counts a rifle as held from Making on. The state is written straight into the save
    // data, so Refresh is needed before the button can follow it.
    for (WeaponDataState held : {WeaponDataState::Making, WeaponDataState::Normal}) {
        rifle->saveData.state = held;
        card->Refresh();
        EXPECT_FALSE(Shown(&card->buyBtn->Owner())) << static_cast<int>(held);
    }
    // The loop left the rifle in Normal with the buy button hidden, yet BuyThis still reports it
    // to the owner.
    card->BuyThis();
    EXPECT_EQ((std::vector<int>{kLockedRifle}), bought) << "the owner takes the player to the weapon page";
}

TEST_F(TryWeaponTest, AWatchedVideoMarksTheRifleTriedAndAFailedOneChangesNothing) {
    card->SetWeaponData(rifle, false);
    SDKManager::Instance()->isTest = false;  // no advert service answers on this machine
    card->TryThis();
    menu.Frames(2);
    EXPECT_FALSE(card->isTry);
    EXPECT_TRUE(tried.empty());
    EXPECT_TRUE(menu.pages->GetPage<MessagePop>(false) && menu.pages->GetPage<MessagePop>(false)->IsShown());

    // With the switch on, the try is granted within the call: no frame runs before the checks
    // below.
    SDKManager::Instance()->isTest = true;
    card->TryThis();
    EXPECT_TRUE(card->isTry);
    EXPECT_EQ((std::vector<int>{kLockedRifle}), tried);
    EXPECT_TRUE(Shown(card->choiceTxt->Owner().Parent()));
    EXPECT_FALSE(Shown(&card->tryBtn->Owner()));

    // New data from the owner ends the mark.
    card->SetWeaponData(rifle, false);
    EXPECT_FALSE(Shown(card->choiceTxt->Owner().Parent()));
}

TEST_F(TryWeaponTest, AListEntryOffersATryOnlyForARifleNotHeldAndHandsItsRifleOver) {
    std::vector<int> picked;
    entry->SetCallBack({owner, [&](WeaponBaseData& gun) { picked.push_back(gun.itemID); }});
    // Making still offers a try here, although the card already hides its buy button in that
    // state.
    const std::pair<WeaponDataState, const char*> cases[] = {{WeaponDataState::Lock, "TRY"},
                                                             {WeaponDataState::Making, "TRY"},
                                                             {WeaponDataState::Updating, ""},
                                                             {WeaponDataState::Normal, ""}};
    for (const auto& [state, key] : cases) {
        rifle->saveData.state = state;
        entry->Init(rifle);
        EXPECT_EQ(key, entry->tryBtnTxt->key) << static_cast<int>(state);
    }
    // The last case left the rifle in Normal with an empty label, and the click hands it over all
    // the same.
    entry->TryClick();
    EXPECT_EQ((std::vector<int>{kLockedRifle}), picked);
}

}  // namespace
}  // namespace mortwake::testing
