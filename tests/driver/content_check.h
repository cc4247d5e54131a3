#pragma once
// Loads every resource the game ships, to find broken ones before a player does.

#include <filesystem>
#include <string>
#include <vector>

namespace mortwake {

/// Walks the resource roots and checks each file, naming the file and the place in it for every error.
class ContentCheck {
public:
    /// Checks every file below `roots` (a missing root is skipped). Returns whether none had an error.
    bool Run(const std::vector<std::filesystem::path>& roots);

    const std::vector<std::string>& Errors() const { return errors_; }
    int Checked() const { return checked_; }
    /// Files of a type that nothing loads yet, so they were only listed.
    int Unchecked() const { return unchecked_; }

private:
    void CheckFile(const std::filesystem::path& file);

    std::vector<std::string> errors_;
    int checked_ = 0;
    int unchecked_ = 0;
};

}  // namespace mortwake
