/*
 * Packs glyph bitmaps left to right on horizontal shelves stacked from the bottom of one square or
 * 1:2 bitmap. Allocate tries Place, then Grow and Place again, and clears everything only when
 * growth is used up; the caller then passes the returned place to Write. Three counters tell users
 * whether to upload pixels, rebuild meshes or drop cached places.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace mortwake {

GlyphAtlas::GlyphAtlas(int side) {
    side = std::clamp(side, 16, kMaxSide);
    width_ = height_ = side;
    pixels_.assign(static_cast<size_t>(side) * side, 0);
}

const std::shared_ptr<GlyphAtlas>& GlyphAtlas::Shared() {
    static const auto shared = std::make_shared<GlyphAtlas>();
    return shared;
}

std::optional<Vec2i> GlyphAtlas::Allocate(Vec2i size) {
    if (size.x < 0 || size.y < 0 || size.x + 2 * kPadding > kMaxSide || size.y + 2 * kPadding > kMaxSide) {
        log::Warning("glyph atlas: a {}x{} bitmap can never fit", size.x, size.y);
        return std::nullopt;
    }
    for (;;) {
        if (auto place = Place(size)) return place;
        if (!Grow()) break;
    }
    log::Info("glyph atlas: full at {}x{}, clearing it", width_, height_);
    Clear();
    return Place(size);
}

std::optional<Vec2i> GlyphAtlas::Place(Vec2i size) {
    const Vec2i padded = size + 2 * kPadding;
    // The lowest shelf that is tall enough but not far taller keeps small glyphs off the tall shelves.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        // A bitmap 8 pixels high needs 10 with padding and accepts shelves from 10 to 17 high;
        // otherwise it opens a new shelf of exactly 10.
        if (shelf.height < padded.y || shelf.height > padded.y * 3 / 2 + 2) continue;
        if (shelf.usedWidth + padded.x > width_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (top + padded.y > height_ || padded.x > width_) return std::nullopt;
        shelves_.push_back({top, padded.y, 0});
        best = &shelves_.back();
    }
    const Vec2i place{best->usedWidth + kPadding, best->y + kPadding};
    best->usedWidth += padded.x;
    return place;
}

bool GlyphAtlas::Grow() {
    if (width_ >= kMaxSide && height_ >= kMaxSide) return false;
    // Rows are bottom-up, so doubling the height keeps every placed pixel where it was; widening copies rows.
    const int newWidth = height_ > width_ ? width_ * 2 : width_;
    const int newHeight = height_ > width_ ? height_ : height_ * 2;
    std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * newHeight, 0);
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&grown[static_cast<size_t>(y) * newWidth], &pixels_[static_cast<size_t>(y) * width_], width_);
    }
    pixels_ = std::move(grown);
    width_ = newWidth;
    height_ = newHeight;
    ++version_;
    // Places stay valid in pixels, so clears_ is left alone, but texture coordinates are fractions
    // of the new size and must be worked out again.
    ++epoch_;
    return true;
}

void GlyphAtlas::Write(Vec2i place, Vec2i size, const uint8_t* rows, int pitch) {
    if (place.x < 0 || place.y < 0 || place.x + size.x > width_ || place.y + size.y > height_) {
        log::Warning("glyph atlas: write outside the bitmap");
        return;
    }
    for (int row = 0; row < size.y; ++row) {
        const uint8_t* source = rows + static_cast<ptrdiff_t>(row) * pitch;
        // For a bitmap 3 rows high placed at y 10, row 0 lands on y 12 and row 2 on y 10.
        const int y = place.y + size.y - 1 - row;
        std::memcpy(&pixels_[static_cast<size_t>(y) * width_ + place.x], source, size.x);
    }
    ++version_;
}

void GlyphAtlas::Clear() {
    // Write does not touch the padding around a bitmap, so old pixels left here would show at the
    // edges of new glyphs.
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelves_.clear();
    ++version_;
    ++epoch_;
    ++clears_;
}

}  // namespace mortwake
