#pragma once

#include <functional>
#include <vector>

namespace mortwake {

/// The award pop-up as the game data reaches it: the page manager sets it when it starts, so the tables need no
/// page manager; until then no award shows.
struct GameDataLinks {
    /// Shows the award pop-up for items already granted.
    static inline std::function<void(const std::vector<int>& ids, const std::vector<int>& counts)> showAward =
        [](const std::vector<int>&, const std::vector<int>&) {};
};

}  // namespace mortwake
