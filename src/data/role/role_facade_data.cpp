/*
 * Handles one outfit's ownership and wearing. Ownership is saved with the outfit, but wearing is
 * recorded only in the role's slot array, so equipping and taking off go through the role, which
 * saves itself. A roleID without a role makes those calls do nothing.
 */
#include "data/role/role_facade_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/role/role_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(RoleFacadeSaveData, void, FIELDS(isNew, isUnlock));
DESCRIBE(RoleFacadeData, ItemBaseData,
         FIELDS(roleID, facadeType, priceType, priceNum, propertyType, isPercent, propertyValue, spType, isSpPercent,
                spValue, prefabList, placeHolder, isDefault));

bool RoleFacadeData::CheckIsEquiped() const {
    const RoleData* role = RoleSystem::GetData(roleID);
    if (!role) return false;
    size_t slot = static_cast<size_t>(facadeType);
    const auto& worn = role->saveData.equipedFacadeIDArr;
    // The bounds test comes first, so a slot beyond a short saved array counts as not worn.
    return slot < worn.size() && worn[slot] == itemID;
}

void RoleFacadeData::Equip() {
    if (RoleData* role = RoleSystem::GetData(roleID)) role->ChangeFacade(static_cast<int>(facadeType), itemID);
}

void RoleFacadeData::TakeOff() {
    if (RoleData* role = RoleSystem::GetData(roleID)) role->ChangeFacade(static_cast<int>(facadeType), 0);
}

void RoleFacadeData::UnlockSkin() {
    saveData.isUnlock = true;
    saveData.isNew = true;
    Save();
}

bool RoleFacadeData::IsConflict(int mask) const {
    for (int places : placeHolder) {
        // One shared bit is enough: a part covering 3 meets mask 6 in bit 2, while a part covering
        // 1 does not. An outfit without parts never conflicts.
        if ((places & mask) != 0) return true;
    }
    return false;
}

void RoleFacadeData::Load() {
    saveData = DataEncryptionManager::LoadData<RoleFacadeSaveData>(DataSystemRecorderKey::ROLE_DATA_FACADE_KEY, itemID);
}

void RoleFacadeData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::ROLE_DATA_FACADE_KEY, itemID, saveData);
}

}  // namespace mortwake
