#pragma once

#include <memory>
#include <vector>

#include "data/task/daily_award_data.h"

namespace mortwake {

/// The sign-in table "DailyAwardData": the current week and the daily step, loaded on first use. Week 1 comes
/// first; after each completed week a random other week follows.
class DailyAwardSystem {
public:
    /// The daily step: the week's first award not yet collected becomes collectable.
    static void SetCanGet();
    static void SetWeek(int week);
    static int GetWeekRandom();
    static void LoadThisWeek();
    static const std::vector<DailyAwardData*>& GetWeek();
    static bool CheckCanGet();
    static DailyAwardData* GetTodayAward();
    static void GetAward(DailyAwardData& data);
    static DailyAwardData* GetDailyReward();
    static const std::vector<std::shared_ptr<DailyAwardData>>& DailyAwards();
    static void Load();
    static void Save();
    static void Init();
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<DailyAwardData>> dailyAwards_;
    static inline std::vector<DailyAwardData*> thisWeek_;
};

}  // namespace mortwake
