#pragma once
// A picture cut from a texture or an atlas.

#include <memory>
#include <string>

#include "engine/ui/image_geometry.h"

namespace mortwake {

class Texture;

/// A region of a texture with the borders that slicing keeps, as images draw it.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    SpriteCut cut;
    float pixelsPerUnit = 1;  ///< Sprite pixels in one interface unit.
};

}  // namespace mortwake
