#pragma once
// The clock that says what time it is, which tests and scripted runs set.

#include "engine/core/date_time.h"

namespace mortwake {

/// What time it is. Real by default; a test or a scripted run sets it, and then it stands still until moved.
class Clock {
public:
    static DateTime Now();     ///< Local time.
    static DateTime UtcNow();  ///< UTC.
    static DateTime Today();   ///< Local midnight at the start of today.

    /// Stops the clock at the given instant, of either kind.
    static void Set(const DateTime& now);
    /// Moves a set clock; does nothing to the real one.
    static void Advance(double seconds);
    /// Back to the system's time.
    static void UseRealTime();
    static bool IsSet();
};

}  // namespace mortwake
