#pragma once
// The advert module's only crossing between threads.

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace mortwake {

/// Runs the advert module's deferred work on the main thread, one callback a frame, paused or not. Anything may
/// queue from any thread; only the main thread takes from the queue, under its lock, and runs outside it.
class AdHandler : public Component {
public:
    static constexpr const char* kObjectName = "Handler__QTRADLIB";

    /// The handler, made on a kept object on first use. Main thread only.
    static AdHandler& Instance();
    /// Queues `action`; an empty one costs a frame and runs nothing.
    static void ExecuteOnMainThread(std::function<void()> action);
    static size_t QueuedCount();

    void OnWake() override;
    void OnFrame() override;
    /// Runs the oldest queued callback, if any; the frame hook calls it.
    static bool RunOne();
};

/// A one-shot wait in real milliseconds: when it fires its callback is queued for the handler. Zero: not armed.
using AdTimer = std::uint64_t;

/// Arms timers for the advert module through the program's timers.
class GHandler {
public:
    /// Arms a one-shot timer; an empty callback arms nothing and answers 0.
    static AdTimer WaitForMillSeconds(int64_t milliseconds, std::function<void()> callback);
    /// Stops a timer that has not fired; a fired one's callback may still be queued.
    static void Stop(AdTimer timer);
};

}  // namespace mortwake
