/*
 * Manages a role's progress: which outfits it wears, whether it is owned and which skill it takes.
 * Each change is made in saveData and written out at once, so callers need no separate save.
 * Outfit bonuses are not stored; they are summed from the worn ids on each request.
 */
#include "data/role/role_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/role/role_facade_data.h"
#include "data/role/role_facade_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(FacadeType, None, Head, Cloth, Bag);
DESCRIBE_ENUM(FacadePropertyType, None, HPAdd, CritRateAdd, DamageDefense, CriteValue);
DESCRIBE_ENUM(FacadeSpType, None, DropCoinAdd, RecoverHp);
DESCRIBE(RoleSaveData, void, FIELDS(prefab, equipedFacadeIDArr, isUnlock, activeSkillID));
// saveData is left out of this list because it is stored as a record of its own.
DESCRIBE(RoleData, ItemBaseData, FIELDS(prefab, speed, hp, critRate, critDamagePrecent, unlockPriceType, priceNum));

// Empty slots and ids without a table row are skipped, so the result can be shorter than the slot
// array and its positions do not match slots.
std::vector<RoleFacadeData*> RoleData::GetFacadeList() const {
    std::vector<RoleFacadeData*> list;
    for (int id : saveData.equipedFacadeIDArr) {
        if (id == 0) continue;
        if (RoleFacadeData* facade = RoleFacadeSystem::GetData(id)) list.push_back(facade);
    }
    return list;
}

float RoleData::GetFacadeValue(FacadePropertyType type, bool isPrecent) const {
    float sum = 0;
    for (const RoleFacadeData* facade : GetFacadeList()) {
        // Both type and flag must match: fractions 0.25 and 0.5 of one type sum to 0.75, while a
        // flat 20 of that type is left for the other call.
        if (facade->propertyType == type && facade->isPercent == isPrecent) sum += facade->propertyValue;
    }
    return sum;
}

float RoleData::GetFacadeValue(FacadeSpType type, bool isPrecent) const {
    float sum = 0;
    for (const RoleFacadeData* facade : GetFacadeList()) {
        if (facade->spType == type && facade->isSpPercent == isPrecent) sum += facade->spValue;
    }
    return sum;
}

void RoleData::ChangeFacade(int type, int facadeID) {
    if (type < 0) return;
    // A saved array may be shorter than the slot asked for. With one element and type 3 it grows
    // to four, new slots being 0.
    if (static_cast<int>(saveData.equipedFacadeIDArr.size()) <= type) saveData.equipedFacadeIDArr.resize(type + 1, 0);
    saveData.equipedFacadeIDArr[type] = facadeID;
    Save();
}

void RoleData::TakeOffFacade(int type) {
    ChangeFacade(type, 0);
}

void RoleData::UnlockRole() {
    saveData.isUnlock = true;
    Save();
}

void RoleData::EquipMainSkill(int skillID) {
    saveData.activeSkillID = skillID;
    Save();
}

void RoleData::Load() {
    saveData = DataEncryptionManager::LoadData<RoleSaveData>(DataSystemRecorderKey::ROLE_DATA_KEY, itemID);
}

void RoleData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::ROLE_DATA_KEY, itemID, saveData);
}

}  // namespace mortwake
