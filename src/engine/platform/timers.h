#pragma once
// One-shot timers in real time whose callbacks run on the main thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/action.h"

namespace mortwake {

/// One-shot timers counted in real milliseconds, untouched by the game's time scale. A timer fires on a
/// background thread, which only queues its callback; the main thread runs one queued callback a frame, paused
/// or not. A fault in a callback is reported and the next one still runs. A manual set of timers has no thread
/// and moves only when Advance is called, so tests and the playtest repeat exactly.
class Timers {
public:
    using Id = std::uint64_t;
    enum class Mode { Real, Manual };

    explicit Timers(Mode mode = Mode::Real);
    /// Stops the thread; what has not run is dropped.
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// The timers the game uses; the program or the playtest installs them. Null until then.
    static Timers* Current();
    static void SetCurrent(Timers* timers);

    /// Queues `callback` once `milliseconds` have passed. Returns an id for Stop, or 0 for a bad argument.
    Id Start(double milliseconds, Action<> callback);
    /// Cancels the timer, and its callback if it fired but has not run. Returns whether anything was cancelled.
    bool Stop(Id id);
    /// Runs the oldest queued callback, on the calling (main) thread. Returns whether there was one.
    bool RunOne();
    /// Moves a manual set's time forward, queueing each timer that comes due in the order they come due.
    void Advance(double milliseconds);

    size_t WaitingCount() const;  ///< Started, not yet fired.
    size_t QueuedCount() const;   ///< Fired, not yet run.

private:
    /// Timers in the order they come due; ties go in the order they were started.
    using Key = std::pair<double, Id>;

    double NowMilliseconds() const;
    void QueueDue(double now);
    void Work();

    Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, Action<>> waiting_;
    std::map<Id, Key> keys_;
    std::deque<std::pair<Id, Action<>>> queued_;
    Id nextId_ = 1;
    double manualNow_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace mortwake
