/*
 * Records in a coroutine's promise what it waits for, so that a runner can decide later whether to
 * resume it. Each awaitable reduces itself to a kind plus a deadline or a pointer and passes these
 * to WaitBase::Suspend, which stamps them with the present frame.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace mortwake {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {
void WaitBase::Suspend(Routine::Handle handle, WaitKind kind, double until, const Pending* pending) {
    RoutineWait& wait = handle.promise().wait;
    wait.kind = kind;
    wait.frame = Time::Frame();
    wait.until = until;
    wait.pending = pending;
    if (kind == WaitKind::EndOfFrame) {
        // Suspended at or after this frame's end: the next frame's end is the one to wait for.
        World* world = World::TryCurrent();
        // Suspended in frame 10 before the EndOfFrame phase, the wait is for frame 10; in that
        // phase, after it or outside a step, it is for frame 11.
        bool past = !world || !world->Stepping() || world->CurrentPhase() >= Phase::EndOfFrame;
        wait.frame = Time::Frame() + (past ? 1 : 0);
    }
}
}  // namespace detail

void Seconds::await_suspend(Routine::Handle handle) const {
    // The deadline is fixed once, here: 2 seconds asked for at time 10 end at 12.
    Suspend(handle, detail::WaitKind::GameSeconds, Time::Now() + seconds, nullptr);
}

void RealSeconds::await_suspend(Routine::Handle handle) const {
    Suspend(handle, detail::WaitKind::RealSeconds, Time::RealNow() + seconds, nullptr);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, detail::WaitKind::Frame, 0, nullptr);
}

void EndOfFrame::await_suspend(Routine::Handle handle) const {
    Suspend(handle, detail::WaitKind::EndOfFrame, 0, nullptr);
}

void WaitFor::await_suspend(Routine::Handle handle) const {
    Suspend(handle, detail::WaitKind::Pending, 0, pending);
}

}  // namespace mortwake
