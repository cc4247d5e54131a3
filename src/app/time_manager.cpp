/*
 * Keeps a cached clock and derives cooldowns and countdown texts from it. OnWake keeps the object
 * across scene loads and runs Init, which sets the three times; OnFrame then refreshes nowTime and
 * runs the registered callbacks. The three-day deadline is kept as text in the preferences, while
 * other times go through DataEncryptionManager under a prefixed key. The countdown texts read the
 * cached nowTime, so they change only when it does.
 */
#include "app/time_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_encryption_manager.h"
#include "data/recorder_keys.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(TimeManager, Component);

namespace {

std::string TimeKey(std::string_view key) {
    return fmt::format("{}{}", TimeRecorderKey::TIME_KEY, key);
}

// kOnce stands for no saved deadline: it is the default of the read and also the answer without a
// store.
std::string Countdown() {
    Preferences* store = Preferences::Current();
    return store ? store->GetText(TimeRecorderKey::ACTIVITY_COUNTDOWN, TimeManager::kOnce)
                 : std::string(TimeManager::kOnce);
}

void SaveCountdown(const DateTime& end) {
    if (Preferences* store = Preferences::Current()) store->SetText(TimeRecorderKey::ACTIVITY_COUNTDOWN, end.ToText());
}

}  // namespace

void TimeManager::OnWake() {
    GetWorld().KeepAcrossLoads(Owner());
    Init();
}

void TimeManager::Init() {
    Singleton::Init();
    nowTime = Clock::Now();
    nextDayTime = Clock::Today().AddDays(1);
    InitNextThreeDayTime();
}

void TimeManager::InitNextThreeDayTime() {
    std::string saved = Countdown();
    if (saved != kOnce) {
        if (auto parsed = DateTime::Parse(saved)) {
            nextThreeDayTime = *parsed;
            return;
        }
        log::Error("the saved activity countdown cannot be read and counts as absent: {}", saved);
    }
    // Reached with nothing saved or with unreadable text. Saving at once lets the next start read
    // this same deadline instead of counting three new days. A readable deadline that has already
    // passed is taken above as it is.
    nextThreeDayTime = Clock::Today().AddDays(3);
    SaveCountdown(nextThreeDayTime);
}

void TimeManager::OnFrame() {
    if (secondsToRefresh_ >= 0) {
        // At a time scale of 0 the unscaled delta counts, so refreshes go on while the game is
        // paused. At other scales they follow game time: at 0.5 one takes about two real seconds.
        secondsToRefresh_ -= Time::Scale() == 0 ? Time::UnscaledDelta() : Time::Delta();
        return;
    }
    secondsToRefresh_ = 1;
    nowTime = Clock::Now();
    for (size_t i = 0; i < timeRefreshActions_.size(); ++i) {
        // The index and the copy let a callback register or remove actions while it runs, since a
        // regrown or shortened vector does not destroy the action being called.
        Action<> callback = timeRefreshActions_[i];
        if (callback) callback();
    }
}

void TimeManager::RegisterAction(Action<> callback) {
    timeRefreshActions_.push_back(std::move(callback));
}

void TimeManager::RemoveAction(const Action<>& callback) {
    auto found = std::find(timeRefreshActions_.begin(), timeRefreshActions_.end(), callback);
    if (found != timeRefreshActions_.end()) timeRefreshActions_.erase(found);
}

bool TimeManager::CheckAndSetNextDay() {
    DateTime saved = GetTime(kDayTimeKey, DateTime::Min());
    DateTime today = Clock::Now();
    // A later day has at least one part greater than the saved one: from 31 January to 1 February
    // the day drops but the month grows, so the test lets it through.
    if (saved.Day() >= today.Day() && saved.Month() >= today.Month() && saved.Year() >= today.Year()) return false;
    SetTime(kDayTimeKey, today);
    return true;
}

DateTime TimeManager::GetTime(std::string_view key, const DateTime& fallback) {
    if (key.empty()) return Clock::Now();
    return DataEncryptionManager::LoadTime(TimeKey(key), fallback);
}

void TimeManager::SetTime(std::string_view key, const DateTime& time) {
    if (!key.empty()) DataEncryptionManager::SaveTime(TimeKey(key), time);
}

int TimeManager::TimeCalculagraph(const DateTime& last, int coolTime) {
    // A start taken from the clock since the last refresh is later than the cached time, so the
    // clock is read again; only a start still ahead of that gives kNotStarted.
    if (last > nowTime) nowTime = Clock::Now();
    double elapsed = nowTime.TotalSecondsSince(last);
    if (elapsed < 0) return kNotStarted;
    // Cut toward zero: 10.4 seconds into a cooldown of 60 leaves 49.6, given as 49. The result is
    // 0 from just under a second before the end to just under a second after it.
    double remaining = std::trunc(static_cast<double>(coolTime) - elapsed);
    // Clamped while still a double, because converting a value outside the int range is undefined.
    return static_cast<int>(std::clamp(remaining, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int TimeManager::TimeCalculagraph(std::string_view last, int coolTime) {
    auto parsed = DateTime::Parse(last);
    if (!parsed) log::Error("a cooldown's start cannot be read and counts as long ago: {}", last);
    return TimeCalculagraph(parsed.value_or(DateTime::Min()), coolTime);
}

std::string TimeManager::ShowCoolDownTime(const DateTime& last, int coolDownTime, std::string_view) {
    int remaining = TimeCalculagraph(last, coolDownTime);
    return remaining < 0 ? "0" : SecondToTime(remaining, false);
}

std::string TimeManager::SecondToTime(double seconds, bool isShowDay) {
    if (seconds < 0) return "00:00";
    double days = isShowDay ? std::floor(seconds / 86400) : 0;
    // Without days the hours take the whole time: 90061 seconds give "25:01:01", and "01:01:01:01"
    // with isShowDay.
    double hours = std::floor((isShowDay ? std::fmod(seconds, 86400) : seconds) / 3600);
    double minutes = std::floor(std::fmod(seconds, 3600) / 60);
    double secs = std::floor(std::fmod(seconds, 60));
    std::string text = days >= 1 ? fmt::format("{:02}:", static_cast<int64_t>(days)) : std::string();
    return text + fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(hours), static_cast<int>(minutes),
                              static_cast<int>(secs));
}

std::string TimeManager::SecondToTime(int seconds, bool isShowDay) {
    return SecondToTime(static_cast<double>(seconds), isShowDay);
}

std::string TimeManager::GetNextDay() const {
    return SecondToTime(nextDayTime.TotalSecondsSince(nowTime), true);
}

std::string TimeManager::GetNextThreeDay() const {
    return SecondToTime(nextThreeDayTime.TotalSecondsSince(nowTime), true);
}

void TimeManager::ReSetNextThreeDayTime() {
    // Counts from the present moment, whereas the first deadline falls on a midnight.
    nextThreeDayTime = Clock::Now().AddDays(3);
    SaveCountdown(nextThreeDayTime);
}

}  // namespace mortwake
