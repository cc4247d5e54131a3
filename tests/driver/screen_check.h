#pragma once
// Whether the screen a player is left with shows anything.

#include <string>

namespace mortwake {

class World;

/// Looks at what the frame would draw: fails a screen that the black panel still covers, or on which nothing but
/// the top bar draws (every page hidden, or a page left without its widgets). A battle's street counts as drawn.
class ScreenCheck {
public:
    /// Nothing when the screen shows something; otherwise what is wrong with it.
    static std::string Problem(World& world);
    /// The share of the screen, 0..1, that shown graphics outside the top bar cover with some colour. Overlaps
    /// count twice, so a figure only says whether there is enough, not how much.
    static float DrawnShare(World& world);
};

}  // namespace mortwake
