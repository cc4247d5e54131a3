#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mortwake {

/// The two shell services the game data calls before the shell's managers are linked in: the text of a language
/// key and the award pop-up. The shell sets them at start-up; until then a key reads as itself and no award shows.
// TODO: call LanguageManager and UIManager::ShowAward directly once the shell's managers are on main.
struct GameDataLinks {
    static inline std::function<std::string(const std::string& key)> translate = [](const std::string& key) {
        return key;
    };
    /// Shows the award pop-up for items already granted.
    static inline std::function<void(const std::vector<int>& ids, const std::vector<int>& counts)> showAward =
        [](const std::vector<int>&, const std::vector<int>&) {};
};

}  // namespace mortwake
