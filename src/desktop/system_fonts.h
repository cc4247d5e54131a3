#pragma once
// The fonts a desktop has, standing in for the ones a phone ships.

namespace mortwake {

/// Gives labels their default font, condensed for Latin text with a fallback that covers both Chinese scripts.
class SystemFonts {
public:
    /// Returns false (logged) when the condensed font is missing; labels then draw nothing.
    static bool Use();
};

}  // namespace mortwake
