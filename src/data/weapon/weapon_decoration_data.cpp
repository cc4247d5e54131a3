/*
 * Keeps a decoration's owned flag and the gun it is fixed to in one record, saved whole under the
 * item id after each change and read back by Load.
 */
#include "data/weapon/weapon_decoration_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponDecorationType, 贴纸, 枪口装饰, 枪侧装饰, 挂件);
DESCRIBE(WeaponDecorationSaveData, void, FIELDS(isUnlock, equipWeaponID));
DESCRIBE(WeaponDecorationData, ItemBaseData, FIELDS(DecorationType));

void WeaponDecorationData::Unlock() {
    saveData.isUnlock = true;
    Save();
}

// The record holds a single gun id, so fixing the decoration to a second gun takes it off the
// first.
void WeaponDecorationData::EquipDecorationData(int WeaponID) {
    saveData.equipWeaponID = WeaponID;
    Save();
}

void WeaponDecorationData::CancelEquipDecoration() {
    saveData.equipWeaponID = 0;
    Save();
}

void WeaponDecorationData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::WEAPON_DECORATION, itemID, saveData);
}

void WeaponDecorationData::Load() {
    saveData =
        DataEncryptionManager::LoadData<WeaponDecorationSaveData>(DataSystemRecorderKey::WEAPON_DECORATION, itemID);
}

}  // namespace mortwake
