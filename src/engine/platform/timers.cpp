/*
 * Carries callbacks from Start to the thread that runs them. Start files a callback in waiting_ by
 * due time; the worker thread in real mode, or Advance in manual mode, moves it to queued_ through
 * QueueDue; RunOne takes it out and calls it. These containers are shared under mutex_.
 */
#include "engine/platform/timers.h"

#include <chrono>

#include "engine/core/log.h"

namespace mortwake {
namespace {

Timers* current = nullptr;

using Steady = std::chrono::steady_clock;
const Steady::time_point kStart = Steady::now();

}  // namespace

Timers::Timers(Mode mode) : mode_(mode) {
    if (mode_ == Mode::Real) worker_ = std::thread([this] { Work(); });
}

Timers::~Timers() {
    {
        // Set under the lock, so the worker cannot miss it between testing stopping_ and falling
        // asleep, which would hold up the join.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (current == this) current = nullptr;
}

Timers* Timers::Current() {
    return current;
}

void Timers::SetCurrent(Timers* timers) {
    current = timers;
}

double Timers::NowMilliseconds() const {
    if (mode_ == Mode::Manual) return manualNow_;
    return std::chrono::duration<double, std::milli>(Steady::now() - kStart).count();
}

Timers::Id Timers::Start(double milliseconds, Action<> callback) {
    // Written as a negation so that NaN is refused too; it would break the ordering of waiting_.
    if (!(milliseconds >= 0)) {
        log::Warning("a timer needs a delay of zero or more milliseconds, not {}", milliseconds);
        return 0;
    }
    Id id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        Key key{NowMilliseconds() + milliseconds, id};
        waiting_.emplace(key, std::move(callback));
        keys_.emplace(id, key);
    }
    // The new timer may be due before the one the worker is sleeping for.
    wake_.notify_all();
    return id;
}

bool Timers::Stop(Id id) {
    std::lock_guard lock(mutex_);
    if (auto found = keys_.find(id); found != keys_.end()) {
        waiting_.erase(found->second);
        keys_.erase(found);
        return true;
    }
    // A fired timer has left keys_, so look in the queue. Once RunOne has taken the callback out,
    // Stop returns false.
    for (auto it = queued_.begin(); it != queued_.end(); ++it) {
        if (it->first == id) {
            queued_.erase(it);
            return true;
        }
    }
    return false;
}

bool Timers::RunOne() {
    Action<> callback;
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return false;
        callback = std::move(queued_.front().second);
        queued_.pop_front();
    }
    // Outside the lock: the callback may start or stop timers. Action reports a fault rather than throwing.
    callback();
    return true;
}

void Timers::Advance(double milliseconds) {
    if (mode_ != Mode::Manual) {
        log::Warning("only manual timers can be moved forward");
        return;
    }
    if (!(milliseconds >= 0)) {
        log::Warning("timers cannot go back in time ({} ms)", milliseconds);
        return;
    }
    std::lock_guard lock(mutex_);
    manualNow_ += milliseconds;
    QueueDue(manualNow_);
}

// Needs mutex_ held. Keys sort by due time, then id: with timers due at 5, 5 and 9, a now of 7
// queues both 5s in starting order and leaves the 9.
void Timers::QueueDue(double now) {
    while (!waiting_.empty() && waiting_.begin()->first.first <= now) {
        auto due = waiting_.begin();
        Id id = due->first.second;
        queued_.emplace_back(id, std::move(due->second));
        keys_.erase(id);
        waiting_.erase(due);
    }
}

void Timers::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Waiting releases the lock, and any wake, even an early one, comes back here to look at
        // the clock again.
        QueueDue(NowMilliseconds());
        if (waiting_.empty()) {
            wake_.wait(lock);
        } else {
            auto due = kStart + std::chrono::duration_cast<Steady::duration>(
                                    std::chrono::duration<double, std::milli>(waiting_.begin()->first.first));
            wake_.wait_until(lock, due);
        }
    }
}

size_t Timers::WaitingCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

size_t Timers::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace mortwake
