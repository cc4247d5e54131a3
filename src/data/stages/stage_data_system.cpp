/*
 * Keeps the stage rows, their lock states and the player's furthest story stage in step. The rows
 * are parsed on first access, joined with their saved progress and then checked against the
 * player's passStageID. Wins and jumps move that id forward or set it, and the side modes copy
 * their rewards from the row it names. Those derived rewards are written into the shared rows in
 * memory and not saved, so they have to be derived again after the furthest stage changes.
 */
#include "data/stages/stage_data_system.h"

#include <algorithm>
#include <cmath>

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/player/player_data_system.h"
#include "data/recorder_keys.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace mortwake {

void StageDataSystem::Load() {
    if (loaded_) return;
    loaded_ = true;  // first: the player record's first set-up below reads these rows while they load
    stageDatas_ = DataChange::ParseXmlData<StageData>("StageData", "StageDatas", "StageData");
    for (const auto& row : stageDatas_) {
        // Special stages must not raise the maximums, which describe the story alone.
        if (!row->IsStory()) continue;
        maxChapterID_ = std::max(maxChapterID_, row->chapterID);
        maxStageID_ = std::max(maxStageID_, row->id);
    }
    // Saved states have to be in place before the check below, or loading them would overwrite its
    // corrections.
    for (const auto& row : stageDatas_) row->Load();
    const int furthest = PlayerDataSystem::Player().passStageID;
    for (const auto& row : stageDatas_) {
        // The player record wins over the stage records. With a furthest id of 12, a story row 13
        // saved as Unclear goes back to Lock, while rows up to 12 keep what was saved.
        if (row->IsStory() && row->id > furthest) {
            row->saveData.clearState = StageState::Lock;
            row->Save();
        }
    }
    rewardStageID = DataEncryptionManager::GetInt(kRewardStageKey, 0);
    // An id of 0 means no reward stage has been drawn yet. The draw asks for the rows again, which
    // is harmless here because the loaded flag is already set.
    if (rewardStageID == 0) SetRewardSpData();
}

const std::vector<std::shared_ptr<StageData>>& StageDataSystem::StageDatas() {
    Load();
    return stageDatas_;
}

StageData* StageDataSystem::GetData(int id) {
    for (const auto& row : StageDatas()) {
        if (row->id == id) return row.get();
    }
    return nullptr;
}

StageData* StageDataSystem::GetData(int chapter, int stage) {
    for (const auto& row : StageDatas()) {
        if (row->chapterID == chapter && row->stageID == stage) return row.get();
    }
    return nullptr;
}

StageData* StageDataSystem::GetStoryData(int chapter, int stage) {
    for (const auto& row : StageDatas()) {
        if (row->IsStory() && row->chapterID == chapter && row->stageID == stage) return row.get();
    }
    return nullptr;
}

std::vector<StageData*> StageDataSystem::GetStoryData(int chapter) {
    std::vector<StageData*> rows;
    for (const auto& row : StageDatas()) {
        if (row->IsStory() && row->chapterID == chapter) rows.push_back(row.get());
    }
    // Stable, so rows that share a stage number stay in table order.
    std::stable_sort(rows.begin(), rows.end(), [](StageData* a, StageData* b) { return a->stageID < b->stageID; });
    return rows;
}

std::vector<StageData*> StageDataSystem::GetStoryData() {
    std::vector<StageData*> rows;
    for (const auto& row : StageDatas()) {
        if (row->IsStory()) rows.push_back(row.get());
    }
    return rows;
}

StageData* StageDataSystem::GetLevleData(int levelID) {
    for (const auto& row : StageDatas()) {
        if (row->levelID == levelID) return row.get();
    }
    return nullptr;
}

std::vector<StageData*> StageDataSystem::ReturnSiftStageList(StageType type, StagePlayType playType) {
    std::vector<StageData*> rows;
    for (const auto& row : StageDatas()) {
        if (row->stageType == type && (playType == StagePlayType::Num || row->stagePlayType == playType)) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

// Null when the player's id matches no row, so callers test the result before deriving anything
// from it.
StageData* StageDataSystem::GetPassMaxStageData() {
    return GetData(PlayerDataSystem::Player().passStageID);
}

int StageDataSystem::GetPassChapter() {
    StageData* furthest = GetPassMaxStageData();
    return furthest ? furthest->chapterID : 1;
}

// Rewrites the whole story around one id: for 5, rows below 5 become Clear, row 5 Unclear and the
// later ones Lock. Special stages are left alone. The player's id is set before the loop asks for
// the rows, so a first load triggered there already checks against the new value.
void StageDataSystem::PassToMission(int passID) {
    PlayerData& player = PlayerDataSystem::Player();
    player.passStageID = passID;
    player.Save();
    for (const auto& row : StageDatas()) {
        if (!row->IsStory()) continue;
        row->saveData.clearState =
            row->id < passID ? StageState::Clear : (row->id == passID ? StageState::Unclear : StageState::Lock);
        row->Save();
    }
}

void StageDataSystem::WinStage(StageData& stage) {
    if (!stage.IsStory()) {
        stage.Pass();
        return;
    }
    // Only an open story stage advances the story. Without this test, replaying stage 3 with the
    // furthest at 9 would set the furthest back to 4.
    if (stage.saveData.clearState != StageState::Unclear) return;
    stage.Pass();
    StageData* next = nullptr;
    for (const auto& row : StageDatas()) {
        // The successor is found by id and not by chapter, so the last stage of one chapter leads
        // to the first of the next. This needs story ids without gaps.
        if (row->IsStory() && row->id == stage.id + 1) {
            next = row.get();
            break;
        }
    }
    if (!next) return;
    next->UnlockThis();
    if (next->chapterID <= ConstData::UNLOCK_CHAPTER) {
        PlayerData& player = PlayerDataSystem::Player();
        player.passStageID = next->id;
        player.Save();
    }
}

void StageDataSystem::PassAllMission() {
    PassToMission(ConstData::MAX_STAGE_NUM);
}

// Reopens the special stages whether or not they were won, then replaces the current reward stage
// with a new draw.
void StageDataSystem::DayRefresh() {
    for (const auto& row : StageDatas()) {
        if (row->stageType == StageType::Special) row->UnlockThis();
    }
    SetRewardSpData();
}

void StageDataSystem::SetRewardSpData() {
    std::vector<StageData*> rewards = ReturnSiftStageList(StageType::Special, StagePlayType::Reward);
    if (rewards.empty()) {
        // On this path the previous rewardStageID stays in memory and in storage.
        log::Error("the stage table has no reward stage");
        return;
    }
    // The upper bound of Range is exclusive, so the list's size gives indices 0 to size - 1.
    StageData* chosen = rewards[Random::Shared().Range(0, static_cast<int>(rewards.size()))];
    chosen->UnlockThis();
    rewardStageID = chosen->id;
    // Stored so that the same stage is offered after a restart, when Load reads the id back.
    DataEncryptionManager::SetInt(kRewardStageKey, rewardStageID);
}

StageData* StageDataSystem::GetRewardData() {
    StageData* row = GetData(rewardStageID);
    // A stored id may name a row that is gone from the table or is of another play type, in which
    // case a new one is drawn. The result can still be null when the table has no reward stage.
    if (!row || row->stagePlayType != StagePlayType::Reward) {
        SetRewardSpData();
        row = GetData(rewardStageID);
    }
    StageData* furthest = GetPassMaxStageData();
    if (row && furthest) DeriveRewards(*row, *furthest, 1, false);
    return row;
}

// Refreshes a special stage's rewards before returning it. Limited-gun and random stages pay a
// tenth of the furthest stage's rewards, and reward stages pay the full amount. Other play types,
// and any row while the furthest stage is unknown, come back unchanged.
StageData* StageDataSystem::MathSpStageData(int stageID) {
    StageData* row = GetData(stageID);
    StageData* furthest = GetPassMaxStageData();
    if (!row || !furthest) return row;
    switch (row->stagePlayType) {
        case StagePlayType::LimitedGun:
        case StagePlayType::Random: DeriveRewards(*row, *furthest, 0.1f, true); break;
        case StagePlayType::Reward: DeriveRewards(*row, *furthest, 1, false); break;
        default: break;
    }
    return row;
}

// Reads the amounts from the furthest stage and never from the row itself, so repeated calls give
// the same numbers instead of shrinking them each time.
void StageDataSystem::DeriveRewards(StageData& row, const StageData& furthest, float factor, bool copyDrops) {
    // A reward stage pays the first-clear rewards of F every time; the others keep F's repeat columns apart.
    const bool repeatFromRepeat = copyDrops;
    row.showRewardID = furthest.showRewardID;
    row.showRewardCount = RewardChangeValue(furthest.showRewardCount, factor);
    row.repeatShowRewardID = repeatFromRepeat ? furthest.repeatShowRewardID : furthest.showRewardID;
    row.repeatShowRewardCount =
        RewardChangeValue(repeatFromRepeat ? furthest.repeatShowRewardCount : furthest.showRewardCount, factor);
    row.rewardType = furthest.rewardType;
    row.rewardNum = RewardChangeValue(furthest.rewardNum, factor);
    row.repeatRewardType = repeatFromRepeat ? furthest.repeatRewardType : furthest.rewardType;
    row.repeatRewardNum = RewardChangeValue(repeatFromRepeat ? furthest.repeatRewardNum : furthest.rewardNum, factor);
    // Reward stages skip this and keep the drop lists of their own table row.
    if (copyDrops) {
        row.normalDropList = furthest.normalDropList;
        row.specailDropList = furthest.specailDropList;
    }
}

// Fills the caller's row from the furthest story stage and leaves it untouched when there is none.
void StageDataSystem::GetInfiniteSniper(StageData& data) {
    StageData* furthest = GetPassMaxStageData();
    if (!furthest) return;
    constexpr float kRewardFactor = 0.6f;
    constexpr float kFightPowerFactor = 0.8f;
    data.showRewardID = furthest->showRewardID;
    data.showRewardCount = furthest->showRewardCount;
    data.repeatShowRewardID = furthest->repeatShowRewardID;
    data.repeatShowRewardCount = furthest->repeatShowRewardCount;
    data.rewardType = furthest->rewardType;
    data.rewardNum = RewardChangeValue(furthest->rewardNum, kRewardFactor);
    data.repeatRewardType = furthest->repeatRewardType;
    data.repeatRewardNum = RewardChangeValue(furthest->repeatRewardNum, kRewardFactor);
    data.normalDropList = furthest->normalDropList;
    data.specailDropList = furthest->specailDropList;
    // The cast cuts the fraction off, whereas the rewards are rounded up: a needed power of 1001
    // gives about 800.8 and becomes 800.
    data.needFightPower = static_cast<int>(static_cast<float>(furthest->needFightPower) * kFightPowerFactor);
}

// Rounding up keeps small rewards alive: 7 x 0.1 pays 1 rather than 0, and 0 stays 0. The result
// has the same length and order as the input, so it still lines up with the parallel id or type
// list.
std::vector<int> StageDataSystem::RewardChangeValue(std::span<const int> values, float factor) {
    std::vector<int> changed;
    changed.reserve(values.size());
    // Single precision, as the tables' factors are: 95 x 0.1f rounds up to 10.
    for (int value : values) changed.push_back(static_cast<int>(std::ceil(static_cast<float>(value) * factor)));
    return changed;
}

}  // namespace mortwake
