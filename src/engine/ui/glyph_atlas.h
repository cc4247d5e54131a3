#pragma once
// One greyscale texture that holds every glyph rasterised so far, so a page of text draws from a single texture.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// Coverage bitmaps packed in shelves. It grows by doubling up to kMaxSide; when even that is full it is cleared,
/// and whatever cached places in it must ask again (see Clears()).
class GlyphAtlas {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int kPadding = 1;  ///< Empty pixels around each bitmap, so filtering never bleeds.

    explicit GlyphAtlas(int side = 512);

    /// The atlas that fonts share unless they are given another.
    static const std::shared_ptr<GlyphAtlas>& Shared();

    /// Places a `size` bitmap and returns its bottom-left pixel, or nothing when it cannot fit even after growing.
    /// May clear the atlas first (Clears() then counts up), so callers re-place after a failure of their caches.
    std::optional<Vec2i> Allocate(Vec2i size);
    /// Copies `rows` (top row first, `pitch` bytes apart) into the bitmap at `place`, flipping to bottom-up.
    void Write(Vec2i place, Vec2i size, const uint8_t* rows, int pitch);
    void Clear();

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Coverage 0..255, row 0 at the bottom.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    uint8_t At(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }

    /// Counts every change of the pixels, so a texture knows when to upload again.
    uint64_t Version() const { return version_; }
    /// Counts every change that moves texture coordinates (growth or clearing), so meshes know to rebuild.
    uint64_t Epoch() const { return epoch_; }
    /// Counts clearings: places handed out before are void.
    uint64_t Clears() const { return clears_; }

private:
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
    };

    std::optional<Vec2i> Place(Vec2i size);
    bool Grow();

    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::vector<Shelf> shelves_;
    uint64_t version_ = 0, epoch_ = 0, clears_ = 0;
};

}  // namespace mortwake
