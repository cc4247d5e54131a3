/*
 * Answers what a talent is worth at its saved level, whether it can be raised and how its value is
 * shown. The level is an index into tanlentValue, so level 0 already has a value and the last
 * element belongs to the top level. Raising a talent updates the level, reports it to the
 * achievements and then saves.
 */
#include "data/role/talent_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/role/talent_system.h"
#include "data/task/achievement_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {

DESCRIBE_ENUM(SkillType, ActiveSkill, PassiveSkill, DevelopSkills);
DESCRIBE_ENUM(TalentType, Null, Develop_WalkSpeedAdd, Develop_DropCoinNum, Develop_DropDNANum, Develop_DropRange,
              Develop_RoleSkillTimeAdd, Develop_RoleHPAdd, Develop_CritRateAdd, Develop_DropHPAdd,
              Develop_EnergyRecovery, Develop_UnDead, Develop_BackRange, Develop_BoomRange, Develop_DropBullet,
              Develop_UnDeadSpeedTime, Develop_ReduceCD, Develop_UnDeadHpRecover, Develop_AssaultRifle,
              Develop_SubMachineGun, Develop_MachineGun, Develop_ShotGun, Develop_Sniper, Develop_Crit,
              Develop_DefenseNormal, Develop_Boss, Develop_ELITE, Develop_NormalEnemy, Talent_AssaultRifle,
              Talent_SubMachineGun, Talent_MachineGun, Talent_ShotGun, Talent_Sniper, Talent_HeadShot, Talent_SpeedUP,
              Talent_HPPoint, Acitve_UnlimitedBullet, Acitve_SpeedUp, Acitve_SearchBullet, Acitve_CrazyShoot);
DESCRIBE(TalentSaveData, void, FIELDS(level));
DESCRIBE(TalentData, void,
         FIELDS(itemID, name, describe, icon, roleID, skillType, talentType, isPercent, tanlentValue, preSkillID,
                preSkillLv, row, list, skillTime, unlockPrice));
DESCRIBE(TalentCountData, void, FIELDS(LevelID, ProduceCost));

bool TalentData::CheckLock() const {
    // A previous id of 0 marks a talent with no prerequisite, so this test precedes the rule for
    // active skills.
    if (preSkillID == 0) return false;
    if (skillType == SkillType::ActiveSkill) return true;
    const TalentData* previous = TalentSystem::GetData(preSkillID);
    // With preSkillLv 3, a previous level of 2 locks and 3 unlocks. A previous id without a row
    // does not lock.
    return previous && previous->saveData.level < preSkillLv;
}

float TalentData::CurValue() const {
    int level = saveData.level;
    // A level outside the table gives 0 instead of reading past the end.
    return level >= 0 && level < static_cast<int>(tanlentValue.size()) ? tanlentValue[level] : 0.0f;
}

float TalentData::MaxValue() const {
    return tanlentValue.empty() ? 0.0f : tanlentValue.back();
}

std::string TalentData::ValueText(float value) const {
    // The flag is an int and any nonzero value means a fraction: 0.25 is shown as 25 with the
    // sign, a flat 20 as it is.
    return isPercent != 0 ? text::FloatText(value * 100) + "%" : text::FloatText(value);
}

std::string TalentData::CurValueString() const {
    return ValueText(CurValue());
}

std::string TalentData::MaxValueString() const {
    return ValueText(MaxValue());
}

bool TalentData::CheckIsMax() const {
    // Six values give levels 0 to 5, so 5 is the top. The cast to int comes before the subtraction
    // so that an empty table yields -1 and counts as full; unsigned arithmetic would wrap to a
    // huge number.
    return saveData.level >= static_cast<int>(tanlentValue.size()) - 1;
}

void TalentData::UpdateTalent() {
    // There is no upper bound here, so call it only while CheckIsMax is false; beyond the top
    // CurValue returns 0.
    saveData.level += 1;
    AchievementDataSystem::SetValue(AchievementType::UpgradeTalent, 1, WeaponType::None, -1);
    Save();
}

void TalentData::Load() {
    saveData = DataEncryptionManager::LoadData<TalentSaveData>(DataSystemRecorderKey::ROLE_DATA_TALENT_KEY, itemID);
}

void TalentData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::ROLE_DATA_TALENT_KEY, itemID, saveData);
}

}  // namespace mortwake
