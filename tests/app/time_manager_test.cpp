/*
 * Checks TimeManager with a calendar clock set by the tests and frames stepped by hand. Two
 * sources of time meet here: Clock supplies the dates for deadlines, new days and cooldowns, while
 * world.Step() drives the refresh that comes once a second. Preferences keep the activity's
 * deadline and the last day seen. The closing test covers widgets that update each frame while
 * enabled.
 */
#include "app/time_manager.h"

#include <gtest/gtest.h>

#include "app/ui_update_manager.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

DateTime At(std::string_view text) {
    return *DateTime::Parse(text);
}

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock and the store must be ready before Instance(), which sets the deadlines from
        // them. The last day of January makes those deadlines carry over into February.
        Clock::Set(At("2026-01-31 10:00:00"));
        store = Preferences::Open(folder.Path());
        clock = TimeManager::Instance();
    }
    void TearDown() override { Clock::UseRealTime(); }
    void Step(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    testing::TempFolder folder;
    std::unique_ptr<Preferences> store;
    World world;
    TimeManager* clock = nullptr;
};

struct Counter {
    int ticks = 0;
    void Tick() { ++ticks; }
};

TEST_F(TimeManagerTest, StartsWithTheDeadlinesOfTheDayAndTheActivity) {
    EXPECT_EQ(At("2026-02-01 00:00:00"), clock->nextDayTime);
    // The third midnight ahead, not 72 hours from now.
    EXPECT_EQ(At("2026-02-03 00:00:00"), clock->nextThreeDayTime);
    EXPECT_EQ("2026-02-03 00:00:00", store->GetText("ACTIVITY_COUNTDOWN"));
    EXPECT_EQ("14:00:00", clock->GetNextDay());
}

TEST_F(TimeManagerTest, RefreshesOnceASecondOfGameTimeAndOfRealTimeWhilePaused) {
    Counter counter;
    clock->RegisterAction({&counter, &Counter::Tick});
    // Registered twice, so each refresh ticks twice: two refreshes give 4.
    clock->RegisterAction({&counter, &Counter::Tick});
    Step(110, 0.02f);  // 2.2 seconds: a refresh comes on the first frame after each full second
    EXPECT_EQ(4, counter.ticks);
    // Drops one of the two registrations; the other still ticks once per refresh.
    clock->RemoveAction({&counter, &Counter::Tick});
    counter.ticks = 0;
    Time::SetScale(0);
    Step(110, 0.02f);
    EXPECT_EQ(2, counter.ticks);
    Time::SetScale(2);
    counter.ticks = 0;
    // 2.2 seconds at double speed are 4.4 seconds of game time, hence four refreshes.
    Step(110, 0.02f);
    EXPECT_EQ(4, counter.ticks);
    Time::SetScale(1);
}

TEST_F(TimeManagerTest, ANewDayIsSeenOncePerCalendarDay) {
    EXPECT_TRUE(clock->CheckAndSetNextDay());
    EXPECT_TRUE(store->Has("TIME_DATATIME_DAY_TIME"));
    EXPECT_FALSE(clock->CheckAndSetNextDay());
    // Only 14 hours later, but the date has changed, and the date is what counts.
    Clock::Set(At("2026-02-01 00:00:01"));
    EXPECT_TRUE(clock->CheckAndSetNextDay());
    store->SetText("TIME_DATATIME_DAY_TIME", "not a date");
    EXPECT_TRUE(clock->CheckAndSetNextDay());  // unreadable counts as never
}

TEST_F(TimeManagerTest, CooldownsAndTheirTexts) {
    DateTime now = clock->nowTime;
    // A start 60 seconds ahead gives a flat 1000, not 90. A start 10 seconds ago leaves 30 - 10 =
    // 20, and one 40 seconds ago leaves -10, which is shown as "0".
    EXPECT_EQ(1000, clock->TimeCalculagraph(now.AddSeconds(60), 30));
    EXPECT_EQ(20, clock->TimeCalculagraph(now.AddSeconds(-10), 30));
    EXPECT_EQ(-10, clock->TimeCalculagraph(now.AddSeconds(-40), 30));
    EXPECT_EQ("0", clock->ShowCoolDownTime(now.AddSeconds(-40), 30));
    EXPECT_EQ("00:00:20", clock->ShowCoolDownTime(now.AddSeconds(-10), 30));
    // The smallest date-time, the default of many records, is long over rather than an overflow.
    EXPECT_EQ(std::numeric_limits<int>::min(), clock->TimeCalculagraph(DateTime::Min(), 30));
    // Unreadable text counts as a cooldown that is over.
    EXPECT_LT(clock->TimeCalculagraph("garbage", 30), 0);

    struct Case {
        double seconds;
        bool days;
        const char* text;
    };
    // 90061 seconds are one day, one hour, one minute and one second; without days the day goes
    // into the hours, giving 25. Fractions are cut off, so 59.9 reads 59, and a negative time has
    // a shorter text than zero.
    for (const Case& c :
         {Case{3725, false, "01:02:05"}, Case{90061, true, "01:01:01:01"}, Case{90061, false, "25:01:01"},
          Case{0, true, "00:00:00"}, Case{-1, true, "00:00"}, Case{59.9, false, "00:00:59"}}) {
        EXPECT_EQ(c.text, TimeManager::SecondToTime(c.seconds, c.days)) << c.seconds;
    }
}

struct Ticker : UIUpdateBase {
    int updates = 0, shows = 0, closes = 0;
    void OnShow() override { ++shows; }
    void OnClose() override { ++closes; }
    void OnUpdate() override { ++updates; }
};
DESCRIBE(Ticker, UIUpdateBase);

TEST_F(TimeManagerTest, WidgetsUpdateEveryFrameWhileEnabled) {
    auto& ticker = world.CreateObject("Ticker").AddComponent<Ticker>();
    Step(3, 0.02f);
    EXPECT_EQ(1, ticker.shows);
    EXPECT_EQ(3, ticker.updates);
    ticker.SetEnabled(false);
    Step(2, 0.02f);
    EXPECT_EQ(3, ticker.updates);
    EXPECT_EQ(1, ticker.closes);
    ticker.SetEnabled(true);
    ticker.SetEnabled(true);
    // Enabling twice in a row registers the widget only once.
    EXPECT_EQ(1, UIUpdateManager::Instance()->Count());
}

}  // namespace
}  // namespace mortwake
