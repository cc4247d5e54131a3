#pragma once
// The objects a level's plots name, looked up as the stage will look them up.

#include <string>
#include <vector>

namespace mortwake {

struct LevelInfoAsset;

/// Builds, in a world of its own, each object of a level whose name begins a plot's object path (a process object,
/// a prop of the scenery or an effect), then follows every such path to its end and checks that it finds an object
/// with what the plot uses there: a switchable object, an animator, a particle system, a sound source. A path that
/// finds nothing in play makes its plot silently do nothing.
class PlotPathCheck {
public:
    /// One line per fault, "process.PLACE.FIELD: what"; `sceneryFolder` is the folder of the templates of the
    /// stage scene's buildings.
    static std::vector<std::string> Run(const LevelInfoAsset& level, const std::string& sceneryFolder);
};

}  // namespace mortwake
