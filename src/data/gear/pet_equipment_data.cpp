/*
 * Handles one piece of pet equipment: its chapter lock, its values by level, and its saved level
 * and new mark. Which pet carries it is not stored here but in the pet's weapon field, so equip
 * and CheckIsequip go through PetDataSystem. Unlock and Upgrade save at once, and Load reads the
 * same two keys back.
 */
#include "data/gear/pet_equipment_data.h"

#include <algorithm>

#include "data/data_encryption_manager.h"
#include "data/gear/pet_data.h"
#include "data/gear/pet_data_system.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE_ENUM(PetEquipmentType, Caisson, FirstAidKit, FlameThrower, Defibrillator, LiquidNitrogen, Bomb, VoiceBox);
DESCRIBE_ENUM(PetEquipmentAttribute, Time, Width, Value);
DESCRIBE(PetEquipmentData, ItemBaseData,
         FIELDS(type, skillDescribe, activeTime, activeWidth, activeValue, makeDebirsID, makeDebirsNum, upPriceType,
                upPriceNum, limitedChapter, isnew, level));

// With a limit of 3, a player who has passed chapter 2 is still held back and one who has passed
// chapter 3 is not.
bool PetEquipmentData::CheckIsLimited() const {
    return StageDataSystem::GetPassChapter() < limitedChapter;
}

bool PetEquipmentData::CheckIsequip(int petId) const {
    const PetData* pet = PetDataSystem::GetData(petId);
    return pet && pet->weapon == itemID;
}

// Replaces whatever the pet carried, and the pet saves the change itself. An unknown pet id
// changes nothing.
void PetEquipmentData::equip(int petId) {
    if (PetData* pet = PetDataSystem::GetData(petId)) pet->equipWeapon(itemID);
}

float PetEquipmentData::GetAttribute(PetEquipmentAttribute attr, bool isNext, bool isMax) const {
    const std::vector<float>* values = nullptr;
    switch (attr) {
        case PetEquipmentAttribute::Time: values = &activeTime; break;
        case PetEquipmentAttribute::Width: values = &activeWidth; break;
        case PetEquipmentAttribute::Value: values = &activeValue; break;
    }
    // The top level comes from the upgrade prices, not from the value list. With four prices the
    // top is 3, so at level 3 the next value is again index 3. A value list shorter than that
    // falls to the bounds check below and gives 0.
    const int top = static_cast<int>(upPriceNum.size()) - 1;
    const int at = isMax ? top : (isNext ? std::min(level + 1, top) : level);
    if (!values || at < 0 || at >= static_cast<int>(values->size())) return 0;
    return (*values)[at];
}

void PetEquipmentData::Unlock() {
    // A second unlock must not put an upgraded piece back to level 1 or raise the new mark again.
    if (level != 0) return;
    level = 1;
    isnew = true;
    Save();
}

// Neither the top level nor the payment is checked here, so the caller settles both before
// calling.
void PetEquipmentData::Upgrade() {
    level += 1;
    Save();
}

void PetEquipmentData::Save() const {
    DataEncryptionManager::SetInt(DataEncryptionManager::RowKey(kLevelKey, itemID), level);
    DataEncryptionManager::SetInt(DataEncryptionManager::RowKey(kNewKey, itemID), isnew ? 1 : 0);
}

void PetEquipmentData::Load() {
    // The values from the table row are passed as defaults, so this must follow the parsing of the
    // row.
    level = DataEncryptionManager::GetInt(DataEncryptionManager::RowKey(kLevelKey, itemID), level);
    isnew = DataEncryptionManager::GetInt(DataEncryptionManager::RowKey(kNewKey, itemID), isnew ? 1 : 0) != 0;
}

}  // namespace mortwake
