#pragma once
// Clipping of a subtree to the shape of a graphic.

#include "engine/scene/component.h"

namespace mortwake {

/// Beside a graphic, limits what its descendants draw to that graphic's shape; inverted, to everything outside it
/// (a dark veil with a hole in the shape of a frame's sprite). Masks nest.
class Mask : public Component {
public:
    bool inverted = false;
    /// Whether the graphic itself is drawn too, or only clips.
    bool showGraphic = true;
};

}  // namespace mortwake
