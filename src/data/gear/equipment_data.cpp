/*
 * Keeps the saved state of one piece of equipment and moves it from Lock to Normal, then to
 * Upgrading and back with one more level. Each change is saved at once under the item's id, and
 * Load reads it back.
 */
#include "data/gear/equipment_data.h"

#include "data/data_encryption_manager.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(EquipmentType, GLOVE, VEST, GAITER, SHOES);
DESCRIBE_ENUM(EquipmentDataState, Lock, Upgrading, Normal);
DESCRIBE_ENUM(EquipPropertyType, None, Equip_HPAddpercent, Equip_BoomPertectPP, Equip_BoomPertectValue, Equip_CriteRate,
              Equip_CritePer, Equip_DamageReducePP, Equip_DamageReduceValue, Equip_DropDistance, Equip_CureAdd, SpeedUp,
              TypeNUM);
DESCRIBE_ENUM(EquipFunctionType, None, DropBlood, DropCoin);
DESCRIBE(EquipmentSaveData, void, FIELDS(isNew, level, state, produceTime));
DESCRIBE(EquipmentData, ItemBaseData,
         FIELDS(star, type, hpAddPoint, propertyType, propertyValue, isPrecent, functionType, functionValue,
                spIsPrecent, upPriceType, upPriceNum, upDebrisID, upDebreisCount, upgradeTime));

// Works once: any level above 0 or any state but Lock returns early, so a repeated reward neither
// resets the level nor marks the item new again.
void EquipmentData::UnlockEquipment() {
    if (saveData.level != 0 || saveData.state != EquipmentDataState::Lock) return;
    saveData.state = EquipmentDataState::Normal;
    saveData.level = 1;
    saveData.isNew = true;
    Save();
}

void EquipmentData::GetReward(int) {
    UnlockEquipment();
}

bool EquipmentData::CheckIsEquip() const {
    // The type's number is the slot in the player's array; a slot beyond its end counts as not
    // worn.
    auto worn = PlayerDataSystem::Player().equipmentArr;
    size_t slot = static_cast<size_t>(type);
    return slot < worn.size() && worn[slot] == itemID;
}

void EquipmentData::Upgrade() {
    // The start time is saved with the state, so a running upgrade can still be timed after a
    // restart.
    saveData.produceTime = Clock::Now().ToText();
    saveData.state = EquipmentDataState::Upgrading;
    Save();
}

// Does not look at produceTime or upgradeTime; the caller decides when the upgrade is done.
void EquipmentData::UpgradeSuccess() {
    saveData.state = EquipmentDataState::Normal;
    saveData.level += 1;
    Save();
}

void EquipmentData::Load() {
    saveData = DataEncryptionManager::LoadData<EquipmentSaveData>(DataSystemRecorderKey::EQUIPMENT_KEY, itemID);
}

void EquipmentData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::EQUIPMENT_KEY, itemID, saveData);
}

}  // namespace mortwake
