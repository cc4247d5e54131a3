/*
 * Checks how the atlas hands out room for glyph bitmaps: Allocate finds a place, Write copies the
 * pixels in, and At reads them back. It grows while it can, keeping earlier places valid, and once
 * at its largest side it clears itself to make room.
 */
#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace mortwake {
namespace {

TEST(GlyphAtlas, PlacesDoNotOverlapAndSurviveGrowth) {
    GlyphAtlas atlas(64);
    std::vector<std::pair<Vec2i, Vec2i>> placed;
    // Sizes below reach at most 19 x 18, so this one 20 x 20 block can feed each Write, with 20 as
    // the row stride.
    const std::vector<uint8_t> ink(20 * 20, 200);
    for (int i = 0; i < 40; ++i) {
        const Vec2i size{5 + i % 15, 6 + i % 13};
        auto place = atlas.Allocate(size);
        ASSERT_TRUE(place);
        atlas.Write(*place, size, ink.data(), 20);
        placed.push_back({*place, size});
    }
    // The bitmaps cover 5487 pixels before padding, against 4096 in the first atlas.
    EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64) << "forty bitmaps do not fit 64x64 without growing";
    EXPECT_EQ(atlas.Clears(), 0u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto [place, size] = placed[i];
        // Ink is still where it was written, and the padding around it is empty.
        EXPECT_EQ(atlas.At(place.x, place.y), 200);
        EXPECT_EQ(atlas.At(place.x + size.x - 1, place.y + size.y - 1), 200);
        EXPECT_EQ(atlas.At(place.x - 1, place.y), 0);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto [other, otherSize] = placed[j];
            // Two rectangles are apart if one ends before the other begins on either axis;
            // touching edges count as apart.
            const bool apart = place.x + size.x <= other.x || other.x + otherSize.x <= place.x ||
                               place.y + size.y <= other.y || other.y + otherSize.y <= place.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
}

TEST(GlyphAtlas, WriteFlipsRowsToBottomUp) {
    GlyphAtlas atlas(16);
    const uint8_t rows[] = {1, 2, 3, 4};  // top row 1 2, bottom row 3 4
    const auto place = atlas.Allocate({2, 2});
    ASSERT_TRUE(place);
    atlas.Write(*place, {2, 2}, rows, 2);
    // The lowest y holds the last source row, so 3 is at the bottom left and 2 at the top right.
    EXPECT_EQ(atlas.At(place->x, place->y), 3);
    EXPECT_EQ(atlas.At(place->x + 1, place->y + 1), 2);
}

TEST(GlyphAtlas, ClearsWhenFullAtItsLargestAndRefusesWhatNeverFits) {
    GlyphAtlas atlas(GlyphAtlas::kMaxSide);
    // Two of these need the full height with nothing left for padding, so the second fits only
    // after a clear.
    const Vec2i big{GlyphAtlas::kMaxSide - 2, GlyphAtlas::kMaxSide / 2};
    ASSERT_TRUE(atlas.Allocate(big));
    EXPECT_EQ(atlas.Clears(), 0u);
    ASSERT_TRUE(atlas.Allocate(big));
    EXPECT_EQ(atlas.Clears(), 1u) << "the second half-atlas bitmap needs room the padding took";
    EXPECT_FALSE(atlas.Allocate({GlyphAtlas::kMaxSide, 4}));
    EXPECT_FALSE(atlas.Allocate({-1, 4}));
}

}  // namespace
}  // namespace mortwake
