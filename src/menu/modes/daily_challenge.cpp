/*
 * Keeps three challenge slots, each with a weapon condition and a stage, and redraws them
 * periodically. The table is loaded first; the slots are then read from the preferences or drawn
 * from it, and checked against it. AccessDailyChallenge copies a slot into a record before the
 * battle, OnBattleStart drops the record if a different stage begins, and OnLevelComplete turns a
 * win into pending rewards and redraws the slot. The pending rewards stay saved until
 * OnDailyChallengeRewarsGot clears them.
 */
#include "menu/modes/daily_challenge.h"

#include <algorithm>

#include "app/time_manager.h"
#include "data/data_change.h"
#include "data/data_encryption_manager.h"
#include "data/stages/stage_data.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE(DailyChallengeData, void, FIELDS(weaponType, weight, rewardChapter, levels, rewards, weaponDebrisReward));
DESCRIBE(AccessedDailyLevel, void, FIELDS(suc, index, levelID, limitWeapon, rewards));

namespace {

// Empty parts are kept because callers go by position: "5__7" gives "5", "" and "7", and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

DailyChallenge::DailyChallenge()
    : DailyChallenge(DataChange::ParseXmlData<DailyChallengeData>("DailyChallengeData", "DailyChallengeDatas",
                                                                  "DailyChallengeData"),
                     {}, {}) {}

DailyChallenge::DailyChallenge(std::vector<std::shared_ptr<DailyChallengeData>> rows,
                               std::function<int(int)> randomIndex, std::function<float(float)> randomWeight)
    : randomInt(std::move(randomIndex)),
      randomFloat(std::move(randomWeight)),
      startDate_(2019, 1, 1, 0, 0, 0, DateTimeKind::Utc),
      random_(static_cast<uint64_t>(Clock::Now().Ticks())) {
    // Has to precede Load, which may draw slots from these rows.
    LoadXmlData(std::move(rows));
    Preferences* store = Preferences::Current();
    savedTimeStamp_ = store ? store->GetInt(kTimeStampKey, 0) : 0;
    const int now = SecondsSinceStart();
    remainSecs_ = now % SEC_PER_HOUR;
    bool renew = false;
    // A stamp of 0 counts as never saved. Both branches round down to a period's start: with a
    // period of 3600, a now of 7500 leaves remainSecs_ at 300 and the stamp at 7200.
    if (savedTimeStamp_ == 0) {
        savedTimeStamp_ = now / SEC_PER_HOUR * SEC_PER_HOUR;
        renew = true;
    } else if (now - savedTimeStamp_ > SEC_PER_HOUR) {
        savedTimeStamp_ = now - remainSecs_;
        renew = true;
    }
    Load(renew);
    AccessedDailyLevel won = DataEncryptionManager::LoadUniqueData<AccessedDailyLevel>(kWonKey);
    // A record counts only with suc set, which OnLevelComplete does before it saves a win.
    if (won.suc) wonLevel_ = std::move(won);
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &DailyChallenge::OnTick});
    CheckDataTrue();
}

DailyChallenge::~DailyChallenge() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &DailyChallenge::OnTick});
}

// Counted in UTC from a fixed date, so the periods do not shift with the player's time zone.
int DailyChallenge::SecondsSinceStart() const {
    return static_cast<int>(Clock::UtcNow().SecondsSince(startDate_));
}

// An n of 0 or less yields 0 without a draw. A function passed to the constructor replaces the
// generator, so a caller can fix the outcome.
int DailyChallenge::RandomInt(int n) const {
    if (n <= 0) return 0;
    return randomInt ? randomInt(n) : random_.Range(0, n);
}

float DailyChallenge::RandomFloat(float max) const {
    return randomFloat ? randomFloat(max) : random_.Range(0.0f, max);
}

void DailyChallenge::LoadXmlData(std::vector<std::shared_ptr<DailyChallengeData>> rows) {
    dailyChallengeData_ = std::move(rows);
    float sum = 0;
    for (const auto& row : dailyChallengeData_) {
        // Weights become running sums in the row itself: 10, 30, 60 turn into 10, 40, 100. The
        // same rows must therefore not be loaded twice, or the sums would be summed again.
        sum += row->weight;
        row->weight = sum;
        // A row with chapter 0 adds no reward list, and of several rows for one chapter the first
        // counts.
        if (row->rewardChapter == 0 || rewardData_.contains(row->rewardChapter)) continue;
        std::vector<std::vector<std::string>> slots;
        // Bars separate slots and commas the rewards within one: "1,2|3,4" gives slot 0 {"1", "2"}
        // and slot 1 {"3", "4"}.
        for (const std::string& slot : Split(row->rewards, '|')) slots.push_back(Split(slot, ','));
        rewardData_.emplace(row->rewardChapter, std::move(slots));
    }
}

void DailyChallenge::Load(bool needRefresh) {
    if (needRefresh) {
        RefreshAll();
        return;
    }
    Preferences* store = Preferences::Current();
    const std::vector<std::string> parts = Split(store ? store->GetText(kLevelsKey) : std::string(), '_');
    for (int i = 0; i < LEVEL_NUM; ++i) {
        const size_t level = static_cast<size_t>(i);
        const size_t condition = static_cast<size_t>(i + LEVEL_NUM);
        // With three slots, parts 0 to 2 are the stages and 3 to 5 their conditions, in the order
        // Save writes them. A missing or unreadable part becomes stage 0 or condition -1, and
        // CheckDataTrue then judges the pair.
        levels_.at(level) = level < parts.size() ? text::ParseInt(parts[level]).value_or(0) : 0;
        limitWeapon_.at(level) =
            static_cast<WeaponType>(condition < parts.size() ? text::ParseInt(parts[condition]).value_or(-1) : -1);
    }
}

const DailyChallengeData* DailyChallenge::RowOf(WeaponType type) const {
    for (const auto& row : dailyChallengeData_)
        if (row->weaponType == type) return row.get();
    return nullptr;
}

void DailyChallenge::CheckDataTrue() {
    for (int i = 0; i < LEVEL_NUM; ++i) {
        const DailyChallengeData* row = RowOf(limitWeapon_.at(static_cast<size_t>(i)));
        // A slot holds only if its condition has a row and that row lists its stage, so a save
        // that no longer fits the table is caught here. One bad slot redraws all of them.
        if (row && std::ranges::find(row->levels, levels_.at(static_cast<size_t>(i))) != row->levels.end()) continue;
        RefreshAll();
        return;
    }
}

void DailyChallenge::Save(bool savedTimeStamp) {
    Preferences* store = Preferences::Current();
    if (!store) return;
    // The stamp is written with a full redraw only; redrawing one slot after a win leaves the
    // period as it was.
    if (savedTimeStamp) store->SetInt(kTimeStampKey, savedTimeStamp_);
    store->SetText(kLevelsKey, fmt::format("{}_{}_{}_{}_{}_{}", levels_[0], levels_[1], levels_[2],
                                           static_cast<int>(limitWeapon_[0]), static_cast<int>(limitWeapon_[1]),
                                           static_cast<int>(limitWeapon_[2])));
    store->Save();
}

void DailyChallenge::RefreshAll() {
    for (int i = 0; i < LEVEL_NUM; ++i) RefreshLimitWeapon(i, false);
    Save(true);
}

void DailyChallenge::RefreshLimitWeapon(int index, bool needSave) {
    const size_t slot = static_cast<size_t>(index);
    WeaponType condition = WeaponType::None;
    // Slot 0 is always drawn without a weapon condition, so the table needs a row for None to give
    // it a stage.
    if (index != 0 && !dailyChallengeData_.empty()) {
        // The last running sum is the total weight. With sums 10, 40, 100 a draw of 35 passes over
        // the first row and takes the second, whose share is 30 of 100.
        const float drawn = RandomFloat(dailyChallengeData_.back()->weight);
        for (const auto& row : dailyChallengeData_) {
            if (row->weight < drawn) continue;
            condition = row->weaponType;
            break;
        }
    }
    limitWeapon_.at(slot) = condition;
    const DailyChallengeData* row = RowOf(condition);
    if (!row || row->levels.empty()) {
        log::Error("the daily challenge has no stages for weapon condition {}", static_cast<int>(condition));
        levels_.at(slot) = 0;
    } else {
        levels_.at(slot) = row->levels.at(static_cast<size_t>(RandomInt(static_cast<int>(row->levels.size()))));
    }
    if (needSave) Save(false);
}

// Leaves remainSecs_ alone, so the countdown to the next periodic redraw goes on unchanged.
void DailyChallenge::ActiveRefresh() {
    RefreshAll();
    onRefreshAction_(limitWeapon_);
}

void DailyChallenge::BindActions(Action<int> tickAction, Action<Conditions> refreshAction) {
    onTickAction_ = std::move(tickAction);
    onRefreshAction_ = std::move(refreshAction);
}

std::vector<std::string> DailyChallenge::GetDailyChallengeRewards(int chapter, int index) const {
    const int chapters = static_cast<int>(rewardData_.size());
    // Past the last chapter with lists the one before it serves, as the table has always been read.
    if (chapters < chapter) chapter = std::max(1, chapters - 1);
    std::vector<std::string> rewards;
    if (auto found = rewardData_.find(chapter);
        found != rewardData_.end() && index >= 0 && index < static_cast<int>(found->second.size()))
        rewards = found->second.at(static_cast<size_t>(index));
    if (index < 0 || index >= LEVEL_NUM) return rewards;
    const WeaponType condition = limitWeapon_.at(static_cast<size_t>(index));
    if (condition == WeaponType::None) return rewards;
    const DailyChallengeData* row = RowOf(condition);
    // Chapters count from 1 and the list from 0, so chapter 3 takes element 2. The chapter is the
    // one possibly replaced above.
    if (row && chapter >= 1 && chapter - 1 < static_cast<int>(row->weaponDebrisReward.size()))
        rewards.push_back(row->weaponDebrisReward.at(static_cast<size_t>(chapter - 1)));
    return rewards;
}

void DailyChallenge::ApplyCondition(StageData& stage, WeaponType condition) {
    // The first call for a stage remembers its own gun type, and later calls leave that entry as
    // it is. A stage set to Sniper once can thus get its original type back under another
    // condition.
    auto [entry, first] = tableGunType_.try_emplace(stage.id, stage.limiteGunType);
    (void)first;
    stage.limiteGunType = condition == WeaponType::Sniper ? WeaponType::Sniper : entry->second;
}

void DailyChallenge::AccessDailyChallenge(int index, int chapter) {
    const size_t slot = static_cast<size_t>(index);
    // The rewards are fixed on entry, so a redraw during the battle does not change what a win
    // pays.
    accessedDailyLevel_ = AccessedDailyLevel{false, index, levels_.at(slot), limitWeapon_.at(slot),
                                             GetDailyChallengeRewards(chapter, index)};
}

void DailyChallenge::OnBattleStart(int stageID) {
    if (accessedDailyLevel_ && accessedDailyLevel_->levelID != stageID) accessedDailyLevel_.reset();
}

void DailyChallenge::OnLevelComplete(bool suc, int stageID) {
    if (!accessedDailyLevel_ || accessedDailyLevel_->levelID != stageID) return;
    AccessedDailyLevel played = std::move(*accessedDailyLevel_);
    // Cleared before the result is looked at: a loss uses up the record too, and a repeated report
    // of the same battle finds nothing.
    accessedDailyLevel_.reset();
    if (!suc) return;
    played.suc = true;
    RefreshLimitWeapon(played.index, true);
    // A slot won before the last one was paid adds its rewards to the pending ones.
    if (wonLevel_) {
        // Earlier rewards go in front, while the slot and stage in the record become those of the
        // latest win.
        played.rewards.insert(played.rewards.begin(), wonLevel_->rewards.begin(), wonLevel_->rewards.end());
    }
    wonLevel_ = std::move(played);
    SaveWon();
}

void DailyChallenge::OnDailyChallengeRewarsGot() {
    wonLevel_.reset();
    SaveWon();
}

void DailyChallenge::SaveWon() {
    Preferences* store = Preferences::Current();
    if (!store) return;
    if (wonLevel_)
        DataEncryptionManager::SaveUniqueData(kWonKey, *wonLevel_);
    else
        store->Delete(kWonKey);
    store->Save();
}

void DailyChallenge::OnTick() {
    // Each call counts as one second. The counter wraps before the report below, so the listener
    // sees the full period right after a redraw and 1 just before the next, never 0.
    if (++remainSecs_ >= SEC_PER_HOUR) {
        remainSecs_ = 0;
        savedTimeStamp_ = SecondsSinceStart();
        RefreshAll();
        onRefreshAction_(limitWeapon_);
    }
    onTickAction_(SEC_PER_HOUR - remainSecs_);
}

}  // namespace mortwake
