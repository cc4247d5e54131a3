/*
 * Checks DateTime's fields, text, arithmetic and zone shifts, and a Clock that can be set by hand.
 * The time zone and the set clock are state of the whole process, so the fixture fixes the zone
 * before each test and puts both back afterwards. Expected local times therefore do not depend on
 * the machine.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace mortwake {
namespace {

/// Central European time, written as a rule so that no zone database is needed: UTC+1, UTC+2 in summer.
class ClockTest : public testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        saved_ = zone ? zone : "";
        hadZone_ = zone != nullptr;
        // POSIX offsets count westwards, so CET-1 means one hour ahead of UTC. Summer time runs
        // from the last Sunday in March to the last Sunday in October, ending at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        Clock::UseRealTime();
        // An unset TZ and an empty one mean different things, so a variable that was not there is
        // removed rather than set to "".
        if (hadZone_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

TEST_F(ClockTest, FieldsFromYearOneTo9999) {
    struct Case {
        DateTime value;
        int year, month, day, hour, minute, second;
        DayOfWeek weekday;
        int dayOfYear;
    };
    // Day-of-year values cover the leap rules: 29 February 2024 is 31 + 29 = 60, and 1 March 1900
    // is also 31 + 28 + 1 = 60, since 1900 was no leap year.
    for (const Case& c : {
             Case{DateTime::Min(), 1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},
             Case{DateTime::FromUnixSeconds(0), 1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday, 1},
             Case{DateTime(2024, 2, 29, 13, 5, 9), 2024, 2, 29, 13, 5, 9, DayOfWeek::Thursday, 60},
             Case{DateTime(2026, 12, 28, 20, 34, 41), 2026, 12, 28, 20, 34, 41, DayOfWeek::Monday, 362},
             Case{DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, DayOfWeek::Thursday, 60},
             Case{DateTime::Max(), 9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365},
         }) {
        EXPECT_EQ(c.year, c.value.Year());
        EXPECT_EQ(c.month, c.value.Month());
        EXPECT_EQ(c.day, c.value.Day());
        EXPECT_EQ(c.hour, c.value.Hour());
        EXPECT_EQ(c.minute, c.value.Minute());
        EXPECT_EQ(c.second, c.value.Second());
        EXPECT_EQ(c.weekday, c.value.DayOfWeek()) << c.value.ToText();
        EXPECT_EQ(c.dayOfYear, c.value.DayOfYear()) << c.value.ToText();
    }
    // Ticks are 100 ns units counted from year 1: 719162 days * 864000000000.
    EXPECT_EQ(621355968000000000, DateTime::FromUnixSeconds(0).Ticks());
    EXPECT_EQ(DateTime::Min(), DateTime(2023, 2, 29));  // no such day
}

TEST_F(ClockTest, TextRoundTripsToTheSecond) {
    // The added 0.1234567 s is missing from the text, so parsing gives back the whole second.
    DateTime moment = DateTime(2026, 12, 28, 20, 34, 41).AddTicks(1234567);
    EXPECT_EQ("2026-12-28 20:34:41", moment.ToText());
    EXPECT_EQ(DateTime(2026, 12, 28, 20, 34, 41), DateTime::Parse(moment.ToText()));
    EXPECT_EQ("0001-01-01 00:00:00", DateTime::Min().ToText());
    // Parse returns an optional, so Min is a proper result here and distinct from a failure.
    EXPECT_EQ(DateTime::Min(), DateTime::Parse("0001-01-01 00:00:00"));
    EXPECT_EQ(DateTime(2026, 1, 5), DateTime::Parse("2026-01-05"));
    EXPECT_EQ(DateTime(2026, 1, 5, 7, 3, 4), DateTime::Parse(" 2026-1-5T7:03:04 "));
    EXPECT_EQ(DateTimeKind::Utc, DateTime::Parse("2026-01-05", DateTimeKind::Utc)->Kind());
    for (const char* bad : {"", "2026-02-30", "2026-13-01", "2026-01-01 24:00:00", "2026/01/01", "2026-01-01 x",
                            "0000-01-01", "2026-01-01 10", "12345-01-01"}) {
        // The message is built when the expectation fails, and then the optional does hold a value
        // to dereference.
        EXPECT_FALSE(DateTime::Parse(bad)) << bad << " read as " << DateTime::Parse(bad)->ToText();
    }
    EXPECT_EQ("2026_1_5", DateTime(2026, 1, 5, 7, 3, 4).Format("yyyy_M_d"));
    // A single letter writes the number unpadded and a doubled one pads it: minute 3 gives "3",
    // second 4 gives "04".
    EXPECT_EQ("26/01/05 7:3:04", DateTime(2026, 1, 5, 7, 3, 4).Format("yy/MM/dd H:m:ss"));
}

TEST_F(ClockTest, ArithmeticClampsAndCountsSecondsIn64Bits) {
    DateTime end = DateTime(2026, 12, 31, 23, 59, 59);
    EXPECT_EQ(DateTime(2027, 1, 1), end.AddSeconds(1));
    EXPECT_EQ(DateTime(2024, 3, 1), DateTime(2024, 2, 28).AddDays(2));
    // A day and a half is 36 hours: from the 31st at 23:59:59 back to the 30th at 11:59:59.
    EXPECT_EQ(DateTime(2026, 12, 30, 11, 59, 59), end.AddDays(-1.5));
    EXPECT_EQ(DateTime::Min(), DateTime::Min().AddSeconds(-1));
    EXPECT_EQ(DateTime::Max(), DateTime::Max().AddDays(1));
    // 3652059 days * 86400 - 1, far beyond 32 bits.
    EXPECT_EQ(315537897599, DateTime::Max().SecondsSince(DateTime::Min()));
    EXPECT_EQ(-1, DateTime(2026, 1, 1).SecondsSince(DateTime(2026, 1, 1, 0, 0, 1)));
    EXPECT_EQ(DateTime(2026, 12, 31), end.Date());
}

TEST_F(ClockTest, LocalAndUniversalFollowTheZone) {
    DateTime winter = DateTime(2026, 12, 28, 20, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2026, 12, 28, 21, 0, 0), winter.ToLocal());
    EXPECT_EQ(DateTimeKind::Local, winter.ToLocal().Kind());
    DateTime summer = DateTime(2026, 7, 1, 23, 30, 0, DateTimeKind::Utc);
    // Summer adds two hours, which carries 23:30 over midnight into the next day.
    EXPECT_EQ(DateTime(2026, 7, 2, 1, 30, 0), summer.ToLocal());
    EXPECT_EQ(summer, summer.ToLocal().ToUniversal());
    EXPECT_EQ(DateTimeKind::Utc, summer.ToLocal().ToUniversal().Kind());
    // Near the ends of the range the shift clamps rather than wraps.
    EXPECT_EQ(DateTime::Min(), DateTime::Min().ToUniversal());
    EXPECT_EQ(DateTime::Max(), DateTime::FromTicks(DateTime::Max().Ticks(), DateTimeKind::Utc).ToLocal());
}

TEST_F(ClockTest, ASetClockStandsStillUntilMoved) {
    Clock::Set(DateTime(2026, 12, 28, 23, 59, 0, DateTimeKind::Utc));
    EXPECT_TRUE(Clock::IsSet());
    // 23:59 UTC is 00:59 local on the 29th, so Today differs from the UTC date.
    EXPECT_EQ(DateTime(2026, 12, 29, 0, 59, 0), Clock::Now());
    EXPECT_EQ(DateTime(2026, 12, 29), Clock::Today());
    // Ninety seconds from 23:59:00 UTC reach 00:00:30 of the next day.
    Clock::Advance(90);
    EXPECT_EQ(DateTime(2026, 12, 29, 0, 0, 30, DateTimeKind::Utc), Clock::UtcNow());
    Clock::Set(DateTime(2026, 6, 1, 12, 0, 0));  // a local time
    // June is summer time, so 12:00 local is stored as 10:00 UTC.
    EXPECT_EQ(DateTime(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc), Clock::UtcNow());
    Clock::UseRealTime();
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_GT(Clock::UtcNow().Year(), 2000);
}

}  // namespace
}  // namespace mortwake
