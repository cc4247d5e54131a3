/*
 * Holds one refit's rules: its values at the saved level, the gun kinds it fits, and the changes
 * to its saved record. Values are read from the attribute rows bound by WeaponRefitDataSystem, so
 * they are 0 until that load has run. Unlock, Upgrade, Unequip and EquipID write the record at
 * once; only EquipID also refreshes the guns concerned.
 */
#include "data/weapon/weapon_refit_data.h"

#include <algorithm>

#include "app/language_manager.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/enum_info.h"
#include "engine/core/types.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponRefitType, None, Muzzle, Clip, Sight, Butt, Rail, Num);
DESCRIBE(WeaponRefitSaveData, ItemBaseData, FIELDS(equipID, level, isNew));
DESCRIBE(WeaponRefitData, ItemBaseData,
         FIELDS(refitType, limitedWeaponType, attributeIDs, maxLevel, upgradePriceType, upgradePriceNum, fightPower));

namespace {

// An index outside the table gives zero, so a level without an entry has no value, price or fight
// power.
template <typename Number>
Number At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : Number{};
}

}  // namespace

int WeaponRefitData::FightPower() const {
    return At(fightPower, saveData.level);
}

int WeaponRefitData::UpgradeDebrisPrice() const {
    return At(upgradePriceNum, saveData.level);
}

// A leading -1 lifts the limit, whatever follows it in the list.
bool WeaponRefitData::Unlimited() const {
    return limitedWeaponType.empty() || limitedWeaponType.front() == -1;
}

std::string WeaponRefitData::LimitedTxt() const {
    if (Unlimited()) return LanguageManager::Translate("General");
    // A gun kind's member name is the key of its text.
    std::string text;
    // Without a description of the enum, or a name for a kind, the number itself is shown.
    const EnumInfo* names = Types::FindEnum(typeid(WeaponType));
    for (int type : limitedWeaponType) {
        const std::string* member = names ? names->NameOf(type) : nullptr;
        if (!text.empty()) text += ", ";
        text += member ? LanguageManager::Translate(*member) : std::to_string(type);
    }
    return text;
}

float WeaponRefitData::GetAttribute(WeaponPropertyType type) const {
    float sum = 0;
    for (const WeaponSingleAttribute* row : singleAttributes) {
        if (row->propertyType == type) sum += At(row->values, saveData.level);
    }
    return sum;
}

// Fractions are scaled before they are added: a uiValues entry of 0.15 marked isPrecent counts as
// 15.
float WeaponRefitData::GetUIAttribute(WeaponPropertyType type) const {
    float sum = 0;
    for (const WeaponSingleAttribute* row : singleAttributes) {
        if (row->propertyType != type) continue;
        float value = At(row->uiValues, saveData.level);
        sum += row->isPrecent ? value * 100 : value;
    }
    return sum;
}

bool WeaponRefitData::CheckWeaponType(WeaponType type) const {
    if (Unlimited()) return true;
    return std::find(limitedWeaponType.begin(), limitedWeaponType.end(), static_cast<int>(type)) !=
           limitedWeaponType.end();
}

// An owned refit returns early, so a second unlock neither resets its level nor marks it new
// again.
void WeaponRefitData::Unlock() {
    if (saveData.level != 0) return;
    saveData.level = 1;
    saveData.isNew = true;
    Save();
}

// Neither charges the price nor compares with maxLevel.
void WeaponRefitData::Upgrade() {
    saveData.level += 1;
    Save();
}

void WeaponRefitData::Unequip() {
    saveData.equipID = 0;
    Save();
}

void WeaponRefitData::EquipID(int weaponID) {
    int old = saveData.equipID;
    // Clears the slot first, so that one refit of this type is on the gun. With weaponID 0 this
    // finds a refit fitted nowhere, and taking that off leaves it as it was.
    WeaponRefitData* other = WeaponRefitDataSystem::GetData(weaponID, refitType);
    if (other && other != this) other->Unequip();
    saveData.equipID = weaponID;
    // The new equipID is already set here, so a refresh that looks up fitted refits sees the
    // change on both the old gun and the new one.
    if (old != 0) {
        if (WeaponBaseData* gun = WeaponDataSystem::GetData(old)) gun->RefreshEquipRefit();
    }
    if (WeaponBaseData* gun = WeaponDataSystem::GetData(weaponID)) gun->RefreshEquipRefit();
    Save();
}

// The count is ignored: a reward of three unlocks the refit once.
void WeaponRefitData::GetReward(int) {
    Unlock();
}

void WeaponRefitData::Load() {
    saveData = DataEncryptionManager::LoadData<WeaponRefitSaveData>(DataSystemRecorderKey::WEAPON_REFIT, itemID);
}

void WeaponRefitData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::WEAPON_REFIT, itemID, saveData);
}

}  // namespace mortwake
