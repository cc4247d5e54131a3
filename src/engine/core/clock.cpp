/*
 * Tells the time from the system clock or from a set instant kept in UTC ticks. Now and Today are
 * derived from UtcNow, so they follow a set clock as well. Each access to the shared state holds
 * its mutex.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <mutex>

namespace mortwake {
namespace {

/// The set clock, in UTC ticks, when there is one.
struct SetClock {
    std::mutex mutex;
    bool set = false;
    int64_t utcTicks = 0;
};

SetClock& TheSetClock() {
    // Built on first use, so the clock also works during the start-up of other static objects.
    static SetClock clock;
    return clock;
}

}  // namespace

DateTime Clock::UtcNow() {
    SetClock& clock = TheSetClock();
    {
        std::lock_guard lock(clock.mutex);
        if (clock.set) return DateTime::FromTicks(clock.utcTicks, DateTimeKind::Utc);
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, so one second is 10,000,000 ticks.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime::FromUnixSeconds(0).AddTicks(ticks);
}

DateTime Clock::Now() {
    return UtcNow().ToLocal();
}

DateTime Clock::Today() {
    return Now().Date();
}

void Clock::Set(const DateTime& now) {
    // Converted to UTC first, so a local time and its UTC equal set the same instant.
    int64_t ticks = now.ToUniversal().Ticks();
    SetClock& clock = TheSetClock();
    std::lock_guard lock(clock.mutex);
    clock.set = true;
    clock.utcTicks = ticks;
}

void Clock::Advance(double seconds) {
    SetClock& clock = TheSetClock();
    std::lock_guard lock(clock.mutex);
    if (!clock.set) return;
    clock.utcTicks = DateTime::FromTicks(clock.utcTicks, DateTimeKind::Utc).AddSeconds(seconds).Ticks();
}

void Clock::UseRealTime() {
    SetClock& clock = TheSetClock();
    std::lock_guard lock(clock.mutex);
    clock.set = false;
}

bool Clock::IsSet() {
    SetClock& clock = TheSetClock();
    std::lock_guard lock(clock.mutex);
    return clock.set;
}

}  // namespace mortwake
