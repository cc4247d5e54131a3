#pragma once

#include <string>
#include <vector>

namespace mortwake {

enum class PeriodicActivityType { KillEnemy = 1, HeadShot = 2, KillEliteAndBoss = 3 };

/// One stage of a periodic activity: a kill threshold with a reward that depends on the player's chapter.
class PeriodicActivityData {
public:
    /// Takes the reward entry of `chapter` (the last entry beyond them).
    void SetRewardInit(int chapter);
    /// Books the row's reward: adds its counts under "ACTIVITY_REWARDCOUNT" + id and adds its ids to "NAME".
    void Save() const;

    PeriodicActivityType periodicActivityType = PeriodicActivityType::KillEnemy;
    int stage = 0;
    int killNeed = 0;
    /// One entry per chapter, each item ids joined by "_".
    std::vector<std::string> rewardType;
    std::vector<std::string> rewardCount;
    std::vector<int> curRewardType;
    std::vector<int> curRewardCount;
};

/// A reward configuration; no table loads it and nothing uses it.
struct PeriodicActivityRewardConfig {
    int id = 0;
    std::vector<int> rewardType;
    std::vector<int> rewardCount;
};

}  // namespace mortwake
