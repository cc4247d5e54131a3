/*
 * Exercises guns together with their parts, skins, refits, timers and saved records. Most tests
 * change a row through its own methods, then read the result from the row, from a neighbouring
 * system or from the raw text in the store. Rows load from the save on first use, so a test that
 * plants a record does it before touching the system or just before a Restart. Star level,
 * break-through stage and part level are separate counters, and several expected values depend on
 * which of them has moved.
 */
#include "data/weapon/weapon_data_system.h"

#include <gtest/gtest.h>

#include "app/language_manager.h"
#include "data/data_manager.h"
#include "data/items/debris_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/shipped_data_fixture.h"
#include "data/task/achievement_data_system.h"
#include "data/weapon/weapon_part_data.h"
#include "data/weapon/weapon_parts_system.h"
#include "data/weapon/weapon_refit_data_system.h"

namespace mortwake {
namespace {

using WeaponTest = testing::ShippedDataTest;

TEST_F(WeaponTest, AFreshInstallationOwnsTwoGunsWithTheirDefaultSkinsAndSetsUpOnce) {
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        bool starter = gun->itemID == 12001 || gun->itemID == 12004;
        EXPECT_EQ(starter ? WeaponDataState::Normal : WeaponDataState::Lock, gun->saveData.state) << gun->itemID;
        // skinLockList runs parallel to skinIDArr, and true means the skin is open, despite the
        // name.
        ASSERT_EQ(gun->skinIDArr.size(), gun->saveData.skinLockList.size());
        EXPECT_TRUE(gun->saveData.skinLockList[0]) << gun->itemID;  // the plain look is every gun's default
        EXPECT_EQ(1200000, gun->saveData.equipSkinID);
    }
    // The test has saved nothing, so this record was written by the first-time setup that the loop
    // above set off.
    EXPECT_EQ(R"({"tuPo":0,"starLevel":0,"state":"Normal","equipSkinID":1200000,"isNew":0,"produceTime":"",)"
              R"("skinLockList":[true,false],"todayHaveVideoNum":0})",
              store->GetText("WEAPON_KEYBASE12001"));

    // Taking a starter gun away makes a repeated setup visible: a second gift would turn it back
    // to Normal.
    WeaponDataSystem::GetData(12001)->saveData.state = WeaponDataState::Lock;
    WeaponDataSystem::GetData(12001)->Save();
    Restart();
    EXPECT_EQ(WeaponDataState::Lock, WeaponDataSystem::GetData(12001)->saveData.state);  // no second gift
    EXPECT_EQ(WeaponDataState::Normal, WeaponDataSystem::GetData(12004)->saveData.state);
}

TEST_F(WeaponTest, LookupsByNameAreExactAndByStrengthSkipGunsNotOwned) {
    // The name match is case-sensitive, and an unknown name, an empty name or an unknown id all
    // give null.
    EXPECT_EQ(12003, WeaponDataSystem::GetData("Gun_AK47")->itemID);
    EXPECT_EQ(nullptr, WeaponDataSystem::GetData("gun_ak47"));
    EXPECT_EQ(nullptr, WeaponDataSystem::GetData(""));
    EXPECT_EQ(nullptr, WeaponDataSystem::GetData(99999));

    WeaponBaseData* strongest = WeaponDataSystem::GetConditionWeapon(WeaponType::None, 0, -1);
    ASSERT_NE(nullptr, strongest);
    EXPECT_TRUE(strongest->itemID == 12001 || strongest->itemID == 12004);
    EXPECT_EQ(nullptr, WeaponDataSystem::GetConditionWeapon(WeaponType::Sniper, 0, 1));  // 12004 is tier 1
    EXPECT_EQ(1, WeaponDataSystem::GetMaxTLevel());

    WeaponBaseData* far = WeaponDataSystem::GetData(12020);
    far->saveData.state = WeaponDataState::Making;
    EXPECT_NE(far, WeaponDataSystem::GetConditionWeapon(WeaponType::None, 0, -1));  // being made is not owned
    // Finishing the gun makes it owned, and it then beats both starters on fight power.
    far->UnlockWeaponSuccess();
    EXPECT_EQ(far, WeaponDataSystem::GetConditionWeapon(WeaponType::None, 0, -1));
    EXPECT_EQ(far, WeaponDataSystem::GetMaxFightPowerGun());
    // The maximum is taken over owned guns, so it rises from 1 to 7 with this gun.
    EXPECT_EQ(7, WeaponDataSystem::GetMaxTLevel());
}

TEST_F(WeaponTest, SkippingATimerCostsFiveDiamondsAWholeMinuteAndAnOverdueOneNothing) {
    WeaponBaseData& gun = *WeaponDataSystem::GetData(12018);  // made in 3600 s
    ASSERT_EQ(3600, gun.produceTime);
    EXPECT_EQ(0, gun.SkipDiamondNum());  // no timer
    // Starts the timer that TimeTick and SkipDiamondNum read from here on.
    gun.UnlockWeapon();
    const struct {
        int left;
        int diamonds;
    } cases[] = {{3599, 295}, {60, 5}, {59, 0}, {0, 0}, {-120, 0}};
    // Advance takes a step, not a target time, so the seconds already passed are subtracted. For
    // 60 left after 3599 left, the step is 3600 - 60 - 1 = 3539.
    int elapsed = 0;
    for (auto c : cases) {
        Advance(3600 - c.left - elapsed);
        elapsed = 3600 - c.left;
        EXPECT_EQ(c.left, gun.TimeTick());
        // Minutes are rounded down: 3599 s holds 59 whole minutes, so 59 * 5 = 295, while 59 s
        // costs nothing. An overdue timer reads negative but never gives a negative price.
        EXPECT_EQ(c.diamonds, gun.SkipDiamondNum()) << c.left;
    }
}

TEST_F(WeaponTest, AGrantedGunThatIsOwnedGivesItsDebrisAndCountsAgain) {
    // An owned gun is turned into as many debris as its own row requires, here debris 16001 for
    // gun 12001.
    const int debris = WeaponDataSystem::GetData(12001)->requireDebrisNum;
    ItemBaseDataManage::CollectData(12001, 3);  // the count is not used
    EXPECT_EQ(debris, DebrisSystem::GetCount(16001));
    ItemBaseDataManage::CollectData(12002, 1);  // not owned: the gun only
    EXPECT_EQ(0, DebrisSystem::GetCount(16002));
    EXPECT_EQ(WeaponDataState::Normal, WeaponDataSystem::GetData(12002)->saveData.state);
    EXPECT_EQ(1, WeaponDataSystem::GetData(12002)->saveData.isNew);
    // The two are the duplicate 12001 and the new 12002; the starter guns given at setup add
    // nothing.
    EXPECT_EQ(2, AchievementDataSystem::GetData(9)->saveData.curnum);  // GetWeapon, once per grant
}

TEST_F(WeaponTest, ANewDayRefillsTheAdvertsOfGunsThatHaveThemAndOfEveryBreakThroughDebris) {
    DataManager& hub = *DataManager::Instance();
    WeaponBaseData& offered = *WeaponDataSystem::GetData(12001);
    WeaponBaseData& without = *WeaponDataSystem::GetData(12002);
    // Both counters start at values the reset would have to change: 0 for the gun with adverts,
    // and 1 for the gun whose daily number is set to 0. A gun without adverts is skipped, not
    // cleared, so its 1 survives.
    without.dailyVideoNum = 0;
    without.saveData.todayHaveVideoNum = 1;
    offered.saveData.todayHaveVideoNum = 0;
    WeaponDataSystem::ResetDailyVideoNum();
    EXPECT_EQ(offered.dailyVideoNum, offered.saveData.todayHaveVideoNum);
    EXPECT_EQ(1, without.saveData.todayHaveVideoNum);
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        EXPECT_EQ(3, hub.GetDebrisDailyVideoCount(gun->starsUpDebrisID)) << gun->itemID;
    }
    Restart();
    // A fresh record holds 0 here, so reading 2 shows that the reset was saved.
    EXPECT_EQ(2, WeaponDataSystem::GetData(12001)->saveData.todayHaveVideoNum);
}

TEST_F(WeaponTest, ASavedStarAboveTheTopIsClampedAndADamagedRecordCostsOnlyItself) {
    // The records are planted before the first GetData, which loads them. State is given as a
    // number here, although the system itself writes it as a name.
    store->SetText("WEAPON_KEYBASE12001", R"({"starLevel":7,"state":3})");
    // The text breaks off after "state":, so it cannot be parsed. Even its readable starLevel is
    // dropped and the gun falls back to defaults, while 12005 after it still loads.
    store->SetText("WEAPON_KEYBASE12003", R"({"starLevel":2,"state":)");
    store->SetText("WEAPON_KEYBASE12005", R"({"starLevel":2,"state":3})");
    WeaponBaseData& top = *WeaponDataSystem::GetData(12001);
    EXPECT_EQ(5, top.saveData.starLevel);
    // The clamped level is written back to the store at load, not just held in memory.
    EXPECT_NE(std::string::npos, store->GetText("WEAPON_KEYBASE12001").find(R"("starLevel":5)"));
    EXPECT_EQ(0, WeaponDataSystem::GetData(12003)->saveData.starLevel);
    EXPECT_EQ(WeaponDataState::Lock, WeaponDataSystem::GetData(12003)->saveData.state);
    EXPECT_EQ(2, WeaponDataSystem::GetData(12005)->saveData.starLevel);
}

TEST_F(WeaponTest, ValuesFollowStarsPartsSkinsAndRefits) {
    WeaponBaseData& gun = *WeaponDataSystem::GetData(12001);
    const float clip0 = gun.clipBullets->values[0];
    EXPECT_FLOAT_EQ(clip0, gun.GetAttribute(WeaponPropertyType::ClipBullets));
    EXPECT_FLOAT_EQ(gun.zoom->uiValues[0], gun.GetAttribute(WeaponPropertyType::Zoom));  // zoom reads display values
    EXPECT_FLOAT_EQ(gun.precision->values[0], gun.GetAttribute(WeaponPropertyType::Precision, 4));
    EXPECT_FLOAT_EQ(0, gun.GetAttribute(WeaponPropertyType::BossBlood));
    EXPECT_EQ(gun.fightPower[0], gun.GetFightPower(false, false));  // parts at level 0 add nothing
    // With the first flag set, the power is that of the top star plus fully upgraded parts;
    // subtracting the top star's share leaves the parts.
    const int partsAtTop = gun.GetFightPower(true, false) - gun.fightPower.back();
    EXPECT_LT(0, partsAtTop);
    EXPECT_EQ(gun.fightPower[1] + partsAtTop, gun.GetFightPower(true, true));  // the next star wins over the top

    // The clip slot (position 2) opens at star 1: a refit fitted before stays loose.
    WeaponRefitData& clip = *WeaponRefitDataSystem::GetData(27002);
    clip.Unlock();
    clip.EquipID(12001);
    EXPECT_EQ(0, clip.saveData.equipID);
    // Raises the gun to star 1, which opens the clip slot, so the same EquipID call now takes
    // effect.
    gun.UpdateWeaponSuccess();
    clip.EquipID(12001);
    ASSERT_EQ(1u, gun.refitDatas.size());
    const float clip1 = gun.clipBullets->values[1];
    // The refit's 0.05 is a factor in battle, clip1 * 1.05, but is shown as 0.05 * 100 = 5 added
    // to the clip.
    EXPECT_FLOAT_EQ(clip1 * (1 + 0.05f), gun.GetAttribute(WeaponPropertyType::ClipBullets));  // refits multiply
    EXPECT_FLOAT_EQ(clip1 + 5, gun.GetUIAttribute(WeaponPropertyType::ClipBullets));  // and add on display, x100

    // Moving the refit to another gun takes it off the first one.
    WeaponBaseData& other = *WeaponDataSystem::GetData(12004);
    // The second gun also needs star 1, or the refit would not fit its clip slot.
    other.UpdateWeaponSuccess();
    clip.EquipID(12004);
    EXPECT_TRUE(gun.refitDatas.empty());
    EXPECT_EQ(1u, other.refitDatas.size());

    // The skin's bonus counts in battle only.
    gun.UnlockSkin(1200101);
    gun.EquipSkin(1200101);
    const float damage = gun.bulletDamage->values[1];
    EXPECT_FLOAT_EQ(0.03f, gun.GetAttribute(WeaponPropertyType::DamageAdd));
    EXPECT_FLOAT_EQ(0, gun.GetUIAttribute(WeaponPropertyType::DamageAdd));
    // The skin's 0.03 belongs to DamageAdd, so plain Damage is still the star 1 value plus the
    // damage part.
    EXPECT_FLOAT_EQ(damage + gun.GetPart(WeaponPropertyType::Damage)->GetAttribute(-1),
                    gun.GetAttribute(WeaponPropertyType::Damage));
    EXPECT_TRUE(gun.CheckSkinUnlock(1200000));
    EXPECT_FALSE(gun.CheckSkinUnlock(1200401));
}

TEST_F(WeaponTest, PartsAreCappedByTheBreakThroughStageAndKeepTheirLevelsAcrossARestart) {
    WeaponPartData& part = *WeaponPartsSystem::GetData(12001, WeaponPartType::Bullet);
    // One cap for each break-through stage, from 0 to 5, so the stage is the index into this row.
    ASSERT_EQ((std::vector<int>{5, 8, 11, 14, 17, 20}), part.maxLevel);
    // Five upgrades reach the stage 0 cap of 5; the break-through then raises the cap to 8 and
    // leaves the level alone.
    for (int i = 0; i < 5; ++i) part.UpgradePartSuccess();
    EXPECT_TRUE(part.CheckIsMax());
    part.gundata->TuPoWeaponSuccess();
    EXPECT_FALSE(part.CheckIsMax());
    EXPECT_FLOAT_EQ(part.values()[20], part.GetAttribute(30));  // past the row: the last level, logged

    // Starting an upgrade only sets the part to Making; the level stays 5 until the upgrade
    // succeeds.
    part.UpgradePart();
    EXPECT_EQ(WeaponPartState::Making, part.saveData.state);
    Restart();
    WeaponPartData& again = *WeaponPartsSystem::GetData(12001, WeaponPartType::Bullet);
    EXPECT_EQ(5, again.saveData.level);
    EXPECT_EQ(WeaponPartState::Making, again.saveData.state);
    EXPECT_EQ(1, again.gundata->saveData.tuPo);

    // A saved level is clamped to the last cap, 20, not to the cap of 8 for the gun's current
    // stage. The fields left out of the record take their defaults, and the corrected record is
    // written back.
    store->SetText("WEAPON_KEYPART120011", R"({"level":25})");
    Restart();
    EXPECT_EQ(20, WeaponPartsSystem::GetData(12001, WeaponPartType::Bullet)->saveData.level);
    EXPECT_EQ(R"({"level":20,"state":"IDLE","produceTime":""})", store->GetText("WEAPON_KEYPART120011"));
}

TEST_F(WeaponTest, StarterRefitsAreOwnedAndLimitsReadAsTheGunKindsTexts) {
    const auto& refits = WeaponRefitDataSystem::WeaponRefitDatas();
    for (size_t i = 0; i < refits.size(); ++i) {
        // These are positions in the list, not ids: the first and the thirteenth refits start at
        // level 1.
        EXPECT_EQ(i == 0 || i == 12 ? 1 : 0, refits[i]->saveData.level) << i;
    }
    EXPECT_TRUE(refits[12]->saveData.isNew);
    WeaponRefitData& limited = *WeaponRefitDataSystem::GetData(27006);  // limited to classes 0 and 2
    // The kinds are joined in the order of the row's limits, each translated on its own; a refit
    // without limits reads "General".
    EXPECT_EQ(LanguageManager::Translate("AssaultRifle") + ", " + LanguageManager::Translate("SubMachineGun"),
              limited.LimitedTxt());
    EXPECT_TRUE(limited.CheckWeaponType(WeaponType::SubMachineGun));
    EXPECT_FALSE(limited.CheckWeaponType(WeaponType::Sniper));
    EXPECT_EQ("General", refits[0]->LimitedTxt());
    EXPECT_TRUE(WeaponRefitDataSystem::CheckHasRefit(WeaponRefitType::Rail));
}

}  // namespace
}  // namespace mortwake
