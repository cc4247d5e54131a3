/*
 * Sells one store row for PVP coins and keeps its state in a save entry of its own, keyed by the
 * row's id.
 */
#include "data/pvp/pvp_store_data.h"

#include "data/data_encryption_manager.h"
#include "data/items/consume_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(PVPStoreState, Lock, Active, Bought);
DESCRIBE(PVPStoreSaveData, void, FIELDS(state));
DESCRIBE(PVPStoreData, void, FIELDS(id, itemID, itemCount, priceNum));

void PVPStoreData::Buy(std::function<void(bool)> callback) {
    // The closure holds a raw pointer to this row, so the row must stay alive until the payment
    // answers. A failed payment leaves the state alone and only passes false on.
    auto paid = [this, callback = std::move(callback)](bool success) {
        if (success) {
            saveData.state = PVPStoreState::Bought;
            Save();
        }
        if (callback) callback(success);
    };
    ConsumeDataSystem::ReduceData(ConsumeType::PVPCoin, priceNum, id, Action<bool>::Static(std::move(paid)));
}

void PVPStoreData::Load() {
    saveData = DataEncryptionManager::LoadData<PVPStoreSaveData>(DataSystemRecorderKey::PVPSTORE_DATA_KEY, id);
}

void PVPStoreData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::PVPSTORE_DATA_KEY, id, saveData);
}

}  // namespace mortwake
