#pragma once

#include <memory>
#include <vector>

#include "data/task/daily_task_data.h"

namespace mortwake {

/// The daily task table "DailyTaskData": the day's draw of up to ten tasks of the player's chapter, three shown at
/// a time, and the counting of the events reported to it.
class DailyTaskDataSystem {
public:
    static constexpr int TodayTaskNum = 10;
    static constexpr int ShowTaskNum = 3;

    /// Start-up: reads the table and records, rebuilds today's list, and draws only when it is empty.
    static void Init();
    /// The new day's draw.
    static void SetDayRefresh();
    static void SetValue(DailyTaskType taskType, int num, WeaponType weaponType, int enemyType);
    static void SetShowTask();
    static std::vector<DailyTaskData*> GetTDailyTasks(int Tlevel);
    static DailyTaskData* GetData(int id);
    static const std::vector<std::shared_ptr<DailyTaskData>>& DailyTaskDatas();
    static const std::vector<DailyTaskData*>& TodayTask() { return todayTask_; }
    static void Load();
    static void Save();
    static void Reset();
    static void GetRandomTask();
    static void SetTodayTask();
    static void SetTodayReward();
    static void SetOneRandomReward(DailyTaskData& task);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<DailyTaskData>> dailyTaskDatas_;
    static inline std::vector<DailyTaskData*> todayTask_;
};

}  // namespace mortwake
