#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/stages/stage_data.h"

namespace mortwake {

/// The stage table with each stage's lock state: advances the story, resets the special stages each day and
/// derives the rewards of special stages from the player's furthest story stage.
class StageDataSystem {
public:
    static constexpr const char* kRewardStageKey = "REWARD_STAGE_ID_KEY";

    static const std::vector<std::shared_ptr<StageData>>& StageDatas();
    static StageData* GetData(int id);
    /// The first row of any type with that chapter and stage number.
    static StageData* GetData(int chapter, int stage);
    static StageData* GetStoryData(int chapter, int stage);
    /// The chapter's story rows by stage number.
    static std::vector<StageData*> GetStoryData(int chapter);
    static std::vector<StageData*> GetStoryData();
    static StageData* GetLevleData(int levelID);
    static std::vector<StageData*> ReturnSiftStageList(StageType type, StagePlayType playType);

    /// The player's furthest story stage.
    static StageData* GetPassMaxStageData();
    static StageData* PassStageData() { return GetPassMaxStageData(); }
    /// Its chapter; 1 when it has no row.
    static int GetPassChapter();
    static void PassToMission(int passID);
    static void PassAllMission();
    /// A won battle: an open story stage is passed and opens the next story stage, which becomes the furthest
    /// unless it lies past the last chapter; a won special stage is passed; a replayed cleared story stage stays.
    static void WinStage(StageData& stage);
    /// Every special stage is playable again, and a new reward stage is drawn.
    static void DayRefresh();
    static void SetRewardSpData();
    static StageData* GetRewardData();
    static StageData* MathSpStageData(int stageID);
    static void GetInfiniteSniper(StageData& data);
    /// Each value times `factor`, rounded up.
    static std::vector<int> RewardChangeValue(std::span<const int> values, float factor);

    static int Max_Chater_ID() { return StageDatas(), maxChapterID_; }
    static int Max_Stage_ID() { return StageDatas(), maxStageID_; }

    static inline int rewardStageID = 0;
    static inline int historyID = -1;  ///< The stage last chosen on the map.

private:
    static void Load();
    static void DeriveRewards(StageData& row, const StageData& furthest, float factor, bool copyDrops);

    static inline std::vector<std::shared_ptr<StageData>> stageDatas_;
    static inline bool loaded_ = false;
    static inline int maxChapterID_ = 1;
    static inline int maxStageID_ = 0;
};

}  // namespace mortwake
