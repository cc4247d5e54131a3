#pragma once
// The triangles of an image: simple, sliced, tiled or filled, cut from a texture, tinted and mirrored.

#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_mesh.h"

namespace mortwake {

/// How an image covers its rectangle: stretched, with borders kept, repeated, or partly filled.
enum class ImageType { Simple, Sliced, Tiled, Filled };
/// Which way a filled image grows.
enum class FillMethod { Horizontal, Vertical, Radial };

/// The part of a texture an image shows.
struct SpriteCut {
    Rect uv{0, 0, 1, 1};  ///< In the texture, 0..1, v up.
    Vec2 size{0};         ///< Pixels of the cut; tiles and borders are measured against it.
    Vec4 border{0};       ///< Left, bottom, right, top, in pixels of the cut: what slicing keeps unstretched.

    friend bool operator==(const SpriteCut&, const SpriteCut&) = default;
};

/// How an image covers its rectangle.
struct ImageLook {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;          ///< 0..1; anything else (NaN and infinities too) is clamped.
    bool fillReversed = false;     ///< From the right, from the top, or counter-clockwise.
    float radialStartDegrees = 0;  ///< Where a radial fill starts: 0 at the top, growing clockwise.
    bool fillCenter = true;        ///< A sliced or tiled image without it is a frame.
    bool preserveAspect = false;   ///< A simple or filled image keeps the cut's shape, centred.
    bool mirrorX = false, mirrorY = false;
    Color color;
    float pixelsPerUnit = 1;  ///< Sprite pixels in one interface unit, for borders and tiles.

    friend bool operator==(const ImageLook&, const ImageLook&) = default;
};

/// Builds image meshes. Everything is appended, so one mesh can hold a whole page.
class ImageGeometry {
public:
    /// The most quads a tiled image emits; past that its tiles grow so a tiny tile cannot flood the frame.
    static constexpr int kMaxTiles = 4096;

    static void Build(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh);
    /// `amount` clamped to 0..1, NaN and negative infinity counting as empty, positive infinity as full.
    static float ClampFill(float amount);

private:
    static void Simple(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh);
    static void Grid(const Rect& rect, const SpriteCut& cut, const ImageLook& look, bool tiled, UiMesh& mesh);
    static void LinearFill(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh);
    static void RadialFill(const Rect& rect, const SpriteCut& cut, const ImageLook& look, UiMesh& mesh);
    static void Tile(const Rect& rect, const Rect& uv, Vec2 tile, const Color& color, UiMesh& mesh);
};

}  // namespace mortwake
