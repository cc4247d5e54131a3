#pragma once
// How much the renderer does, for slower and faster machines.

namespace mortwake {

/// Quality levels, lowest first; the default is medium. Only the highest draws a real shadow map from the key
/// light: software rasterisers and small phones get blob shadows, which cost a few triangles.
class Quality {
public:
    static constexpr int kLow = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHigh = 2;
    static constexpr int kHighest = kHigh;

    static int Level();
    /// Clamped to kLow..kHighest.
    static void SetLevel(int level);
    static bool ShadowMaps() { return Level() == kHighest; }
};

}  // namespace mortwake
