#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/singleton.h"
#include "engine/core/action.h"
#include "engine/core/date_time.h"

namespace mortwake {

/// The game's clock: a cached time refreshed once a second, once-a-second callbacks, the deadlines of the day and
/// of the three-day activity, saved date-times, the new-day test and duration texts.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr const char* kDayTimeKey = "DAY_TIME";
    static constexpr const char* kOnce = "Once";
    /// What TimeCalculagraph answers while the start of a cooldown still lies in the future.
    static constexpr int kNotStarted = 1000;

    /// The local time at the last once-a-second refresh.
    DateTime nowTime;
    /// The midnight after start-up; never moved.
    DateTime nextDayTime;
    /// The end of the periodic activity's countdown.
    DateTime nextThreeDayTime;

    void Init() override;

    /// Appends the callback, duplicates allowed.
    void RegisterAction(Action<> callback);
    /// Removes the first equal callback.
    void RemoveAction(const Action<>& callback);

    /// True on the first call of each calendar day (and of an installation); saves today as the day mark then.
    bool CheckAndSetNextDay();
    /// The date-time saved under `key`, or `fallback`; the clock's time for an empty key.
    DateTime GetTime(std::string_view key, const DateTime& fallback);
    void SetTime(std::string_view key, const DateTime& time);

    /// Seconds of a cooldown of `coolTime` seconds started at `last` still to run: negative once over,
    /// kNotStarted while `last` is in the future. Saturates at the int range, so a start far in the past reads
    /// as long over.
    int TimeCalculagraph(const DateTime& last, int coolTime);
    /// The same for date-time text; unreadable text counts as a start long ago (logged).
    int TimeCalculagraph(std::string_view last, int coolTime);
    /// "0" once the cooldown is over, else its remainder as SecondToTime gives it.
    std::string ShowCoolDownTime(const DateTime& last, int coolDownTime, std::string_view space = {});

    /// "hh:mm:ss", with "dd:" in front when `isShowDay` and there is a day or more; "00:00" for a negative time.
    static std::string SecondToTime(double seconds, bool isShowDay);
    static std::string SecondToTime(int seconds, bool isShowDay);

    std::string GetNextDay() const;
    std::string GetNextThreeDay() const;
    /// Moves the activity's end to three days from now and saves it.
    void ReSetNextThreeDayTime();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void InitNextThreeDayTime();

    std::vector<Action<>> timeRefreshActions_;
    float secondsToRefresh_ = 1;
};

}  // namespace mortwake
