#pragma once
// Placement of a label's glyphs: tags, wrapping, shrinking to fit, alignment and outline.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_mesh.h"

namespace mortwake {

/// Where lines sit across their box.
enum class HorizontalAlign { Left, Center, Right };
/// Where the block of lines sits up and down its box.
enum class VerticalAlign { Top, Middle, Bottom };

/// How a label sets its text. Lengths are interface units.
struct TextStyle {
    std::shared_ptr<Font> font;
    float size = 24;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          ///< Latin breaks between words, Chinese between characters.
    bool richText = true;      ///< Reads `<color=...>` and `<size=...>` tags.
    bool shrinkToFit = false;  ///< Steps the size down, to `minSize` at most, until the text fits the box.
    float minSize = 10;
    float lineSpacing = 1;  ///< Multiplies the font's line height.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A glyph's quad in the box (origin at its bottom-left, y up) and its bitmap in the font's atlas.
struct PlacedGlyph {
    Rect rect;
    Vec2i atlasPlace{0};
    Vec2i atlasSize{0};
    Color color;
    bool outline = false;
};

/// Lays text out in a box of a given size. `pixelsPerUnit` is how many screen pixels one unit covers, so glyphs
/// are rasterised at the size they appear and their quads sit on whole pixels.
class TextLayout {
public:
    void Build(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);

    /// Outline quads come first, so that no outline covers a neighbour's fill.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    int LineCount() const { return lineCount_; }
    /// The characters of one line, without the spaces a wrap swallowed.
    std::u32string LineText(int index) const;
    /// The size the text was set at: the style's size, or smaller after shrinking to fit.
    float FittedSize() const { return fittedSize_; }
    /// Width of the widest line and height of all lines.
    Vec2 Extent() const { return extent_; }
    /// True when the text does not fit the box even at the size it was set at.
    bool Overflows() const { return overflows_; }
    /// Characters drawn with the missing-glyph box.
    int MissingCount() const { return missingCount_; }
    /// The atlas epoch the texture coordinates are valid for.
    uint64_t AtlasEpoch() const { return atlasEpoch_; }

    /// Appends the glyph quads moved by `origin`, with coordinates into the font's atlas.
    void AppendMesh(UiMesh& mesh, Vec2 origin, const Color& tint = Color::White()) const;

private:
    struct Line {
        size_t begin = 0, end = 0;  // characters; trailing spaces excluded
        float width = 0, ascender = 0, descender = 0, height = 0;
    };

    void BreakLines(float scale, float boxWidth, bool wrap);
    void MeasureLines(float scale);
    bool Fits(Vec2 box, bool wrap) const;
    void Place(const TextStyle& style, Vec2 box, float scale);
    int PixelSize(float size, float scale) const;

    std::vector<StyledChar> chars_;
    std::vector<bool> breakBefore_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::shared_ptr<Font> font_;
    float pixelsPerUnit_ = 1, baseSize_ = 0, spacing_ = 1;
    float fittedSize_ = 0;
    Vec2 extent_{0};
    int lineCount_ = 0, missingCount_ = 0;
    bool overflows_ = false;
    uint64_t atlasEpoch_ = 0;
};

}  // namespace mortwake
