/*
 * Holds the started coroutines in one vector and resumes those whose wait is over. Start and
 * Resume both go through RunEntry, which clears the old wait, resumes the handle and then cleans
 * up if the routine finished or was stopped. A routine may start or stop others while it runs, so
 * End only marks an entry, and Compact erases it once walking_ is back at zero; until then indexes
 * stay valid.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/hook_guard.h"
#include "engine/scene/time.h"

namespace mortwake {

RoutineRunner::~RoutineRunner() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutineId id{nextId_++};
    entries_.push_back(Entry{handle, &owner, id});
    ++owner.routineCount_;
    // The entry is listed before its first run, so a stop that the routine itself causes finds it.
    RunEntry(entries_.size() - 1);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id && !entry.stopped) End(entry);
    }
    Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (Entry& entry : entries_) {
        if (entry.owner == &owner && !entry.stopped) End(entry);
    }
    Compact();
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineRunner::IsDue(const Entry& entry, Phase phase) const {
    const detail::RoutineWait& wait = entry.handle.promise().wait;
    // A routine that suspends in frame 10 is due in frame 11 at the earliest, even after a wait of
    // zero seconds.
    bool later = Time::Frame() > wait.frame;
    if (phase == Phase::EndOfFrame) return wait.kind == detail::WaitKind::EndOfFrame && Time::Frame() >= wait.frame;
    switch (wait.kind) {
        case detail::WaitKind::Frame: return later;
        case detail::WaitKind::GameSeconds: return later && Time::Now() >= wait.until;
        case detail::WaitKind::RealSeconds: return later && Time::RealNow() >= wait.until;
        // No later frame is needed here: something already done lets the routine go on at the next
        // check, and a null pointer counts as done.
        case detail::WaitKind::Pending: return !wait.pending || wait.pending->IsDone();
        // Covers end-of-frame waits met in another phase, and None, which RunEntry sets before it
        // resumes a routine.
        default: return false;
    }
}

void RoutineRunner::Resume(Phase phase) {
    ++walking_;
    // Routines started during the walk have run to their first wait already and are not due before the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].stopped || !IsDue(entries_[i], phase)) continue;
        RunEntry(i);
    }
    --walking_;
    Compact();
}

void RoutineRunner::RunEntry(size_t index) {
    ++walking_;
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    handle.promise().wait = {};
    Component* owner = entries_[index].owner;
    detail::GuardHook(*owner, "routine", [&] {
        handle.resume();
        // Rethrown inside the guard, so GuardHook meets it like an exception from an ordinary
        // hook. The coroutine is then at its final suspend point, so done() is true below and the
        // entry ends.
        if (std::exception_ptr fault = handle.promise().fault) {
            handle.promise().fault = nullptr;
            std::rethrow_exception(fault);
        }
    });
    // The vector may have grown during the resume.
    Entry& entry = entries_[index];
    entry.running = false;
    if (entry.stopped) {
        // Stopped while it ran: it has suspended now and can go.
        if (entry.handle) entry.handle.destroy();
        entry.handle = nullptr;
    } else if (handle.done()) {
        // Needs running to be false already, or End would leave the handle undestroyed.
        End(entry);
    }
    --walking_;
    Compact();
}

void RoutineRunner::End(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    // The check of stopped above makes this happen once per routine, which keeps the owner's count
    // exact for the early exit in StopAll.
    --entry.owner->routineCount_;
    // A routine that stops itself is destroyed once it has suspended again.
    if (entry.running) return;
    if (entry.handle) entry.handle.destroy();
    entry.handle = nullptr;
}

void RoutineRunner::Compact() {
    if (walking_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.stopped && !entry.running; });
}

}  // namespace mortwake
