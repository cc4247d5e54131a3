#pragma once
// Runs the routines of one world.

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/system.h"

namespace mortwake {

class Component;

/// Keeps every started routine with its component and resumes each when what it waits for has come, in the order
/// they were started.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    /// Resumes what is due in `phase` (Routines or EndOfFrame).
    void Resume(Phase phase);
    /// Routines that have not ended.
    int Count() const;

private:
    /// A started routine and its owner.
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        RoutineId id;
        bool running = false;
        bool stopped = false;
    };

    bool IsDue(const Entry& entry, Phase phase) const;

    void RunEntry(size_t index);
    void End(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int walking_ = 0;
};

}  // namespace mortwake
