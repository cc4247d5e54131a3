#include "data/store/random_store_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"

namespace mortwake {

DESCRIBE_ENUM(RandomStoreState, LOCK, UNLOCK, BOUGHT);
DESCRIBE(RandomStoreSaveData, void, FIELDS(exchangeCount, randomStoreState));
DESCRIBE(RandomStoreData, void,
         FIELDS(sequenceID, storeID, limitedChapter, weight, exchangeCount, itemID, itemCount, priceType, priceNum));

void RandomStoreData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::EXCHANGE_COUNT_KEY, sequenceID, saveData);
}

void RandomStoreData::Load() {
    saveData =
        DataEncryptionManager::LoadData<RandomStoreSaveData>(DataSystemRecorderKey::EXCHANGE_COUNT_KEY, sequenceID);
}

void RandomStoreData::ResetRandomDatas() {
    saveData.exchangeCount = exchangeCount;
    saveData.randomStoreState = RandomStoreState::LOCK;
    Save();
}

}  // namespace mortwake
