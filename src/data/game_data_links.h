#pragma once

#include <functional>
#include <vector>

namespace mortwake {

/// The award pop-up, which the game data shows before the page manager offers it: the shell sets it at start-up;
/// until then no award shows.
// TODO: call UIManager::ShowAward directly once the page manager has it.
struct GameDataLinks {
    /// Shows the award pop-up for items already granted.
    static inline std::function<void(const std::vector<int>& ids, const std::vector<int>& counts)> showAward =
        [](const std::vector<int>&, const std::vector<int>&) {};
};

}  // namespace mortwake
