#pragma once
// The calendar: dates and times from year 1 to 9999 in ticks of 100 ns.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mortwake {

enum class DateTimeKind { Local, Utc };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, counted in ticks of 100 ns since 0001-01-01 00:00:00, in local time or in
/// UTC. Arithmetic clamps to Min() and Max(). Comparison looks at the ticks alone, as the kind says only how to
/// read them.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    DateTime() = default;
    /// A date and time of day; out-of-range fields give Min() and log why.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Local);
    /// The instant `seconds` after 1970-01-01 00:00:00 UTC, as UTC.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime Min() { return FromTicks(0); }
    static DateTime Max() { return FromTicks(kMaxTicks); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;  ///< 1..12
    int Day() const;    ///< 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    mortwake::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  ///< 1..366
    /// Midnight at the start of the same day, of the same kind.
    DateTime Date() const;

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    /// Whole seconds from `earlier` to this one, truncated toward zero; negative when `earlier` is later.
    int64_t SecondsSince(const DateTime& earlier) const;
    double TotalSecondsSince(const DateTime& earlier) const;
    int64_t UnixSeconds() const;  ///< For a UTC value.

    /// The same instant in UTC, using the time zone of the C library; a UTC value is returned as it is.
    DateTime ToUniversal() const;
    /// The same instant in local time.
    DateTime ToLocal() const;

    /// "2026-12-28 20:34:41", whatever the locale. Parse reads it back to the second.
    std::string ToText() const;
    /// Replaces yyyy, MM, M, dd, d, HH, H, mm, m, ss and s with the fields, padded where the letter is doubled:
    /// Format("yyyy_M_d") is "2026_12_8". Other characters are kept.
    std::string Format(std::string_view pattern) const;
    /// Reads "yyyy-MM-dd HH:mm:ss" (a 'T' may stand for the space, fields may be unpadded) or a bare date.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  ///< 9999-12-31 23:59:59.9999999

    struct Civil {
        int year, month, day;
    };
    Civil Fields() const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Local;
};

}  // namespace mortwake
