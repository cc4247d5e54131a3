/*
 * Keeps the shard count of one debris item, saving it under the item's id after each change.
 */
#include "data/items/debris_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"

namespace mortwake {

DESCRIBE_ENUM(DebrisType, WeaponLock, WeaponStar);
DESCRIBE(DebrisSaveData, void, FIELDS(totalNum));
DESCRIBE(DebrisData, ItemBaseData, FIELDS(itemDebrisType, targetID));

void DebrisData::AddNum(int num) {
    // The stored count replaces the one in memory first, so a change made to saveData without a
    // Save is lost here.
    Load();
    saveData.totalNum += num;
    Save();
}

bool DebrisData::ReduceNum(int num) {
    // With 5 shards held, a request for 6 takes none and writes nothing.
    if (saveData.totalNum < num) return false;
    saveData.totalNum -= num;
    Save();
    return true;
}

void DebrisData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::DEBRIS_ITEM, itemID, saveData);
}

void DebrisData::Load() {
    saveData = DataEncryptionManager::LoadData<DebrisSaveData>(DataSystemRecorderKey::DEBRIS_ITEM, itemID);
}

}  // namespace mortwake
