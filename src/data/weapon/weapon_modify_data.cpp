/*
 * Reads a card's values by using its level as an index into the table's arrays, and saves the
 * level after each upgrade.
 */
#include "data/weapon/weapon_modify_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponModifyType, Damage, ShootSpeed, BulletClips, Distance, Reload, Zoom);
DESCRIBE(WeaponModifySaveData, void, FIELDS(level));
DESCRIBE(WeaponModifyData, void,
         FIELDS(id, img, modifyType, modifyValue, uiShowValue, isPrecent, upPriceType, upPriceNum, limitedStar,
                fightPower));

namespace {

// An index outside the array gives 0 instead of a bad read: for {0, 5, 8}, index 1 gives 5 and
// index 3 gives 0.
template <typename Number>
Number At(const std::vector<Number>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : Number{};
}

}  // namespace

float WeaponModifyData::GetAttribute(int level) const {
    return At(modifyValue, level == -1 ? saveData.level : level);
}

float WeaponModifyData::GetUIAttribute(int level) const {
    return At(uiShowValue, level == -1 ? saveData.level : level);
}

int WeaponModifyData::GetFightPower(int level) const {
    return At(fightPower, level == -1 ? saveData.level : level);
}

// From level 0 this is also the unlock, since CheckIsUnlock tests for a level above 0. Neither the
// maximum nor the price is checked here.
void WeaponModifyData::Upgrade() {
    saveData.level += 1;
    Save();
}

void WeaponModifyData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::WEAPON_MODIFY, id, saveData);
}

void WeaponModifyData::Load() {
    saveData = DataEncryptionManager::LoadData<WeaponModifySaveData>(DataSystemRecorderKey::WEAPON_MODIFY, id);
}

}  // namespace mortwake
