#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/battle_kinds.h"

namespace mortwake {

enum class StageType { Main = 1, Special = 2 };
/// Num stands for any play type in filters.
enum class StagePlayType {
    Normal = 0,
    Boss = 1,
    Sniper = 2,
    Gatling = 3,
    LimitedGun = 4,
    Random = 5,
    UNLIMITED_HUNTING = 6,
    Reward = 7,
    InfinitiSniper = 8,
    BossChallenge = 9,
    Num = 10
};
enum class StageState { Lock = 0, Unclear = 1, Clear = 2 };

/// The saved progress of one stage.
struct StageSaveData {
    std::vector<int> targetIDIsPass{0, 0, 0};  ///< 1 for each target met once.
    StageState clearState = StageState::Lock;
};

/// One playable stage: a story stage of a chapter or a special stage of a side mode.
class StageData {
public:
    int id = 0;  ///< Story stages have consecutive ids in play order.
    std::string name;
    std::string describe;
    int levelID = 0;
    std::string scenesStr;
    std::string stageImg;
    int Tlevel = 0;
    int chapterID = 0;
    int stageID = 0;  ///< Number within the chapter.
    StageType stageType = StageType::Main;
    StagePlayType stagePlayType = StagePlayType::Normal;
    WeaponType limiteGunType = WeaponType::None;
    std::vector<int> targetID;
    std::vector<float> targetPrecent;
    std::vector<int> targetRewardNum;
    std::vector<int> rewardType;
    std::vector<int> rewardNum;
    std::vector<int> repeatRewardType;
    std::vector<int> repeatRewardNum;
    std::vector<int> showRewardID;
    std::vector<int> showRewardCount;
    std::vector<int> repeatShowRewardID;
    std::vector<int> repeatShowRewardCount;
    int needFightPower = 0;
    int consumeEnergy = 0;
    int enemyLevel = 0;
    std::vector<int> normalDropList;
    std::vector<int> specailDropList;  ///< Used while a story stage is not yet won.
    StageSaveData saveData;

    bool IsStory() const { return stageType == StageType::Main; }
    void Load();
    void Save() const;
    void UnlockThis();
    void Pass();
    /// The drops of drop type index `type`: from group `groupId`, or for 0 from the row's own drop list.
    void GetStageDropData(int type, std::vector<int>& ids, std::vector<int>& counts, int groupId = 0) const;
};

}  // namespace mortwake
