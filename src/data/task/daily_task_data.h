#pragma once

#include <string>
#include <vector>

#include "data/battle_kinds.h"

namespace mortwake {

enum class DailyTaskType {
    WatchADS = 1,
    KillDaroves = 2,
    SnpierKill = 3,
    FinishStage = 4,
    ShotGunKill = 5,
    HeadShot = 6,
    KillElite = 7,
    FinishSniperStage = 8,
    MachineGunKill = 9,
    ThreeStarFinish = 10,
};
/// Lock: not drawn today; UnfinishLock: drawn, not shown yet; Unfinish: shown and counting.
enum class DailyTaskState { Lock = 0, UnfinishLock = 1, Unfinish = 2, CanGet = 3, Got = 4 };

/// The saved part of a daily task, under "DAILY_MISSION_DATA_NEW_KEY" + its id.
struct DailyTaskSaveData {
    DailyTaskState state = DailyTaskState::Lock;
    int curNum = 0;
    /// Index of the reward chosen at the draw.
    int list = 0;
};

/// One daily task: an event counter with a target, drawn by chapter, paying one reward chosen at the draw.
class DailyTaskData {
public:
    void SetValue(int num);
    void Reset();
    /// The chosen reward's id and count; the first reward's when the index is past the end.
    int GetRewardID() const;
    int GetRewardCount() const;
    void Load();
    void Save() const;

    int id = 0;
    std::string dec;
    DailyTaskType taskType = DailyTaskType::WatchADS;
    WeaponType weaponType = WeaponType::None;
    /// Enemy category filter; -1 = any.
    int enemyType = -1;
    int targetNum = 0;
    /// Chapters in which it can be drawn.
    std::vector<int> limitedID;
    /// Candidate reward texts ("11003_500").
    std::vector<std::string> rewardID;
    std::vector<int> weight;
    int jumpPage = 0;
    DailyTaskSaveData saveData;

private:
    const std::string* ChosenReward() const;
};

}  // namespace mortwake
