/*
 * Converts between calendar fields and a count of 100 ns ticks, and does arithmetic, time zone
 * conversion and text on that count. Fields go in through TicksOf and come out through Fields,
 * which undo each other. Valid must pass before TicksOf runs, as the constructor and Parse both
 * arrange. FromTicks clamps to 0..kMaxTicks, so the getters can divide and take remainders without
 * meeting a negative count.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace mortwake {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;  // from 0001-01-01 to 1970-01-01
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * DateTime::kTicksPerDay;
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

/// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // January and February count as months 10 and 11 of the year before, so a leap day ends the
    // year and shifts no later month. 1970-01-01 becomes year 369 of era 4, day 306, which is
    // 719468 days in all, and the final subtraction makes it 0.
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The month range is tested before DaysInMonth runs, since month 0 or 13 would index outside its
// table.
bool Valid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, month, day) + kDaysBeforeUnixEpoch;
    return days * DateTime::kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
           second * DateTime::kTicksPerSecond;
}

// Rounds down where / rounds toward zero: half a second before 1970 is -5,000,000 ticks, which
// gives second -1 and not 0.
int64_t FloorDivide(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t Clamp(double ticks) {
    // As a double this limit rounds up to 3,155,378,976,000,000,000, one above the largest tick
    // count, so whatever passes both tests fits. They come before the cast because converting an
    // out-of-range double to an integer is undefined.
    constexpr double kLimit = 3'155'378'975'999'999'999.0;
    if (!(ticks > 0)) return 0;  // also NaN
    if (ticks >= kLimit) return DateTime::Max().Ticks();
    return static_cast<int64_t>(ticks);
}

// POSIX lets localtime_r skip reading the time zone settings, so they are loaded here first;
// call_once makes concurrent first callers wait for tzset.
void ZoneOnce() {
    static std::once_flag once;
    std::call_once(once, [] { tzset(); });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    if (!Valid(year, month, day, hour, minute, second)) {
        log::Warning("no such date and time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
        // ticks_ stays at its default 0, but the requested kind is kept.
        return;
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime value;
    value.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    value.kind_ = kind;
    return value;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t kLowest = -kUnixEpochTicks / kTicksPerSecond;
    constexpr int64_t kHighest = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    // Clamped before the multiplication below, which could overflow for a far-off second count.
    seconds = std::clamp(seconds, kLowest, kHighest);
    return FromTicks(kUnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

// Runs DaysFromCivil backwards, from days since 0000-03-01. Tick 0 gives z = 306, hence day 306 of
// year 0 and mp = 10, which is January 1; the year then goes up by one, to 1, because January
// closes a March-based year.
DateTime::Civil DateTime::Fields() const {
    int64_t z = ticks_ / kTicksPerDay - kDaysBeforeUnixEpoch + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days so that the division by 365 stays in the right year: on
    // the last day of an era 146096 becomes 145999 and gives 399, not 400.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t mp = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

int DateTime::Year() const {
    return Fields().year;
}
int DateTime::Month() const {
    return Fields().month;
}
int DateTime::Day() const {
    return Fields().day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond);
}
// The + 1 is there because Sunday is 0: 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil civil = Fields();
    return static_cast<int>(DaysFromCivil(civil.year, civil.month, civil.day) - DaysFromCivil(civil.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return FromTicks(ticks_ - ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Subtracting from kMaxTicks, rather than adding to ticks_, keeps a huge positive step from
    // overflowing before it is clamped.
    if (ticks > 0 && ticks_ > kMaxTicks - ticks) return FromTicks(kMaxTicks, kind_);
    if (ticks < 0 && ticks_ < -ticks) return FromTicks(0, kind_);
    return FromTicks(ticks_ + ticks, kind_);
}

// The sum is made in double, which near present-day dates resolves 128 ticks (12.8 µs); AddTicks
// stays exact.
DateTime DateTime::AddSeconds(double seconds) const {
    return FromTicks(Clamp(static_cast<double>(ticks_) + std::round(seconds * kTicksPerSecond)), kind_);
}

DateTime DateTime::AddDays(double days) const {
    return FromTicks(Clamp(static_cast<double>(ticks_) + std::round(days * kTicksPerDay)), kind_);
}

// Kinds are not reconciled here or in TotalSecondsSince: between a local and a UTC value, the zone
// offset counts as elapsed time.
int64_t DateTime::SecondsSince(const DateTime& earlier) const {
    return (ticks_ - earlier.ticks_) / kTicksPerSecond;
}

double DateTime::TotalSecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

int64_t DateTime::UnixSeconds() const {
    return FloorDivide(ticks_ - kUnixEpochTicks, kTicksPerSecond);
}

DateTime DateTime::ToUniversal() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    ZoneOnce();
    Civil civil = Fields();
    std::tm fields{};
    fields.tm_year = civil.year - 1900;
    fields.tm_mon = civil.month - 1;
    fields.tm_mday = civil.day;
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // Leaves it to mktime to work out whether daylight saving applies.
    fields.tm_isdst = -1;
    // -1 is also the valid result for one second before 1970, so errno, cleared first, is what
    // marks a failure.
    errno = 0;
    std::time_t seconds = std::mktime(&fields);
    if (seconds == -1 && errno != 0) {
        // No such local time in the C library's tables; take the time as UTC.
        return FromTicks(ticks_, DateTimeKind::Utc);
    }
    // mktime counts whole seconds, so the fraction is added back here.
    return FromUnixSeconds(seconds).AddTicks(ticks_ % kTicksPerSecond);
}

DateTime DateTime::ToLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    ZoneOnce();
    std::time_t seconds = static_cast<std::time_t>(UnixSeconds());
    std::tm fields{};
    if (!localtime_r(&seconds, &fields)) return FromTicks(ticks_, DateTimeKind::Local);
    // The offset, rather than the fields, so that the ends of the range clamp instead of failing.
    int64_t offset = fields.tm_gmtoff;
    return FromTicks(ticks_, DateTimeKind::Local).AddTicks(offset * kTicksPerSecond);
}

std::string DateTime::ToText() const {
    return Format("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::Format(std::string_view pattern) const {
    Civil civil = Fields();
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // Stays -1 for a literal character; the fields themselves are never negative.
        int value = -1;
        switch (c) {
            case 'y': value = run <= 2 ? civil.year % 100 : civil.year; break;
            case 'M': value = civil.month; break;
            case 'd': value = civil.day; break;
            case 'H': value = Hour(); break;
            case 'm': value = Minute(); break;
            case 's': value = Second(); break;
            default: break;
        }
        if (value < 0) {
            out += c;
            ++i;
            continue;
        }
        // A run of y is taken whole, other letters at most two at a time: "HHH" at nine o'clock
        // gives "09" and then "9".
        size_t width = c == 'y' ? run : std::min<size_t>(run, 2);
        out += fmt::format("{:0{}}", value, width == 1 ? 1 : width);
        i += c == 'y' ? run : width;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view source, DateTimeKind kind) {
    std::string_view text = text::Trim(source);
    size_t split = text.find_first_of(" T");
    std::string_view datePart = text.substr(0, split);
    std::string_view timePart =
        split == std::string_view::npos ? std::string_view() : text::Trim(text.substr(split + 1));
    // An empty result means failure, which is unambiguous because both callers require at least
    // two numbers. Only one to four plain digits pass, so signs and fractional seconds are
    // refused.
    auto numbers = [](std::string_view part, char separator, size_t minimum, size_t maximum) {
        std::vector<int> values;
        for (const std::string& piece : text::Split(part, std::string_view(&separator, 1))) {
            bool digits = !piece.empty() && piece.size() <= 4 &&
                          std::all_of(piece.begin(), piece.end(), [](char d) { return d >= '0' && d <= '9'; });
            if (!digits) return std::vector<int>();
            values.push_back(*text::ParseInt(piece));
        }
        if (values.size() < minimum || values.size() > maximum) values.clear();
        return values;
    };
    std::vector<int> date = numbers(datePart, '-', 3, 3);
    if (date.empty()) return std::nullopt;
    std::vector<int> time = timePart.empty() ? std::vector<int>{0, 0, 0} : numbers(timePart, ':', 2, 3);
    if (time.empty()) return std::nullopt;
    // "20:34" has no seconds, so they become 0.
    time.resize(3, 0);
    // Unlike the constructor, a date such as 2026-02-30 is refused without a log entry.
    if (!Valid(date[0], date[1], date[2], time[0], time[1], time[2])) return std::nullopt;
    return FromTicks(TicksOf(date[0], date[1], date[2], time[0], time[1], time[2]), kind);
}

}  // namespace mortwake
