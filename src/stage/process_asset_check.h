#pragma once

#include <string>
#include <vector>

namespace mortwake {

struct LevelInfoAsset;

/// Checks a stage's script against the level record around it, for the mistakes that fail silently in play: a
/// stage that cannot be won, a node nobody can walk into, a plot that is waited for and never ends, a task kind
/// without behaviour, a watched spawn point that is not in the level.
class ProcessAssetCheck {
public:
    /// One line per fault, "process.PLACE: what"; empty when the script is sound.
    static std::vector<std::string> Run(const LevelInfoAsset& level);
};

}  // namespace mortwake
