/*
 * Covers three kinds of weapon extras: skins, modification cards and decorations. A skin's unlock
 * flag lives in the record of its gun, so the skin tests look at the gun after a grant, while
 * cards and decorations hold records of their own. Restart is used to show that these changes
 * reach the save without an explicit Save call.
 */
#include "data/weapon/weapon_skin_sysytem.h"

#include <gtest/gtest.h>

#include "data/items/item_base_data_manage.h"
#include "data/shipped_data_fixture.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_decoration_system.h"
#include "data/weapon/weapon_modify_system.h"

namespace mortwake {
namespace {

using SkinTest = testing::ShippedDataTest;

TEST_F(SkinTest, AGrantedSkinOpensOnTheGunOfItsIdAndOnlyThere) {
    ItemBaseDataManage::CollectData(1200301, 1);  // the gun is 1200301 / 100
    WeaponBaseData& gun = *WeaponDataSystem::GetData(12003);
    ASSERT_EQ(1200301, gun.skinIDArr.at(1));
    EXPECT_TRUE(gun.CheckSkinUnlock(1200301));
    EXPECT_FALSE(WeaponDataSystem::GetData(12001)->CheckSkinUnlock(1200301));
    Restart();
    EXPECT_TRUE(WeaponDataSystem::GetData(12003)->saveData.skinLockList.at(1));  // saved with the gun

    WeaponSkinData orphan;  // a skin whose gun does not exist changes nothing and does not fail
    orphan.itemID = 9999901;
    orphan.GetReward(1);

    // Only an id that leads to a property gives a bonus; 0 and 1200000 yield None and 0. A skin
    // answers for its own property alone, so 9501 gives 0.03 for DamageAdd and 0 for Damage.
    const struct {
        int propertyID;
        WeaponPropertyType type;
        float bonus;
    } cases[] = {{0, WeaponPropertyType::None, 0},
                 {1200000, WeaponPropertyType::None, 0},
                 {9501, WeaponPropertyType::DamageAdd, 0.03f}};
    for (const auto& c : cases) {
        WeaponSkinData skin;
        skin.propertyID = c.propertyID;
        EXPECT_EQ(c.type, skin.PropertyType()) << c.propertyID;
        EXPECT_FLOAT_EQ(c.bonus, skin.GetSpAttribute(WeaponPropertyType::DamageAdd)) << c.propertyID;
        EXPECT_FLOAT_EQ(0, skin.GetSpAttribute(WeaponPropertyType::Damage)) << c.propertyID;
    }
}

TEST_F(SkinTest, ModificationsAndDecorationsKeepTheirOwnRecords) {
    WeaponModifyData& card = *WeaponModifySystem::GetData(1);
    // Six values cover levels 0 to 5, so five upgrades reach the top.
    ASSERT_EQ(6u, card.modifyValue.size());
    EXPECT_FALSE(card.CheckIsUnlock());
    // Passing -1 asks for the value at the card's current level.
    EXPECT_FLOAT_EQ(card.modifyValue[0], card.GetAttribute(-1));
    for (int i = 0; i < 5; ++i) card.Upgrade();
    EXPECT_TRUE(card.CheckIsMax());
    EXPECT_FLOAT_EQ(card.modifyValue[5], card.GetAttribute(-1));

    WeaponDecorationData& sticker = *WeaponDecorationSystem::GetData(15001);
    EXPECT_FALSE(sticker.saveData.isUnlock);
    EXPECT_EQ(-1, sticker.saveData.equipWeaponID);
    sticker.Unlock();
    sticker.EquipDecorationData(12001);
    Restart();
    EXPECT_EQ(5, WeaponModifySystem::GetData(1)->saveData.level);
    EXPECT_EQ(R"({"isUnlock":true,"equipWeaponID":12001})", store->GetText("WEAPON_KEYDECORATION15001"));
    WeaponDecorationSystem::GetData(15001)->CancelEquipDecoration();
    // A decoration taken off holds 0, whereas one never equipped holds -1, so both values mean
    // that no gun carries it.
    EXPECT_EQ(0, WeaponDecorationSystem::GetData(15001)->saveData.equipWeaponID);
}

}  // namespace
}  // namespace mortwake
