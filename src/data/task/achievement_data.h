#pragma once

#include <string>
#include <vector>

#include "data/battle_kinds.h"

namespace mortwake {

enum class AchievementType {
    PassMainStage = 1,
    KillDaroves = 2,
    HeadShot = 3,
    GetCoins = 4,
    GetDNA = 5,
    UpgradeTalent = 6,
    UpgradeWeaponPart = 7,
    RiseStar = 8,
    GetWeapon = 9,
    LimitedWeaponKill = 10,
};
/// Recieved: every stage collected.
enum class AchieveState { Unfinish = 0, CanGet = 1, Recieved = 2 };

/// The saved progress of an achievement, under "ACHIEVEMENT_DATA_KEY" + its id.
struct AchievementSaveData {
    /// Cumulative count over all stages.
    int curnum = 0;
    /// Current stage.
    int list = 0;
    AchieveState state = AchieveState::Unfinish;

    /// Back to the start.
    void AchievementData();
};

/// A lifelong counter with a ladder of stages, each with a target and a reward, climbed by collecting.
class AchievementData {
public:
    /// Counts while Unfinish only; reaching the stage's target makes it collectable.
    void SetValue(int num);
    bool CheckValueFull() const;
    int GetCurRewardID() const;
    int GetCurRewardCount() const;
    /// Advances to the next stage after its reward was granted, or ends the ladder.
    void GetReward();
    void Load();
    void Save() const;

    int id = 0;
    std::string name;
    std::string describe;
    std::string icon;
    AchievementType achievementType = AchievementType::PassMainStage;
    std::vector<int> targetNum;
    WeaponType limitedWeapon = WeaponType::None;
    /// Enemy category filter; see AchievementDataSystem::SetValue for what "any" is.
    int enemyType = 0;
    std::vector<int> rewardID;
    std::vector<int> rewardNum;
    /// The page kind its button opens while unfinished.
    int jumpPage = 0;
    AchievementSaveData saveData;
};

}  // namespace mortwake
