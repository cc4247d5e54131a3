/*
 * Runs the sign-in calendar: the awards of one week are out of Lock and go from Active to CanGet
 * to Got in order of day. Ensure loads the rows, starts week 1 on the first run and builds
 * thisWeek_; SetCanGet opens the next award and GetDailyReward pays it. The current week has no
 * record of its own: it follows from the saved states. thisWeek_ points into dailyAwards_, so both
 * are cleared together.
 */
#include "data/task/daily_award_system.h"

#include <algorithm>

#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/recorder_keys.h"
#include "engine/core/random.h"

namespace mortwake {

void DailyAwardSystem::Ensure() {
    if (loaded_) return;
    // Set before the calls below, since Init, SetWeek and LoadThisWeek call Ensure themselves and
    // would recurse without end.
    loaded_ = true;
    dailyAwards_ = DataChange::ParseXmlData<DailyAwardData>("DailyAwardData", "DailyAwardDatas", "DailyAwardData");
    for (auto& award : dailyAwards_) award->Load();
    Init();
    LoadThisWeek();
}

void DailyAwardSystem::Init() {
    Ensure();
    if (DataEncryptionManager::LoadInitFirst(PlayerRecorderKey::DAILY_REWARD_DATA)) {
        SetWeek(1);
        DataEncryptionManager::SaveInitFirst(PlayerRecorderKey::DAILY_REWARD_DATA);
    }
}

// An award still at CanGet stops the search, so a day without collecting skips nothing: with Got,
// CanGet, Active the second stays open and the third waits.
void DailyAwardSystem::SetCanGet() {
    Ensure();
    for (DailyAwardData* award : thisWeek_) {
        auto state = award->saveData.state;
        if (state == DailyAwardState::CanGet || state == DailyAwardState::Active) {
            award->saveData.state = DailyAwardState::CanGet;
            award->Save();
            return;
        }
    }
    bool allGot = std::all_of(thisWeek_.begin(), thisWeek_.end(), [](const DailyAwardData* award) {
        return award->saveData.state == DailyAwardState::Got;
    });
    // SetWeek leaves no award at CanGet or Got, so LoadThisWeek calls back here and the new week's
    // first day opens in the same step.
    if (allGot) SetWeek(GetWeekRandom());
}

void DailyAwardSystem::SetWeek(int week) {
    Ensure();
    for (auto& award : dailyAwards_) {
        award->saveData.state = award->week == week ? DailyAwardState::Active : DailyAwardState::Lock;
        award->Save();
    }
    LoadThisWeek();
}

int DailyAwardSystem::GetWeekRandom() {
    Ensure();
    std::vector<int> weeks;
    for (auto& award : dailyAwards_) {
        // A week number enters the list once, so a week with more rows is not drawn more often.
        if (award->week != 1 && std::find(weeks.begin(), weeks.end(), award->week) == weeks.end()) {
            weeks.push_back(award->week);
        }
    }
    if (weeks.empty()) return 1;  // a table of one week repeats it
    return weeks[Random::Shared().Range(0, static_cast<int>(weeks.size()))];
}

void DailyAwardSystem::LoadThisWeek() {
    Ensure();
    thisWeek_.clear();
    for (auto& award : dailyAwards_) {
        if (award->saveData.state != DailyAwardState::Lock) thisWeek_.push_back(award.get());
    }
    std::stable_sort(thisWeek_.begin(), thisWeek_.end(),
                     [](const DailyAwardData* a, const DailyAwardData* b) { return a->day < b->day; });
    // A week with an award at CanGet or Got has already begun, and reloading it must not advance
    // it by a day.
    for (auto& award : dailyAwards_) {
        auto state = award->saveData.state;
        if (state == DailyAwardState::CanGet || state == DailyAwardState::Got) return;
    }
    // The empty check ends the recursion: with no awards, all_of in SetCanGet is true and would
    // set a week again.
    if (!thisWeek_.empty()) SetCanGet();
}

const std::vector<DailyAwardData*>& DailyAwardSystem::GetWeek() {
    Ensure();
    return thisWeek_;
}

bool DailyAwardSystem::CheckCanGet() {
    return GetTodayAward() != nullptr;
}

DailyAwardData* DailyAwardSystem::GetTodayAward() {
    Ensure();
    for (DailyAwardData* award : thisWeek_) {
        if (award->saveData.state == DailyAwardState::CanGet) return award;
    }
    return nullptr;
}

// Does not test the state; GetDailyReward passes only an award at CanGet.
void DailyAwardSystem::GetAward(DailyAwardData& data) {
    ItemBaseDataManage::CollectData(data.awardID, data.awardCount);
    data.saveData.state = DailyAwardState::Got;
    data.Save();
}

DailyAwardData* DailyAwardSystem::GetDailyReward() {
    DailyAwardData* award = GetTodayAward();
    if (award) GetAward(*award);
    return award;
}

const std::vector<std::shared_ptr<DailyAwardData>>& DailyAwardSystem::DailyAwards() {
    Ensure();
    return dailyAwards_;
}

void DailyAwardSystem::Load() {
    Ensure();
    for (auto& award : dailyAwards_) award->Load();
}

void DailyAwardSystem::Save() {
    Ensure();
    for (auto& award : dailyAwards_) award->Save();
}

void DailyAwardSystem::Unload() {
    loaded_ = false;
    dailyAwards_.clear();
    thisWeek_.clear();
}

}  // namespace mortwake
