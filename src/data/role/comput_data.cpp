/*
 * Computes a role's battle attributes in one pass of the constructor, with nothing cached between
 * calls. Each attribute adds up contributions from up to four sources: the role row, its worn
 * outfits, the player's gear, and talents looked up by role id and type. The role's saved part
 * must already be loaded, because the worn outfits and the active skill are read from it. Flat
 * amounts and fractions are kept in separate fields, and the places where a value is cut to a
 * whole number affect the result.
 */
#include "data/role/comput_data.h"

#include "data/battle_kinds.h"
#include "data/gear/equipment_data_system.h"
#include "data/role/role_data.h"
#include "data/role/talent_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(ComputData, void,
         FIELDS(hp, speed, defense, defensePrecent, boomDefenseValue, boomDefensePrecent, critRate, critPrecent,
                headDamagePrecent, damagePrecent, cureUpSpeedAdd, dropDistance, dropDNAAddPrecent, dropCoinAdd,
                dropHPAddPrecent, dropHPAddValue, dropBulletAddPrecent, backSkillPrecentAdd, lastDontDeadTime,
                unDeadSpeedUpTime, unDeadHpRecoverTime, skillType, skillTime, skillPrecent, boomDistanceAdd,
                enemyDamage));

namespace {

/// The whole part, toward zero.
float Whole(float value) {
    // The cast drops the fraction: 3.9 gives 3 and -3.9 gives -3. The value must fit an int, since
    // the conversion is undefined otherwise.
    return static_cast<float>(static_cast<int>(value));
}

}  // namespace

ComputData::ComputData(const RoleData& role) {
    const int id = role.itemID;
    auto talent = [id](TalentType type) { return TalentSystem::GetValue(id, type); };
    using Gear = EquipPropertyType;
    auto gear = [](Gear type) { return EquipmentDataSystem::GetValue(type); };

    float hpPercent = gear(Gear::Equip_HPAddpercent);
    float roleHp = talent(TalentType::Develop_RoleHPAdd);
    float hpPoint = talent(TalentType::Talent_HPPoint);
    float gearHp = static_cast<float>(EquipmentDataSystem::GetHPUp());
    float outfitHp = role.GetFacadeValue(FacadePropertyType::HPAdd, false);
    // The gear percentage scales only the role's base hp; the other amounts are added unscaled.
    // Base 100 with 0.25, then 10, 5.5, 20 and 30, makes 190.5, and the single cut at the end
    // gives 190.
    hp = static_cast<int>(outfitHp + ((1 + hpPercent) * static_cast<float>(role.hp) + roleHp + hpPoint + gearHp));

    float speedUp = talent(TalentType::Talent_SpeedUP);
    float gearSpeed = gear(Gear::SpeedUp);
    float walk = talent(TalentType::Develop_WalkSpeedAdd);
    // The bonuses are added together before multiplying, so they do not compound: speed 0.5 with
    // 0.25, 0.25 and 0.5 gives 1.0.
    speed = role.speed * (1 + speedUp + gearSpeed + walk);

    headDamagePrecent = talent(TalentType::Talent_HeadShot);
    // Sized by GunNum and zeroed first, so a gun class missing from the table below reads as no
    // bonus. Each class in that table must have a value below GunNum, as it is used as an index.
    damagePrecent.assign(static_cast<size_t>(WeaponType::GunNum), 0.0f);
    const struct {
        WeaponType gun;
        TalentType develop;
        TalentType passive;
    } kGunTalents[] = {
        {WeaponType::AssaultRifle, TalentType::Develop_AssaultRifle, TalentType::Talent_AssaultRifle},
        {WeaponType::SubMachineGun, TalentType::Develop_SubMachineGun, TalentType::Talent_SubMachineGun},
        {WeaponType::MachineGun, TalentType::Develop_MachineGun, TalentType::Talent_MachineGun},
        {WeaponType::ShotGun, TalentType::Develop_ShotGun, TalentType::Talent_ShotGun},
        {WeaponType::Sniper, TalentType::Develop_Sniper, TalentType::Talent_Sniper},
    };
    for (const auto& pair : kGunTalents) {
        damagePrecent[static_cast<size_t>(pair.gun)] = talent(pair.develop) + talent(pair.passive);
    }

    critRate = role.critRate + gear(Gear::Equip_CriteRate) +
               role.GetFacadeValue(FacadePropertyType::CritRateAdd, true) + talent(TalentType::Develop_CritRateAdd);
    critPrecent = role.critDamagePrecent + gear(Gear::Equip_CritePer) + talent(TalentType::Develop_Crit) +
                  role.GetFacadeValue(FacadePropertyType::CriteValue, true);

    // Only the gear's share is cut to a whole number: an outfit's 2.5 and a gear value of 3.75
    // give 5.5. The flag false picks flat outfit bonuses here, and true picks the fractional ones
    // for defensePrecent.
    defense =
        role.GetFacadeValue(FacadePropertyType::DamageDefense, false) + Whole(gear(Gear::Equip_DamageReduceValue));
    defensePrecent = gear(Gear::Equip_DamageReducePP) + role.GetFacadeValue(FacadePropertyType::DamageDefense, true);
    boomDefenseValue = Whole(gear(Gear::Equip_BoomPertectValue));
    boomDefensePrecent = gear(Gear::Equip_BoomPertectPP);

    cureUpSpeedAdd = role.GetFacadeValue(FacadeSpType::RecoverHp, true);
    dropDistance = talent(TalentType::Develop_DropRange);
    dropDNAAddPrecent = talent(TalentType::Develop_DropDNANum);
    dropCoinAdd = role.GetFacadeValue(FacadeSpType::DropCoinAdd, true) +
                  EquipmentDataSystem::GetValue(EquipFunctionType::DropCoin) + talent(TalentType::Develop_DropCoinNum);
    dropHPAddPrecent = talent(TalentType::Develop_DropHPAdd);
    // Both shares are cut before they are added, so 1.5 and 1.5 make 2, not 3.
    dropHPAddValue = static_cast<int>(EquipmentDataSystem::GetValue(EquipFunctionType::DropBlood)) +
                     static_cast<int>(gear(Gear::Equip_CureAdd));
    dropBulletAddPrecent = talent(TalentType::Develop_DropBullet);
    backSkillPrecentAdd = talent(TalentType::Develop_BackRange);
    lastDontDeadTime = talent(TalentType::Develop_UnDead);

    // When the saved id matches no talent, the three skill fields keep their defaults: Null, 0 and
    // 0. Otherwise a 10 second skill with a 0.5 time bonus lasts 15 seconds.
    if (const TalentData* active = TalentSystem::GetData(role.saveData.activeSkillID)) {
        skillType = active->talentType;
        skillTime = active->skillTime * (1 + talent(TalentType::Develop_RoleSkillTimeAdd));
        skillPrecent = talent(active->talentType);
    }
    boomDistanceAdd = talent(TalentType::Develop_BoomRange);
    // The order is normal, elite, boss, the reverse of the enum's numbering, so readers must index
    // by category and not by talent type.
    enemyDamage = {talent(TalentType::Develop_NormalEnemy), talent(TalentType::Develop_ELITE),
                   talent(TalentType::Develop_Boss)};
}

ComputData::ComputData(const WeaponBaseData&) {}

ComputData operator+(const ComputData& left, const ComputData&) {
    return left;
}

}  // namespace mortwake
