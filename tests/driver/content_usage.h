#pragma once

#include <map>
#include <set>
#include <string>

namespace mortwake {

class Json;
struct LevelInfoAsset;

/// Tallies what the levels and the stage table use of what the battle offers: the task kinds, the plot kinds, the
/// enemy kinds and bosses, escorts, the puzzles, chests, traps, ammunition stations, climbs, the cannon, the truck,
/// the helicopter and sniper mode; and answers what none of them uses. A report, not a fault.
class ContentUsage {
public:
    /// Counts what one level record places and scripts.
    void AddLevel(const LevelInfoAsset& level);
    /// Counts the stage table's sniper stages.
    void AddStages();
    /// Per group of the list above, the members that nothing counted uses; groups with none left are left out.
    Json Unused() const;

private:
    void Use(const std::string& group, const std::string& member) { used_[group].insert(member); }

    std::map<std::string, std::set<std::string>> used_;
};

}  // namespace mortwake
