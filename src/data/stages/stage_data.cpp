/*
 * Ties a stage's table row to its saved progress and picks the drop group for a battle's loot.
 * Progress is stored under the row's id, so the id has to be filled from the table before Load or
 * Save runs. The state changes write themselves to storage at once, and the clear state in turn
 * decides which drop list applies.
 */
#include "data/stages/stage_data.h"

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "data/stages/stage_prop_group_system.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(StageType, Main, Special);
DESCRIBE_ENUM(StagePlayType, Normal, Boss, Sniper, Gatling, LimitedGun, Random, UNLIMITED_HUNTING, Reward,
              InfinitiSniper, BossChallenge, Num);
DESCRIBE_ENUM(StageState, Lock, Unclear, Clear);
DESCRIBE(StageSaveData, void, FIELDS(targetIDIsPass, clearState));
DESCRIBE(StageData, void,
         FIELDS(id, name, describe, levelID, scenesStr, stageImg, Tlevel, chapterID, stageID, stageType, stagePlayType,
                limiteGunType, targetID, targetPrecent, targetRewardNum, rewardType, rewardNum, repeatRewardType,
                repeatRewardNum, showRewardID, showRewardCount, repeatShowRewardID, repeatShowRewardCount,
                needFightPower, consumeEnergy, enemyLevel, normalDropList, specailDropList));

void StageData::Load() {
    saveData = DataEncryptionManager::LoadData<StageSaveData>(DataSystemRecorderKey::STAGE_DATA_KEY, id);
    // A damaged or old record may hold fewer slots; the settlement writes slot i of target i.
    if (saveData.targetIDIsPass.size() < 3) saveData.targetIDIsPass.resize(3, 0);
}

void StageData::Save() const {
    DataEncryptionManager::SaveData(DataSystemRecorderKey::STAGE_DATA_KEY, id, saveData);
}

// Also reopens a stage that was already cleared, which the daily reset relies on. The target marks
// stay as they are.
void StageData::UnlockThis() {
    saveData.clearState = StageState::Unclear;
    Save();
}

void StageData::Pass() {
    saveData.clearState = StageState::Clear;
    Save();
}

void StageData::GetStageDropData(int type, std::vector<int>& ids, std::vector<int>& counts, int groupId) const {
    ids.clear();
    counts.clear();
    // A group id other than 0 goes straight to the draw and bypasses both the clear state and the
    // row's lists.
    if (groupId == 0) {
        // Depends on the state at the time of the call: once Pass has marked a story stage Clear,
        // the same call reads the normal list. First-clear drops must be drawn before that.
        const bool firstClear = IsStory() && saveData.clearState == StageState::Unclear;
        const std::vector<int>& list = firstClear ? specailDropList : normalDropList;
        // An index outside the list or an entry of 0 means no drop, and both output lists stay
        // empty.
        if (type < 0 || type >= static_cast<int>(list.size()) || list[type] == 0) return;
        groupId = list[type];
    }
    StagePropGroupSystem::GetDropRandomID(groupId, ids, counts);
}

}  // namespace mortwake
