/*
 * Applies the daily boss fight's rules and keeps its progress in the preferences. SetChallengeData
 * reads the day's start, the state and the rewards back, while ChangeState and ResetAll write
 * changes at once, so a restart resumes where play stopped. OnTick measures the day from the saved
 * start, resets everything when it is over and ends the wait that follows a loss. The pop-up hears
 * of this through three callbacks, called after the state they report has changed.
 */
#include "menu/modes/boss_challenge.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/time_manager.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"

namespace mortwake {

namespace {

constexpr int kSplitChance = 50;  ///< Of 100: the debris comes as two kinds rather than one.
constexpr int kSingleKindCount = 3;

// The day and the wait are both measured with the game clock's time; the engine clock serves when
// there is no time manager.
DateTime Now() {
    TimeManager* clock = TimeManager::Instance();
    return clock ? clock->nowTime : Clock::Now();
}

std::string Text(std::string_view key, std::string_view fallback) {
    const Preferences* store = Preferences::Current();
    return store ? store->GetText(key, fallback) : std::string(fallback);
}

void SetText(std::string_view key, std::string_view value) {
    if (Preferences* store = Preferences::Current()) store->SetText(key, value);
}

/// "a_b_c_" or "a_b_c" as numbers; empty parts are dropped.
std::vector<int> Numbers(std::string_view text) {
    // For "11016_16001_" the last underscore is at 11, so the final round starts at 12, the text's
    // size, and its empty piece is dropped: {11016, 16001}. A piece that is no number or overflows
    // an int is dropped too.
    std::vector<int> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('_', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        int value = 0;
        if (!piece.empty() && std::from_chars(piece.data(), piece.data() + piece.size(), value).ec == std::errc{})
            numbers.push_back(value);
        start = end + 1;
    }
    return numbers;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (int value : numbers) text += std::to_string(value) + "_";
    return text;
}

int AnyDebris() {
    const auto& rows = DebrisSystem::DebrisDatas();
    if (rows.empty()) return 0;
    return rows.at(Random::Shared().Range(0, static_cast<int>(rows.size())))->itemID;
}

}  // namespace

BossChallenge::BossChallenge() : tick_(this, &BossChallenge::OnTick) {
    // Loaded before the tick is registered, since OnTick measures from recorderDayTime_.
    SetChallengeData();
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->RegisterAction(tick_);
        clock_ = Ref<TimeManager>(clock);
    }
}

BossChallenge::~BossChallenge() {
    // Uses the clock kept at registration, not the current instance. The action points at this
    // object, so it has to leave the clock first.
    if (TimeManager* clock = clock_.TryGet()) clock->RemoveAction(tick_);
}

void BossChallenge::SetChallengeData() {
    const Preferences* store = Preferences::Current();
    std::optional<DateTime> saved;
    if (store && store->Has(kDayKey)) saved = DateTime::Parse(store->GetText(kDayKey));
    if (saved) {
        recorderDayTime_ = *saved;
    } else {
        // A missing or unreadable day opens the window at today's midnight.
        recorderDayTime_ = Now().Date();
        SaveDay();
    }
    const std::vector<StageData*> rows =
        StageDataSystem::ReturnSiftStageList(StageType::Special, StagePlayType::BossChallenge);
    challengeData_ = rows.empty() ? nullptr : rows.front();
    if (!challengeData_) log::Error("the stage table has no boss challenge stage");
    const int state = store ? store->GetInt(kStateKey, 0) : 0;
    // Forced into 0 to 4 before the cast: a stored 9 becomes Finish.
    currentState_ = static_cast<BossChallengeState>(std::clamp(state, 0, static_cast<int>(BossChallengeState::Finish)));
    SetReward();
}

void BossChallenge::SetReward() {
    rewardIDs_ = Numbers(Text(kRewardIDsKey, kDefaultRewardIDs));
    rewardCounts_ = Numbers(Text(kRewardCountsKey, kDefaultRewardCounts));
}

void BossChallenge::ResetReward() {
    std::vector<int> ids{kGoldBoxID};
    std::vector<int> counts{1};
    // A roll of 70 gives ids {11016, a, b} with counts {1, 1, 2}; a roll of 20 gives {11016, a}
    // with {1, 3}. The lists are matched by position, so each id needs its count.
    const int roll = Random::Shared().Range(0, 100);
    ids.push_back(AnyDebris());
    if (roll >= kSplitChance) {
        counts.push_back(1);
        ids.push_back(AnyDebris());
        counts.push_back(2);
    } else {
        counts.push_back(kSingleKindCount);
    }
    SetText(kRewardIDsKey, Joined(ids));
    SetText(kRewardCountsKey, Joined(counts));
    SetReward();
}

void BossChallenge::OnTick() {
    const DateTime now = Now();
    // Ten hours into the window 36000 seconds have passed and 50400 remain; after 25 hours the
    // result is -3600 and the day is reset. The clamp keeps distant dates within an int.
    refreshTimeTick_ = kDaySeconds - static_cast<int>(std::clamp<int64_t>(now.SecondsSince(recorderDayTime_),
                                                                          -kDaySeconds, 2 * int64_t{kDaySeconds}));
    if (refreshTimeTick_ <= 0) {
        ResetAll();
        allRefreshAction_();
    }
    timeRefreshAction_(refreshTimeTick_);
    // The wait is watched only while the pop-up listens: it ends on the first tick the pop-up sees.
    if (!skipTimeRefreshAction_ || currentState_ != BossChallengeState::Wait) return;
    const std::string began = Text(kSkipKey, now.ToText());
    TimeManager* clock = TimeManager::Instance();
    skipRefreshTimeTick_ = clock ? clock->TimeCalculagraph(began, kWaitSeconds) : kWaitSeconds;
    // The state changes before the callback, so the pop-up's handler already finds FreeStart and
    // swaps its buttons.
    if (skipRefreshTimeTick_ <= 0) ChangeState(BossChallengeState::FreeStart);
    skipTimeRefreshAction_(skipRefreshTimeTick_);
}

void BossChallenge::ResetAll() {
    ChangeState(BossChallengeState::FreeStart);
    // With the added second, a reset at 23:59:59 opens the coming day's window instead of the
    // ending one's.
    recorderDayTime_ = Now().AddSeconds(1).Date();
    SaveDay();
    ResetReward();
}

void BossChallenge::ChangeState(BossChallengeState state) {
    currentState_ = state;
    if (Preferences* store = Preferences::Current()) store->SetInt(kStateKey, static_cast<int>(state));
    if (state == BossChallengeState::Wait) SetText(kSkipKey, Now().ToText());
}

// `won` matters only for the free attempt; a paid one is used up either way.
BossChallenge::BossChallengeState BossChallenge::NextState(BossChallengeState state, bool won) {
    switch (state) {
        case BossChallengeState::FreeStart: return won ? BossChallengeState::CostStart1 : BossChallengeState::Wait;
        case BossChallengeState::CostStart1: return BossChallengeState::CostStart2;
        default: return BossChallengeState::Finish;
    }
}

void BossChallenge::SetCallBack(Action<int> timeRefresh, Action<> refresh, Action<int> skipTimeRefresh) {
    timeRefreshAction_ = std::move(timeRefresh);
    allRefreshAction_ = std::move(refresh);
    skipTimeRefreshAction_ = std::move(skipTimeRefresh);
}

void BossChallenge::SaveDay() const {
    SetText(kDayKey, recorderDayTime_.ToText());
}

}  // namespace mortwake
