/*
 * Saves, restores and resets the state of one exchange row, and charges its price. The record is
 * stored under sequenceID, so reordering the table would attach saved states to other goods.
 */
#include "data/store/random_store_data.h"

#include "data/data_encryption_manager.h"
#include "data/items/consume_data_system.h"
#include "data/recorder_keys.h"

namespace mortwake {

DESCRIBE_ENUM(RandomStoreState, LOCK, UNLOCK, BOUGHT);
DESCRIBE(RandomStoreSaveData, void, FIELDS(exchanCount, randomStoreState));
// saveData is not among the table fields, because Load reads it from the player's record.
DESCRIBE(RandomStoreData, void,
         FIELDS(sequenceID, itemID, storeID, itemNum, quality, consumeType, consumeNum, weight, exchangeCount,
                limitedChapter));

void RandomStoreData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::EXCHANGE_COUNT_KEY, sequenceID, saveData);
}

void RandomStoreData::Load() {
    saveData =
        DataEncryptionManager::LoadData<RandomStoreSaveData>(DataSystemRecorderKey::EXCHANGE_COUNT_KEY, sequenceID);
}

// exchangeCount is the full number from the table, exchanCount what is still to go.
void RandomStoreData::ResetRandomDatas() {
    saveData.exchanCount = exchangeCount;
    saveData.randomStoreState = RandomStoreState::LOCK;
    Save();
}

// Charges without touching saveData. Row 3 is passed on as spending number 7003.
void RandomStoreData::BUY(Action<bool> cb) const {
    ConsumeDataSystem::ReduceData(consumeType, consumeNum, sequenceID + kSpendBase, std::move(cb));
}

}  // namespace mortwake
