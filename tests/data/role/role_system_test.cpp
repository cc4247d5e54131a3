/*
 * Checks roles and what strengthens them: outfits, gear, talents, pets and pet equipment. Each
 * system keeps rows with a level or an unlocked flag, and ComputData adds up what the worn and
 * unlocked ones give a role. Tests change rows directly or through their own methods and compare
 * the sums with the table's values at that level. Restart shows which changes were saved and which
 * return to the table.
 */
#include "data/role/role_system.h"

#include <gtest/gtest.h>

#include "data/gear/equipment_data_system.h"
#include "data/gear/pet_data_system.h"
#include "data/gear/pet_equipment_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/player/player_data_system.h"
#include "data/role/comput_data.h"
#include "data/role/role_facade_system.h"
#include "data/role/talent_system.h"
#include "data/shipped_data_fixture.h"

namespace mortwake {
namespace {

using RoleTest = testing::ShippedDataTest;

TEST_F(RoleTest, AFreshInstallationOwnsTheFirstRoleTheDefaultOutfitsAndTheFirstPiece) {
    for (const auto& role : RoleSystem::RoleDatas()) {
        EXPECT_EQ(role->itemID == 18001, role->saveData.isUnlock) << role->itemID;
        EXPECT_EQ(TalentSystem::GetActiveData(role->itemID).front()->itemID, role->saveData.activeSkillID);
        EXPECT_TRUE(role->GetFacadeList().empty());
    }
    for (const auto& facade : RoleFacadeSystem::GetList()) EXPECT_EQ(facade->isDefault, facade->saveData.isUnlock);
    // Level 0 means not owned, so only the first piece has level 1.
    for (const auto& piece : EquipmentDataSystem::GetList()) {
        EXPECT_EQ(piece->itemID == 17101 ? 1 : 0, piece->saveData.level) << piece->itemID;
    }
    EXPECT_TRUE(EquipmentDataSystem::GetData(17101)->saveData.isNew);
    ItemBaseDataManage::CollectData(17101, 1);  // owned already: nothing changes
    EXPECT_EQ(1, EquipmentDataSystem::GetData(17101)->saveData.level);

    RoleSystem::GetData(18002)->UnlockRole();
    Restart();
    EXPECT_TRUE(RoleSystem::GetData(18002)->saveData.isUnlock);
    // The whole text is compared, so the order of the members matters as well as their values.
    EXPECT_EQ(R"({"prefab":"","equipedFacadeIDArr":[0,0,0,0],"isUnlock":true,"activeSkillID":200})",
              store->GetText("ROLE_DATA_KEY18002"));
}

TEST_F(RoleTest, TalentsPriceByCostGroupAndCountOnlyWhenUnlocked) {
    // Talents 108 to 111 form cost group 27; the first is open, each later one needs the one before at level 1.
    const int levels[] = {2, 0, 1, 0};
    // Sets levels 2, 0, 1 and 0, which add up to 3. The next price is therefore the entry for 3
    // levels. Talent 110 counts here although 109 before it is at level 0, so locks do not matter
    // for the price.
    for (int i = 0; i < 4; ++i) TalentSystem::GetData(108 + i)->saveData.level = levels[i];
    EXPECT_EQ(TalentSystem::GetCountData(3)->ProduceCost, TalentSystem::GetDNACostNum(18001, 27));
    EXPECT_EQ(3, TalentSystem::GetLevelCount(18001, 27));

    TalentData& crit = *TalentSystem::GetData(109);  // waits for 108 at level 1
    ASSERT_EQ(TalentType::Develop_CritRateAdd, crit.talentType);
    // With 108 at level 0, talent 109 is locked and gives nothing, even at level 3. Raising 108 to
    // level 1 opens it, and its value for level 3 counts at once.
    TalentSystem::GetData(108)->saveData.level = 0;
    crit.saveData.level = 3;
    EXPECT_FLOAT_EQ(0, TalentSystem::GetValue(18001, TalentType::Develop_CritRateAdd));
    TalentSystem::GetData(108)->UpdateTalent();
    EXPECT_FLOAT_EQ(crit.tanlentValue[3], TalentSystem::GetValue(18001, TalentType::Develop_CritRateAdd));
    EXPECT_FLOAT_EQ(0, TalentSystem::GetValue(18001, TalentType::Develop_Boss));

    // A full reset's worth stops at the ladder's end, however many levels all roles hold.
    for (const auto& talent : TalentSystem::GetList()) {
        talent->saveData.level = talent->skillType == SkillType::DevelopSkills ? 5 : 2;
    }
    int ladder = 0;
    // The lookup returns null past the last entry, which ends the loop. The sum is the price of
    // climbing the whole ladder.
    for (int level = 0; TalentSystem::GetCountData(level); ++level)
        ladder += TalentSystem::GetCountData(level)->ProduceCost;
    EXPECT_LT(72, TalentSystem::GetLevelCount());
    EXPECT_EQ(ladder, TalentSystem::GetRecoveryTalentDNACount());
    TalentSystem::RecoveryTalent();
    EXPECT_EQ(0, TalentSystem::GetLevelCount());
    EXPECT_EQ(2, TalentSystem::GetData(104)->saveData.level);  // passive talents keep theirs
    EXPECT_FALSE(TalentSystem::CheckMainSkillRed());

    // The pages' value texts: a percentage x 100 in single precision, shown without float noise.
    const struct {
        // Any value other than 0 seen here means a percentage: 1 and 3 both add the sign, while 0
        // prints the plain number.
        int isPercent;
        std::vector<float> values;
        const char* current;
        const char* top;
    } texts[] = {{1, {0.15f, 0.3f}, "15%", "30%"}, {0, {2.5f, 40}, "2.5", "40"}, {3, {0.07f}, "7%", "7%"}};
    // A talent built by hand reads its first value as the current one and its last as the top, so
    // a single value gives the same text twice.
    for (const auto& t : texts) {
        TalentData talent;
        talent.isPercent = t.isPercent;
        talent.tanlentValue = t.values;
        EXPECT_EQ(t.current, talent.CurValueString());
        EXPECT_EQ(t.top, talent.MaxValueString());
    }
}

TEST_F(RoleTest, OutfitsReplaceEachOtherInTheirSlotAndSumByFractionFlag) {
    RoleData& role = *RoleSystem::GetData(18001);
    RoleFacadeData& plain = *RoleFacadeSystem::GetData(21002);  // default head
    RoleFacadeData& elite = *RoleFacadeSystem::GetData(21003);  // head, HPAdd 100 as points
    plain.Equip();
    EXPECT_TRUE(plain.CheckIsEquiped());
    elite.Equip();
    // Both outfits belong on the head, so equipping the second takes off the first.
    EXPECT_FALSE(plain.CheckIsEquiped());
    RoleFacadeSystem::GetData(21005)->Equip();  // cloth, DamageDefense 0.05 as a fraction
    EXPECT_FLOAT_EQ(100, role.GetFacadeValue(FacadePropertyType::HPAdd, false));
    // The flag selects one kind of bonus and does not convert. The 100 points appear only when
    // points are asked for, and the fraction sum for the same property stays 0.
    EXPECT_FLOAT_EQ(0, role.GetFacadeValue(FacadePropertyType::HPAdd, true));
    EXPECT_FLOAT_EQ(0.05f, role.GetFacadeValue(FacadePropertyType::DamageDefense, true));
    RoleFacadeSystem::GetData(21007)->Equip();  // bag, DropCoinAdd 0.1 as its second bonus
    EXPECT_FLOAT_EQ(0.1f, role.GetFacadeValue(FacadeSpType::DropCoinAdd, true));

    // A conflict is a bit shared between the mask and any entry. 6 contains the bit of 4, so it
    // conflicts; 1 and 8 do not; an empty list never does.
    const struct {
        std::vector<int> places;
        int mask;
        bool conflict;
    } cases[] = {{{1, 6}, 4, true}, {{1, 8}, 4, false}, {{}, 7, false}};
    for (const auto& c : cases) {
        RoleFacadeData outfit;
        outfit.placeHolder = c.places;
        EXPECT_EQ(c.conflict, outfit.IsConflict(c.mask)) << c.mask;
    }
}

TEST_F(RoleTest, FightingAttributesSumRoleOutfitsGearAndTalents) {
    RoleData& role = *RoleSystem::GetData(18001);
    EquipmentData& gaiters = *EquipmentDataSystem::GetData(17103);  // hit points and Equip_HPAddpercent
    gaiters.UnlockEquipment();
    PlayerDataSystem::Player().equipmentArr[3] = 17103;
    // Unlocking sets the piece to level 1, so its values are read at index 1.
    const float percent = gaiters.propertyValue[1];
    const int points = gaiters.hpAddPoint[1];
    ComputData plain(role);
    // The percentage applies to the role's own hit points, then the gear's points are added, and
    // the fraction is dropped at the end.
    EXPECT_EQ(static_cast<int>((1 + percent) * role.hp + points), plain.hp);
    EXPECT_FLOAT_EQ(role.speed, plain.speed);
    ASSERT_EQ(8u, plain.damagePrecent.size());
    for (int unused : {1, 6, 7}) EXPECT_FLOAT_EQ(0, plain.damagePrecent[unused]);
    EXPECT_EQ(TalentType::Acitve_UnlimitedBullet, plain.skillType);
    EXPECT_FLOAT_EQ(TalentSystem::GetData(100)->skillTime, plain.skillTime);
    EXPECT_FLOAT_EQ(TalentSystem::GetData(100)->tanlentValue[0], plain.skillPrecent);

    RoleFacadeSystem::GetData(21003)->Equip();   // +100 points, dropped to a whole number after the sum
    TalentSystem::GetData(104)->UpdateTalent();  // Talent_AssaultRifle
    // No talent has this id, so the skill becomes Null and its time 0 instead of keeping the
    // previous skill.
    role.EquipMainSkill(999);
    ComputData dressed(role);
    EXPECT_EQ(static_cast<int>(100 + ((1 + percent) * role.hp + points)), dressed.hp);
    EXPECT_FLOAT_EQ(TalentSystem::GetData(104)->tanlentValue[1], dressed.damagePrecent[0]);
    EXPECT_EQ(TalentType::Null, dressed.skillType);
    EXPECT_FLOAT_EQ(0, dressed.skillTime);
    // The outfit's 100 points are added outside the percentage, so they are the whole difference
    // from the first result.
    EXPECT_EQ(plain.hp, ComputData(*RoleSystem::GetData(18001)).hp - 100);
}

TEST_F(RoleTest, GearSumsOverWornPiecesAndPetsReadTheirLevels) {
    EquipmentData& gloves = *EquipmentDataSystem::GetData(17101);  // Equip_CriteRate, DropBlood
    EquipmentData& fine = *EquipmentDataSystem::GetData(17201);
    fine.UnlockEquipment();
    PlayerDataSystem::Player().equipmentArr[1] = 17101;
    PlayerDataSystem::Player().equipmentArr[2] = 17201;  // a vest slot holding gloves still counts
    // Both pieces are at level 1, and the sum goes over all worn pieces whatever slot they are in.
    EXPECT_FLOAT_EQ(gloves.propertyValue[1] + fine.propertyValue[1],
                    EquipmentDataSystem::GetValue(EquipPropertyType::Equip_CriteRate));
    EXPECT_FLOAT_EQ(0, EquipmentDataSystem::GetValue(EquipFunctionType::None));
    EXPECT_EQ(gloves.hpAddPoint[1] + fine.hpAddPoint[1], EquipmentDataSystem::GetHPUp());
    gloves.saveData.level = 9;
    EXPECT_FALSE(gloves.CheckIsMax());
    gloves.saveData.level = 10;
    EXPECT_TRUE(gloves.CheckIsMax());

    PetData& pet = *PetDataSystem::GetData(22001);
    pet.level = 5;  // the top
    // Asking for the next level at the top still reads index 5, the last level, and not one beyond
    // it.
    EXPECT_FLOAT_EQ(static_cast<float>(pet.attack[5]), pet.GetProprety(PetProperty::Attack, true, false));
    // An unknown pet property gives -1, whereas an unknown attribute of pet equipment gives 0
    // below.
    EXPECT_FLOAT_EQ(-1, pet.GetProprety(static_cast<PetProperty>(9), false, false));

    PetEquipmentData& crate = *PetEquipmentSystem::GetData(23001);
    crate.Unlock();
    // Unlocking gives level 1 and the upgrade level 2. The two flags then select the next level,
    // index 3, or the last one.
    crate.Upgrade();
    EXPECT_FLOAT_EQ(crate.activeValue[2], crate.GetAttribute(PetEquipmentAttribute::Value, false, false));
    EXPECT_FLOAT_EQ(crate.activeValue[3], crate.GetAttribute(PetEquipmentAttribute::Value, true, false));
    EXPECT_FLOAT_EQ(crate.activeValue.back(), crate.GetAttribute(PetEquipmentAttribute::Value, false, true));
    EXPECT_FLOAT_EQ(0, crate.GetAttribute(static_cast<PetEquipmentAttribute>(7), false, false));
    crate.level = static_cast<int>(crate.upPriceNum.size()) - 1;
    EXPECT_FLOAT_EQ(crate.activeValue.back(), crate.GetAttribute(PetEquipmentAttribute::Value, true, false))
        << "past the top the next level is the top";
    crate.level = 2;
    crate.isnew = false;  // the table marks it new
    // The fields were set directly, so the row has to be saved by hand before the restart.
    crate.Save();
    PetEquipmentSystem::GetData(23002)->equip(22001);
    Restart();
    EXPECT_EQ(2, PetEquipmentSystem::GetData(23001)->level);  // a paid upgrade survives the restart
    EXPECT_FALSE(PetEquipmentSystem::GetData(23001)->isnew);  // and so does its cleared new mark
    EXPECT_EQ(0, PetEquipmentSystem::GetData(23002)->level);  // never upgraded: the table's level
    EXPECT_EQ(1, PetDataSystem::GetData(22001)->level);       // pets themselves start from the table again
    EXPECT_EQ(23002, PetDataSystem::GetData(22001)->weapon);  // with the equipment they were given
    EXPECT_EQ(23002, PetDataSystem::GetData(22002)->weapon);  // the table's for the others
}

}  // namespace
}  // namespace mortwake
