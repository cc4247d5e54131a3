#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace mortwake {

/// Plays the whole road of stages as one child run of `playtest stage` per chapter, a few at a time, and prints
/// what each run printed of its stages in the road's order, then the counts of them all. A chapter's run starts
/// from the save of a player who has won every stage before it once (see `WinEarlierStages` in the playtest).
class ChapterRuns {
public:
    /// The playable story stages, one group to a chapter in play order, then the side modes' stages as a group of
    /// their own.
    static std::vector<std::vector<int>> Groups();
    /// A share of the machine's cores that leaves room for the rest of a test run.
    static int DefaultJobs();

    /// `program` is this program; `flags` are passed to every run after its stage ids. Answers the counts:
    /// "ok", "won", "played" and the runs' "faults".
    static Json Run(const std::string& program, const std::vector<std::string>& flags, int jobs);
};

}  // namespace mortwake
