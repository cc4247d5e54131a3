#pragma once

#include <memory>
#include <vector>

#include "data/task/achievement_data.h"

namespace mortwake {

/// The achievement table "AchievementData" with every saved record; counts the events reported to it.
class AchievementDataSystem {
public:
    /// Reads the table and every record; also run by the first use.
    static void Init();
    static const std::vector<std::shared_ptr<AchievementData>>& GetList();
    static AchievementData* GetData(int id);
    /// True when one achievement waits to be collected.
    static bool CheckReward();
    /// Counts an event of gun type `gunType` and enemy category `enemytype`, -1 for events without them.
    static void SetValue(AchievementType type, int value, WeaponType gunType, int enemytype);
    static void Unload();

private:
    static void Ensure();
    static inline bool loaded_ = false;
    static inline std::vector<std::shared_ptr<AchievementData>> achievements_;
};

}  // namespace mortwake
