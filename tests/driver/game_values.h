#pragma once
// Named readers of the player's progress, for scripts that check what a tap paid for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// Reads one quantity of the player's progress through the game's own data models: a balance, an item count, a
/// gun's star or part level, an outfit worn. Every reader takes a fixed number of words after its name.
class GameValues {
public:
    /// The number of words the reader `name` takes after it, or nothing when no reader has that name.
    static std::optional<int> Arguments(std::string_view name);
    /// The value now, or nothing with the reason in `error` (an id that names no row, a word that is no number).
    static std::optional<double> Read(std::string_view name, const std::vector<std::string>& arguments,
                                      std::string* error);
    /// Whether `set` may write the value: balances, item counts, the stage reached, a part's level.
    static bool Settable(std::string_view name);
    /// Writes the value into the save through its data model, as the game keeps it; false with the reason.
    static bool Write(std::string_view name, const std::vector<std::string>& arguments, int value, std::string* error);
    /// Every reader with what it takes, one a line, for the script's help.
    static std::string Describe();
};

}  // namespace mortwake
