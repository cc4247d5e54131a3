/*
 * Lays out text with real fonts and checks the line breaks, fitted size, alignment and glyph
 * rectangles of TextLayout, and in one test the pixels it would draw. Each test adjusts the shared
 * style and calls Build, which replaces the previous result, then reads lines, glyphs or mesh
 * bounds. Most expectations are measured from the font or allow a tolerance, because ink does not
 * fill the line box exactly. The last test reads a TextStyle from JSON.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/ui/fonts.h"
#include "engine/ui/soft_raster.h"

namespace mortwake {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both fonts draw into this one atlas, so a test can look up Latin and Chinese glyphs in
        // the same place. A new one is made for each test.
        atlas = std::make_shared<GlyphAtlas>(512);
        font = Font::Load(testing::kBodyFont, 0, atlas);
        auto chinese = Font::Load(testing::kChineseFont, 0, atlas);
        ASSERT_TRUE(font && chinese);
        font->AddFallback(chinese);
        style.font = font;
        style.size = 20;
    }

    // Lays the text out again with the current style, so changes to style take effect at the next
    // call.
    std::vector<std::u32string> Lines(std::string_view text, Vec2 box, float pixelsPerUnit = 1) {
        layout.Build(text, style, box, pixelsPerUnit);
        std::vector<std::u32string> lines;
        for (int i = 0; i < layout.LineCount(); ++i) lines.push_back(layout.LineText(i));
        return lines;
    }

    // Bounds of the glyph quads with the box's lower left corner at the origin, not of the line
    // boxes; y points up.
    Rect Bounds() const {
        UiMesh mesh;
        layout.AppendMesh(mesh, {0, 0});
        return mesh.Bounds();
    }

    std::shared_ptr<GlyphAtlas> atlas;
    std::shared_ptr<Font> font;
    TextStyle style;
    TextLayout layout;
};

TEST_F(TextLayoutTest, LatinWrapsBetweenWordsAndBreaksAWordOnlyWhenItMust) {
    const float width = font->Advance(U'x', 20) * 12;  // about twelve letters
    using Lines = std::vector<std::u32string>;
    // The local alias Lines hides the fixture's method of that name, hence the explicit this.
    // "alpha beta" has ten letters and fits in about twelve; adding "gamma" would make sixteen.
    EXPECT_EQ(this->Lines("alpha beta gamma delta", {width, 500}), (Lines{U"alpha beta", U"gamma delta"}));
    EXPECT_EQ(this->Lines("a\n\nb  c", {width, 500}), (Lines{U"a", U"", U"b  c"})) << "explicit breaks keep spaces";
    const auto broken = this->Lines("abcdefghijklmnopqrstuvwxyz", {width, 500});
    ASSERT_GE(broken.size(), 2u);
    std::u32string joined;
    for (const auto& line : broken) joined += line;
    // The pieces joined give back the word, so a forced break neither drops a letter nor adds a
    // hyphen.
    EXPECT_EQ(joined, U"abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(this->Lines("alpha beta gamma delta", {width, 500})[0], U"alpha beta");
    style.wrap = false;
    EXPECT_EQ(this->Lines("alpha beta gamma delta", {width, 500}).size(), 1u);
}

TEST_F(TextLayoutTest, ChineseWrapsBetweenCharactersKeepingClosingMarksOffALineStart) {
    // Room for three full-width characters, with one unit spare against rounding.
    const float width = font->Advance(U'中', 20) * 3 + 1;
    using Lines = std::vector<std::u32string>;
    EXPECT_EQ(this->Lines("城市已经安静下来", {width, 500}), (Lines{U"城市已", U"经安静", U"下来"}));
    // Breaking after three characters would put the comma at the start of the second line, so 中
    // moves down with it and the first line keeps two.
    EXPECT_EQ(this->Lines("繁體中，文字", {width, 500}), (Lines{U"繁體", U"中，文", U"字"}));
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
    // With shrinkToFit on, size is the upper limit and minSize the lower one.
    style.size = 40;
    style.shrinkToFit = true;
    style.minSize = 10;
    const Vec2 box{200, 50};
    layout.Build("The town went quiet at dusk and nobody came back", style, box, 1);
    EXPECT_LT(layout.FittedSize(), 40);
    EXPECT_GE(layout.FittedSize(), 10);
    EXPECT_FALSE(layout.Overflows());
    const Rect bounds = Bounds();
    EXPECT_GE(bounds.y, -0.01f);
    EXPECT_LE(bounds.YMax(), box.y + 0.01f);
    EXPECT_LE(bounds.XMax(), box.x + 0.01f);
    // One size larger would not have fitted.
    TextStyle larger = style;
    larger.shrinkToFit = false;
    larger.size = layout.FittedSize() + 1;
    TextLayout check;
    check.Build("The town went quiet at dusk and nobody came back", larger, box, 1);
    // Together with the fit above, this pins the result to within one unit of the largest size
    // that fits.
    EXPECT_TRUE(check.Overflows());

    layout.Build("Far too much text for a box this small, even at the smallest size", style, {40, 10}, 1);
    // When even the smallest size is too large, the size stays at minSize and the overflow is
    // reported.
    EXPECT_EQ(layout.FittedSize(), 10);
    EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    const Vec2 box{300, 100};
    style.wrap = false;
    // No alignment is set yet, so this also fixes the defaults: left and top.
    layout.Build("Mortwake", style, box, 1);
    const Rect topLeft = Bounds();
    EXPECT_NEAR(topLeft.x, 1, 2);
    EXPECT_NEAR(topLeft.YMax(), box.y - 3, 3);

    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    layout.Build("Mortwake", style, box, 1);
    const Rect middle = Bounds();
    EXPECT_NEAR(middle.Center().x, 150, 1.5f);
    EXPECT_NEAR(middle.Center().y, 50, 4) << "the line box is centred, descender room included";

    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    layout.Build("Mortwake", style, box, 1);
    const Rect bottomRight = Bounds();
    EXPECT_NEAR(bottomRight.XMax(), box.x, 2);
    EXPECT_NEAR(bottomRight.y, 5, 3) << "the baseline sits a descender above the bottom";
}

TEST_F(TextLayoutTest, TagsColourAndSizeTheGlyphs) {
    style.color = Color::White();
    layout.Build("a<color=red>b</color><size=40>c</size>", style, {400, 100}, 1);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[0].color, Color::White());
    EXPECT_EQ(layout.Glyphs()[1].color, Color::Hex(0xff0000));
    // Both letters have no ascender, so doubling the size should about double the height; 1.7
    // leaves room for rounding to whole pixels.
    EXPECT_GT(layout.Glyphs()[2].rect.height, layout.Glyphs()[0].rect.height * 1.7f);
}

TEST_F(TextLayoutTest, OutlinesComeFirstAndFollowTheOutlineColour) {
    style.outlineWidth = 2;
    style.outlineColor = Color::Hex(0x102030);
    layout.Build("ab", style, {400, 100}, 1);
    // Two letters give four glyphs, the outlines first. Glyphs are drawn in order, so no outline
    // covers the fill of a neighbouring letter.
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_TRUE(layout.Glyphs()[0].outline && layout.Glyphs()[1].outline);
    EXPECT_FALSE(layout.Glyphs()[2].outline || layout.Glyphs()[3].outline);
    EXPECT_EQ(layout.Glyphs()[0].color, style.outlineColor);
    // An outline of 2 on each side adds 4 to the width; the tolerance covers pixel rounding.
    EXPECT_NEAR(layout.Glyphs()[0].rect.width, layout.Glyphs()[2].rect.width + 4, 1.5f);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedAtTheirScreenSizeOnWholePixels) {
    const float scale = 2.5f;  // a 1280 x 720 page shown at 3200 x 1800
    layout.Build("Hx门", style, {400, 100}, scale);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // Each atlas pixel must land on one screen pixel: size in units times the scale equals the
        // bitmap's size, and the corner falls on a whole pixel. Otherwise the text would be
        // resampled and look blurred.
        EXPECT_FLOAT_EQ(glyph.rect.width * scale, static_cast<float>(glyph.atlasSize.x));
        EXPECT_FLOAT_EQ(glyph.rect.height * scale, static_cast<float>(glyph.atlasSize.y));
        EXPECT_NEAR(glyph.rect.x * scale, std::round(glyph.rect.x * scale), 1e-3f);
        EXPECT_NEAR(glyph.rect.y * scale, std::round(glyph.rect.y * scale), 1e-3f);
    }
    // Size 20 at scale 2.5 is 50 pixels, and 0.71 of that is 35.5.
    EXPECT_NEAR(layout.Glyphs()[0].atlasSize.y, 0.71f * 20 * scale, 2) << "cap height at 50 pixels";
}

TEST_F(TextLayoutTest, ChineseGlyphsLeaveInk) {
    layout.Build("门門", style, {100, 40}, 1);
    EXPECT_EQ(layout.MissingCount(), 0);
    UiMesh mesh;
    layout.AppendMesh(mesh, {0, 0});
    testing::SoftRaster raster(100, 40);
    const GlyphAtlas& glyphs = *atlas;
    // Reads the atlas as white with the glyph's coverage as alpha. The clamp is needed because a
    // coordinate of 1 would index one past the last column or row.
    raster.Draw(mesh, [&](Vec2 uv) {
        const int x = std::clamp(static_cast<int>(uv.x * glyphs.Width()), 0, glyphs.Width() - 1);
        const int y = std::clamp(static_cast<int>(uv.y * glyphs.Height()), 0, glyphs.Height() - 1);
        return Color(1, 1, 1, glyphs.At(x, y) / 255.0f);
    });
    // The simplified character has fewer strokes than the traditional one beside it.
    int left = 0, right = 0;
    // The first character's advance separates the two, so each pixel column counts for one of
    // them.
    const float half = font->Advance(U'门', 20);
    for (int y = 0; y < 40; ++y) {
        // White over the black background makes red equal to the coverage, so a pixel counts as
        // ink when it is more than half covered.
        for (int x = 0; x < 100; ++x) (x < half ? left : right) += raster.At(x, y).r > 0.5f;
    }
    EXPECT_GT(left, 20);
    EXPECT_GT(right, left);
}

TEST_F(TextLayoutTest, MissingGlyphsAreCountedAndBadInputDrawsNothing) {
    layout.Build("a\uE123b", style, {100, 40}, 1);
    EXPECT_EQ(layout.MissingCount(), 1);
    for (float scale : {0.0f, -1.0f, NAN, INFINITY}) {
        // The layout still holds the glyphs of the text above when the first bad scale arrives, so
        // a Build that draws nothing must also clear the old result.
        layout.Build("abc", style, {100, 40}, scale);
        EXPECT_TRUE(layout.Glyphs().empty()) << scale;
    }
    style.font = nullptr;
    layout.Build("abc", style, {100, 40}, 1);
    EXPECT_TRUE(layout.Glyphs().empty());
}

}  // namespace
}  // namespace mortwake

namespace mortwake {
namespace {

TEST(TextStyleRecord, ReadsFromTemplateJsonWithEnumNames) {
    TextStyle style;
    std::string errors;
    const auto json = Json::Parse(R"({"size": 32, "horizontal": "Center", "vertical": "Bottom", "color": "#ff8000",
                                      "shrinkToFit": true, "outlineWidth": 1.5})");
    ASSERT_TRUE(json);
    ASSERT_TRUE(Describe::FromJson(*json, style, &errors)) << errors;
    EXPECT_EQ(style.size, 32);
    EXPECT_EQ(style.horizontal, HorizontalAlign::Center);
    EXPECT_EQ(style.vertical, VerticalAlign::Bottom);
    EXPECT_EQ(style.color, Color::Hex(0xff8000));
    EXPECT_TRUE(style.shrinkToFit);
    // An unknown enum name makes the read fail instead of falling back to some value.
    EXPECT_FALSE(Describe::FromJson(*Json::Parse(R"({"horizontal": "Sideways"})"), style, &errors));
}

}  // namespace
}  // namespace mortwake
