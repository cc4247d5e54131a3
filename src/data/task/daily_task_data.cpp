/*
 * Counts one daily task's progress and reads out the reward picked for it. DailyTaskDataSystem
 * draws the tasks and sets saveData.list; the getters here turn that index into a reward text and
 * parse it. SetValue and Reset save their changes at once.
 */
#include "data/task/daily_task_data.h"

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(DailyTaskType, WatchADS, KillDaroves, SnpierKill, FinishStage, ShotGunKill, HeadShot, KillElite,
              FinishSniperStage, MachineGunKill, ThreeStarFinish);
DESCRIBE_ENUM(DailyTaskState, Lock, UnfinishLock, Unfinish, CanGet, Got);
DESCRIBE(DailyTaskSaveData, void, FIELDS(state, curNum, list));
DESCRIBE(DailyTaskData, void,
         FIELDS(id, dec, taskType, weaponType, enemyType, targetNum, limitedID, rewardID, weight, jumpPage));

// Does not look at the state, so call it only for Unfinish tasks, as DailyTaskDataSystem::SetValue
// does; a Got task past its target would turn back to CanGet.
void DailyTaskData::SetValue(int num) {
    saveData.curNum += num;
    if (saveData.curNum >= targetNum) saveData.state = DailyTaskState::CanGet;
    Save();
}

// Leaves list as it was; SetTodayReward picks a new index after the draw.
void DailyTaskData::Reset() {
    saveData.state = DailyTaskState::Lock;
    saveData.curNum = 0;
    Save();
}

const std::string* DailyTaskData::ChosenReward() const {
    if (rewardID.empty()) return nullptr;
    if (saveData.list >= 0 && saveData.list < static_cast<int>(rewardID.size())) return &rewardID[saveData.list];
    return &rewardID.front();
}

int DailyTaskData::GetRewardID() const {
    const std::string* text = ChosenReward();
    if (!text) return 0;
    // The text joins id and count, as in 11003_500, so the parse yields both and one is dropped.
    std::vector<int> ids, counts;
    DataChange::DataStringToInt(std::span(text, 1), ids, counts);
    return ids[0];
}

int DailyTaskData::GetRewardCount() const {
    const std::string* text = ChosenReward();
    if (!text) return 0;
    std::vector<int> ids, counts;
    DataChange::DataStringToInt(std::span(text, 1), ids, counts);
    return counts[0];
}

void DailyTaskData::Load() {
    saveData = DataEncryptionManager::LoadData<DailyTaskSaveData>(PlayerRecorderKey::DAILY_MISSION_DATA_KEY, id);
}

void DailyTaskData::Save() const {
    DataEncryptionManager::SaveData(PlayerRecorderKey::DAILY_MISSION_DATA_KEY, id, saveData);
}

}  // namespace mortwake
