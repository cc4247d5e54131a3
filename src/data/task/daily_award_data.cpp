/*
 * Loads and saves one sign-in award's state as a record of its own, apart from the table fields
 * described here. The record is found by id, so id must be filled in before Load.
 */
#include "data/task/daily_award_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(DailyAwardState, Lock, Active, CanGet, Got);
DESCRIBE(DailyAwardSaveData, void, FIELDS(state));
DESCRIBE(DailyAwardData, void, FIELDS(id, icon, awardImg, describe, awardID, awardCount, week, day));

void DailyAwardData::Load() {
    saveData = DataEncryptionManager::LoadData<DailyAwardSaveData>(PlayerRecorderKey::DAILY_REWARD_DATA, id);
}

void DailyAwardData::Save() const {
    DataEncryptionManager::SaveData(PlayerRecorderKey::DAILY_REWARD_DATA, id, saveData);
}

}  // namespace mortwake
