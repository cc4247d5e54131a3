/*
 * Reads a pet's values for a given level and ties the pet to the player and to its equipment. The
 * pet holds only the id of what it carries, and GetWeapon resolves it through PetEquipmentSystem
 * on each call. That id is also the only field Save and Load handle, one integer per pet, while
 * the other values stay as the table gave them or as changed in memory.
 */
#include "data/gear/pet_data.h"

#include <algorithm>

#include "data/data_encryption_manager.h"
#include "data/gear/pet_equipment_system.h"
#include "data/player/player_data_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(PetProperty, Hp, RevoverHp, Attack, AttackSpeed, WalkSpeed, ReliveTime);
DESCRIBE(PetData, ItemBaseData,
         FIELDS(hp, recoverHPSpeed, attack, attackSpeed, walkSpeed, reliveTime, price, unlockPriceType, unlockPrice,
                weapon, level));

namespace {

// Converts integer and float lists to one return type, and gives 0 for an index outside the list.
template <typename Number>
float At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? static_cast<float>(values[index]) : 0.0f;
}

}  // namespace

// The price list sets the top level, and isMax wins over isNext. With five prices the top is 4, so
// a pet at level 3 and one at level 4 both read index 4 as their next value. With no prices the
// top is -1, which At turns into 0.
float PetData::GetProprety(PetProperty type, bool isNext, bool isMax) const {
    int top = static_cast<int>(price.size()) - 1;
    int at = isMax ? top : (isNext ? std::min(level + 1, top) : level);
    switch (type) {
        case PetProperty::Hp: return At(hp, at);
        case PetProperty::RevoverHp: return At(recoverHPSpeed, at);
        case PetProperty::Attack: return At(attack, at);
        case PetProperty::AttackSpeed: return At(attackSpeed, at);
        case PetProperty::WalkSpeed: return At(walkSpeed, at);
        case PetProperty::ReliveTime: return At(reliveTime, at);
    }
    return -1;
}

bool PetData::CheckIsequip() const {
    return PlayerDataSystem::Player().petID == itemID;
}

PetEquipmentData* PetData::GetWeapon() const {
    return PetEquipmentSystem::GetData(weapon);
}

void PetData::Unlock() {
    // A level above 0 stays as it is, so a repeated grant does not reset an upgraded pet.
    if (level == 0) level = 1;
}

void PetData::GetReward(int) {
    Unlock();
}

void PetData::equipWeapon(int id) {
    weapon = id;
    Save();
}

void PetData::Save() const {
    DataEncryptionManager::SetInt(DataEncryptionManager::RowKey(kWeaponKey, itemID), weapon);
}

void PetData::Load() {
    // The current field serves as the default, so the table row must be filled in before this
    // runs.
    weapon = DataEncryptionManager::GetInt(DataEncryptionManager::RowKey(kWeaponKey, itemID), weapon);
}

}  // namespace mortwake
