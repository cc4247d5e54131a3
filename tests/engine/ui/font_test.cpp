/*
 * Loads real font files and checks the glyphs rasterised from them: size, ink, fallback, outline,
 * caching and limits. A font draws each glyph into a GlyphAtlas and remembers it by code and pixel
 * size, and Ink reads the atlas back to show that something was really drawn. The tests that
 * rasterise pass in their own atlas, so glyphs from one do not fill another's.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include "engine/ui/fonts.h"

namespace mortwake {
namespace {

using testing::kBodyFont;
using testing::kChineseFont;

/// Sum of a glyph's coverage in its atlas, a measure of how much ink it has.
int Ink(const Font& font, const Glyph& glyph) {
    // Adds up the coverage bytes, so a fully inked pixel counts 255 and an empty glyph gives 0.
    int ink = 0;
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) ink += font.Atlas().At(glyph.atlasPlace.x + x, glyph.atlasPlace.y + y);
    }
    return ink;
}

TEST(Font, RasterisesAtTheAskedPixelSize) {
    auto font = Font::Load(kBodyFont, 0, std::make_shared<GlyphAtlas>(256));
    ASSERT_TRUE(font);
    const Glyph small = font->GetGlyph(U'H', 20);
    const Glyph large = font->GetGlyph(U'H', 80);
    ASSERT_TRUE(small.present);
    // A cap height of about 0.7 em: sharp text is drawn from a bitmap of its own size, not a scaled one.
    EXPECT_NEAR(small.size.y, 14, 2);
    // The small height is rounded to whole pixels and an error of one grows to four here, hence
    // the tolerance.
    EXPECT_NEAR(large.size.y, 4 * small.size.y, 4);
    EXPECT_NEAR(large.advance, 4 * small.advance, 2);
    EXPECT_EQ(small.bearing.y, small.size.y) << "H sits on the baseline";
    // Four times the size means about sixteen times the area; ten leaves room for rounding and
    // soft edges.
    EXPECT_GT(Ink(*font, large), 10 * Ink(*font, small));
    EXPECT_EQ(&font->GetGlyph(U'H', 20), &font->GetGlyph(U'H', 20)) << "cached per size";
}

TEST(Font, FallsBackForBothChineseScriptsAndReportsWhatNoFontHas) {
    // One atlas for both fonts, so Ink can read a glyph through body even when the fallback font
    // supplied it.
    auto atlas = std::make_shared<GlyphAtlas>(256);
    auto body = Font::Load(kBodyFont, 0, atlas);
    auto chinese = Font::Load(kChineseFont, 0, atlas);
    ASSERT_TRUE(body && chinese);
    EXPECT_FALSE(body->HasGlyph(U'门'));
    body->AddFallback(chinese);
    for (char32_t code : {U'门', U'門', U'龍', U'龙', U'a'}) {
        const Glyph& glyph = body->GetGlyph(code, 32);
        EXPECT_TRUE(glyph.present) << int(code);
        // At least the ink of twenty full pixels, which rules out a blank bitmap.
        EXPECT_GT(Ink(*body, glyph), 255 * 20) << int(code);
    }
    // The failed HasGlyph query above, made before the fallback was added, leaves no entry here.
    EXPECT_TRUE(body->MissingCodes().empty());

    const char32_t privateUse = 0xE123;
    EXPECT_FALSE(body->HasGlyph(privateUse));
    const Glyph& missing = body->GetGlyph(privateUse, 32);
    EXPECT_FALSE(missing.present);
    EXPECT_GT(missing.advance, 0) << "drawn as the missing-glyph box";
    EXPECT_EQ(body->MissingCodes(), std::set<char32_t>{privateUse});
}

TEST(Font, OutlineGlyphIsLargerByTheOutlineOnEachSide) {
    auto font = Font::Load(kBodyFont, 0, std::make_shared<GlyphAtlas>(256));
    ASSERT_TRUE(font);
    const Glyph fill = font->GetGlyph(U'O', 40);
    const Glyph outline = font->GetGlyph(U'O', 40, 3);
    EXPECT_NEAR(outline.size.x, fill.size.x + 6, 2);
    // The outline adds 3 pixels per side, so the bitmap is 6 wider and starts 3 further left. The
    // advance stays equal, which keeps outline and fill aligned along a line of text.
    EXPECT_NEAR(outline.bearing.x, fill.bearing.x - 3, 1);
    EXPECT_EQ(outline.advance, fill.advance);
}

TEST(Font, CachedGlyphsAreDroppedWhenTheAtlasClears) {
    auto atlas = std::make_shared<GlyphAtlas>(64);
    auto font = Font::Load(kBodyFont, 0, atlas);
    ASSERT_TRUE(font);
    // Fetched only to fill the cache. If that entry outlived the clear, its place would point at
    // empty atlas pixels and the ink would be 0.
    font->GetGlyph(U'A', 30);
    atlas->Clear();
    const Glyph again = font->GetGlyph(U'A', 30);
    EXPECT_GT(Ink(*font, again), 0) << "re-rasterised into the cleared atlas";
}

TEST(Font, BadFilesAndSizesAreRefusedOrClamped) {
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(Font::FromBytes({1, 2, 3, 4}, "junk"));
    auto font = Font::Load(kBodyFont, 0, std::make_shared<GlyphAtlas>(64));
    ASSERT_TRUE(font);
    EXPECT_GT(font->GetGlyph(U'x', -5).advance, 0);
    EXPECT_LE(font->GetGlyph(U'x', 100000).size.y, Font::kMaxPixelSize);
    const FontMetrics metrics = font->Metrics(100);
    EXPECT_GT(metrics.ascender, 80);
    // Descenders are negative, below the baseline, so the line height checked next must exceed 80
    // + 15 = 95.
    EXPECT_LT(metrics.descender, -15);
    EXPECT_GE(metrics.lineHeight, metrics.ascender - metrics.descender);
}

}  // namespace
}  // namespace mortwake
