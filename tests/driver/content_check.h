#pragma once
// Loads every resource the game ships, to find broken ones before a player does.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/content_usage.h"

namespace mortwake {

class Json;
struct LevelInfoAsset;

/// Walks the resource roots and loads each file through the loader registered for its extension. A loader names
/// the file and the place in it for each error, in the log; the check lists each file that failed. JSON that no
/// loader claims must still parse; other files that none claims are counted by extension.
class ContentCheck {
public:
    /// Checks every file below the resource roots (a missing root is skipped; so are hidden files, which the
    /// build keeps for itself). Returns whether every file loaded.
    bool Run();

    const std::vector<std::string>& Errors() const { return errors_; }
    int Checked() const { return checked_; }
    /// JSON files that no loader claims, which are only parsed.
    int ParsedOnly() const { return parsedOnly_; }
    /// Files of other extensions that no loader claims, by extension; listed, not loaded.
    const std::map<std::string, int>& Unclaimed() const { return unclaimed_; }
    /// What the levels and the stage table use of the battle's kinds and set pieces.
    const ContentUsage& Usage() const { return usage_; }

private:
    void CheckFile(const std::filesystem::path& root, const std::filesystem::path& file);
    /// A level record: the stage's script against the rules a script that fails silently in play breaks.
    void CheckLevel(const std::filesystem::path& file, const Json& json);
    /// The game's tables: every attribute a field that parses, every id named present in its table.
    void CheckTables();
    /// The object paths of each level's plots, in the scenery of the first stage that plays the level; once the
    /// stage table is read.
    void CheckPlotPaths();

    /// A level record read, kept for the checks that need the stage table.
    struct Level {
        std::filesystem::path file;
        int id = 0;
        std::shared_ptr<LevelInfoAsset> record;
    };

    std::vector<std::string> extensions_;
    std::vector<Level> levels_;
    std::vector<std::string> errors_;
    int checked_ = 0;
    int parsedOnly_ = 0;
    std::map<std::string, int> unclaimed_;
    ContentUsage usage_;
};

}  // namespace mortwake
