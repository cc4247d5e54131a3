/*
 * Keeps one achievement's counter and moves it up its stages. SetValue adds to curnum and turns
 * Unfinish into CanGet, while GetReward moves list to the next stage or ends in Recieved; both
 * save at once. The count is not reset between stages, so targetNum holds running totals.
 */
#include "data/task/achievement_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(AchievementType, PassMainStage, KillDaroves, HeadShot, GetCoins, GetDNA, UpgradeTalent, UpgradeWeaponPart,
              RiseStar, GetWeapon, LimitedWeaponKill);
DESCRIBE_ENUM(AchieveState, Unfinish, CanGet, Recieved);
DESCRIBE(AchievementSaveData, void, FIELDS(curnum, list, state));
DESCRIBE(AchievementData, void,
         FIELDS(id, name, describe, icon, achievementType, targetNum, limitedWeapon, enemyType, rewardID, rewardNum,
                jumpPage));

namespace {

// Gives 0 outside the list, so a stage without an entry has target 0 and reward 0.
int At(const std::vector<int>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
}

}  // namespace

// An ordinary method, not a constructor; it changes memory only, so the caller saves.
void AchievementSaveData::AchievementData() {
    curnum = 0;
    list = 0;
    state = AchieveState::Unfinish;
}

void AchievementData::SetValue(int num) {
    if (saveData.state != AchieveState::Unfinish) return;
    saveData.curnum += num;
    if (CheckValueFull()) saveData.state = AchieveState::CanGet;
    Save();
}

bool AchievementData::CheckValueFull() const {
    return saveData.curnum >= At(targetNum, saveData.list);
}

int AchievementData::GetCurRewardID() const {
    return At(rewardID, saveData.list);
}

int AchievementData::GetCurRewardCount() const {
    return At(rewardNum, saveData.list);
}

// Grants nothing itself, and the reward getters follow list, so read them before this call. With
// targets 10 and 50 and curnum 60, collecting stage 0 leaves stage 1 at CanGet at once; collecting
// that gives Recieved.
void AchievementData::GetReward() {
    if (saveData.list < static_cast<int>(targetNum.size()) - 1) {
        saveData.list += 1;
        saveData.state = CheckValueFull() ? AchieveState::CanGet : AchieveState::Unfinish;
    } else {
        saveData.state = AchieveState::Recieved;
    }
    Save();
}

void AchievementData::Load() {
    saveData = DataEncryptionManager::LoadData<AchievementSaveData>(DataSystemRecorderKey::ACHIEVEMENT_DATA_KEY, id);
}

void AchievementData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::ACHIEVEMENT_DATA_KEY, id, saveData);
}

}  // namespace mortwake
