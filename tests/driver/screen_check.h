#pragma once
// Whether the screen a player is left with shows anything.

#include <string>

namespace mortwake {

class SceneObject;
class World;

/// Looks at what the frame would draw: fails a screen that the black panel still covers, one with no page shown
/// but the top bar, and one on which nothing draws: neither widgets beyond the top bar nor any object of the
/// world in a camera's view. A battle under way counts as drawn.
class ScreenCheck {
public:
    /// Nothing when the screen shows something; otherwise what is wrong with it.
    static std::string Problem(World& world);
    /// The share of the screen, 0..1, that shown graphics below `root` outside the top bar cover with some colour.
    /// Overlaps count twice, so a figure only says whether there is enough, not how much.
    static float DrawnShare(const SceneObject& root);
};

}  // namespace mortwake
