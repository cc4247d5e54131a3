/*
 * Turns label text into glyph rectangles placed inside a box, and those into textured quads. Build
 * parses the text, marks where lines may break, breaks and measures them, shrinks the size if
 * asked, and places the glyphs; AppendMesh then reads the result. The steps share the character
 * and line lists, so each BreakLines needs a MeasureLines before Fits or Place can use the widths.
 * Positions are in interface units with y upwards from the box's bottom, while the font is asked
 * in whole pixels.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/describe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rich_text.h"

namespace mortwake {

DESCRIBE_ENUM(HorizontalAlign, Left, Center, Right);
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom);
DESCRIBE(TextStyle, void,
         FIELDS(font, size, color, horizontal, vertical, wrap, richText, shrinkToFit, minSize, lineSpacing,
                outlineWidth, outlineColor));
namespace {

constexpr float kFitSlack = 1e-3f;  // units; keeps rounding from calling an exact fit an overflow

bool IsCjk(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x3ffff);
}

/// Punctuation that may not begin a line (closing marks) or end one (opening marks).
bool NoLineStart(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：？！）」』】》〉,.;:?!)]}”’…%";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【《〈([{“‘";
    return kOpening.find(c) != std::u32string_view::npos;
}

// A newline is not a space here, so trimming and skipping stop at it and the line break is kept.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

float Snap(float value, float pixelsPerUnit) {
    return std::round(value * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

// Size 32 at scale 0.5 and 1.5 pixels a unit gives 24. Breaking, measuring and placing all take
// their sizes from here, so a glyph is drawn at the size it was measured at.
int TextLayout::PixelSize(float size, float scale) const {
    return std::clamp(static_cast<int>(std::lround(size * scale * pixelsPerUnit_)), 1, Font::kMaxPixelSize);
}

void TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
    // Cleared ahead of the early returns, so a failed build leaves an empty layout and not the
    // previous text.
    glyphs_.clear();
    lines_.clear();
    lineCount_ = missingCount_ = 0;
    extent_ = Vec2(0);
    overflows_ = false;
    fittedSize_ = style.size;
    font_ = style.font;
    if (!font_) {
        log::Warning("text layout: no font");
        return;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit) || !(style.size > 0) || !std::isfinite(style.size)) {
        log::Warning("text layout: size {} at {} pixels a unit cannot be drawn", style.size, pixelsPerUnit);
        return;
    }
    pixelsPerUnit_ = pixelsPerUnit;
    baseSize_ = style.size;
    spacing_ = std::isfinite(style.lineSpacing) && style.lineSpacing > 0 ? style.lineSpacing : 1;
    box = glm::max(box, Vec2(0));

    chars_ = RichText::Parse(text, style.color, style.size, style.richText);
    // Entry i tells whether a line may begin at character i; in "ab cd" only entry 3 is set.
    breakBefore_.assign(chars_.size() + 1, false);
    for (size_t i = 1; i < chars_.size(); ++i) {
        const char32_t before = chars_[i - 1].code, after = chars_[i].code;
        const bool afterSpace = IsSpace(before) && !IsSpace(after);
        // Next to a CJK character a line may break without a space, unless that would strand a
        // closing mark at a line's start or an opening mark at a line's end.
        const bool cjk = (IsCjk(before) || IsCjk(after)) && !NoLineStart(after) && !NoLineEnd(before);
        breakBefore_[i] = afterSpace || cjk;
    }

    float scale = 1;
    BreakLines(scale, box.x, style.wrap);
    MeasureLines(scale);
    if (style.shrinkToFit && !Fits(box, style.wrap)) {
        // The largest whole size from minSize up that fits; minSize when none does.
        const float smallest = std::clamp(style.minSize, 1.0f, style.size);
        // Binary search, which takes it that sizes below a fitting one fit too. From 10 to 20 with
        // 16 the largest fit, it tries 15, 18, 16 and 17.
        int low = static_cast<int>(std::ceil(smallest)), high = static_cast<int>(std::floor(style.size));
        int best = low;
        while (low <= high) {
            const int middle = (low + high) / 2;
            // The scale applies to tagged sizes as well, so they keep their proportion: 40 in a
            // style of 20 becomes 30 when 15 is tried.
            BreakLines(middle / style.size, box.x, style.wrap);
            MeasureLines(middle / style.size);
            if (Fits(box, style.wrap)) {
                best = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        fittedSize_ = static_cast<float>(best);
        scale = fittedSize_ / style.size;
        // The lines still hold the last size tried, which need not be the best one.
        BreakLines(scale, box.x, style.wrap);
        MeasureLines(scale);
    }
    overflows_ = !Fits(box, style.wrap);

    // Asking for glyphs can clear the atlas, so the count is compared across the whole pass.
    const uint64_t clears = font_->Atlas().Clears();
    Place(style, box, scale);
    if (font_->Atlas().Clears() != clears) Place(style, box, scale);  // earlier places of this pass were voided
    atlasEpoch_ = font_->Atlas().Epoch();
}

void TextLayout::BreakLines(float scale, float boxWidth, bool wrap) {
    lines_.clear();
    auto advance = [&](size_t i) {
        const StyledChar& c = chars_[i];
        const char32_t code = c.code == U'\t' ? U' ' : c.code;
        return font_->Advance(code, PixelSize(c.size, scale)) / pixelsPerUnit_;
    };
    // Trailing spaces are cut so that they do not shift centred or right-aligned text. A line left
    // empty is still added and takes up height.
    auto finish = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(chars_[end - 1].code)) --end;
        lines_.push_back({begin, end});
    };
    size_t start = 0;
    float width = 0;
    for (size_t i = 0; i < chars_.size();) {
        const char32_t code = chars_[i].code;
        if (code == U'\n') {
            finish(start, i);
            start = ++i;
            width = 0;
            continue;
        }
        if (code == U'\r') {
            ++i;
            continue;
        }
        const float step = advance(i);
        // Spaces never wrap; they may hang over the edge and are trimmed. Requiring i > start puts
        // at least one character on a line, so the loop advances even in a box of zero width.
        if (wrap && i > start && !IsSpace(code) && width + step > boxWidth + kFitSlack) {
            size_t cut = i;
            while (cut > start && !breakBefore_[cut]) --cut;
            if (cut == start) cut = i;  // one word wider than the box breaks where it must
            finish(start, cut);
            start = cut;
            while (start < chars_.size() && IsSpace(chars_[start].code)) ++start;
            // Goes back to the cut and measures the carried characters again. With 10-unit
            // characters in a 50-unit box, "aaa bbb" overflows at index 5, is cut at 4, and the
            // second line starts over from the first b.
            i = start;
            width = 0;
            continue;
        }
        width += step;
        ++i;
    }
    // Runs even with nothing left, so empty text has one empty line and a final newline adds one.
    finish(start, chars_.size());
}

void TextLayout::MeasureLines(float scale) {
    const FontMetrics base = font_->Metrics(PixelSize(baseSize_, scale));
    extent_ = Vec2(0);
    for (Line& line : lines_) {
        line.width = 0;
        // Starting from the base size gives empty lines a height and keeps smaller tagged text
        // from pulling a line tighter.
        FontMetrics metrics = base;
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars_[i];
            if (c.code == U'\r') continue;
            const int pixels = PixelSize(c.size, scale);
            line.width += font_->Advance(c.code == U'\t' ? U' ' : c.code, pixels) / pixelsPerUnit_;
            if (c.size != baseSize_) {
                const FontMetrics own = font_->Metrics(pixels);
                metrics.ascender = std::max(metrics.ascender, own.ascender);
                // Descenders lie below the baseline as negative numbers, so the deepest is the
                // minimum.
                metrics.descender = std::min(metrics.descender, own.descender);
                metrics.lineHeight = std::max(metrics.lineHeight, own.lineHeight);
            }
        }
        line.ascender = metrics.ascender / pixelsPerUnit_;
        line.descender = metrics.descender / pixelsPerUnit_;
        line.height = metrics.lineHeight / pixelsPerUnit_;
        extent_.x = std::max(extent_.x, line.width);
    }
    lineCount_ = static_cast<int>(lines_.size());
}

bool TextLayout::Fits(Vec2 box, bool wrap) const {
    if (lines_.empty()) return true;
    return [&] {
        // From the top of the first line to the bottom of the last, plus the steps between
        // baselines. Three lines with ascender 12, descender -4, height 20 and spacing 1 take 16 +
        // 40 = 56. Place adds up the same sum, and the two must agree.
        float height = lines_.front().ascender - lines_.back().descender;
        for (size_t i = 1; i < lines_.size(); ++i) height += lines_[i].height * spacing_;
        return height;
    }() <= box.y + kFitSlack &&
           (wrap ? std::all_of(
                       lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.width <= box.x + kFitSlack || line.end - line.begin <= 1; })
                 : extent_.x <= box.x + kFitSlack);
}

void TextLayout::Place(const TextStyle& style, Vec2 box, float scale) {
    glyphs_.clear();
    missingCount_ = 0;
    if (lines_.empty()) return;
    const float spacing = spacing_;
    float blockHeight = lines_.front().ascender - lines_.back().descender;
    for (size_t i = 1; i < lines_.size(); ++i) blockHeight += lines_[i].height * spacing;
    extent_.y = blockHeight;

    float top = box.y;
    // A block of 56 in a box of 100 starts at 78, leaving 22 above and below; a block taller than
    // the box sticks out equally at both ends.
    if (style.vertical == VerticalAlign::Middle) top = (box.y + blockHeight) / 2;
    if (style.vertical == VerticalAlign::Bottom) top = blockHeight;

    // Not multiplied by scale, so shrunken text keeps its full outline; under half a pixel there
    // is none.
    const int outlinePixels = static_cast<int>(std::lround(std::max(0.0f, style.outlineWidth) * pixelsPerUnit_));
    // Held back and appended last, so all outlines precede all fills and a neighbour's outline is
    // not drawn over a letter.
    std::vector<PlacedGlyph> fills;
    float baseline = top - lines_.front().ascender;
    for (size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        if (index > 0) baseline -= line.height * spacing;
        float pen = 0;
        if (style.horizontal == HorizontalAlign::Center) pen = (box.x - line.width) / 2;
        if (style.horizontal == HorizontalAlign::Right) pen = box.x - line.width;
        pen = Snap(pen, pixelsPerUnit_);
        // A rounded copy: the baseline itself stays exact, or rounding errors would add up from
        // line to line.
        const float snappedBaseline = Snap(baseline, pixelsPerUnit_);
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars_[i];
            if (c.code == U'\r') continue;
            const int pixels = PixelSize(c.size, scale);
            if (IsSpace(c.code)) {
                pen += font_->Advance(U' ', pixels) / pixelsPerUnit_;
                continue;
            }
            const Glyph glyph = font_->GetGlyph(c.code, pixels);
            if (!glyph.present) ++missingCount_;
            auto place = [&](const Glyph& shape, const Color& color, bool outline) -> PlacedGlyph {
                // The vertical bearing is the glyph's top above the baseline, so a bearing of 10
                // with a height of 12 puts the bottom 2 pixels below it.
                const Rect rect{pen + static_cast<float>(shape.bearing.x) / pixelsPerUnit_,
                                snappedBaseline + static_cast<float>(shape.bearing.y - shape.size.y) / pixelsPerUnit_,
                                static_cast<float>(shape.size.x) / pixelsPerUnit_,
                                static_cast<float>(shape.size.y) / pixelsPerUnit_};
                return {rect, shape.atlasPlace, shape.size, color, outline};
            };
            if (outlinePixels > 0) {
                const Glyph outline = font_->GetGlyph(c.code, pixels, outlinePixels);
                if (outline.size.x > 0) glyphs_.push_back(place(outline, style.outlineColor, true));
            }
            if (glyph.size.x > 0) fills.push_back(place(glyph, c.color, false));
            // The fill's advance is used even with an outline, so outlining does not change the
            // spacing.
            pen += glyph.advance / pixelsPerUnit_;
        }
    }
    glyphs_.insert(glyphs_.end(), fills.begin(), fills.end());
}

std::u32string TextLayout::LineText(int index) const {
    // An index out of range gives empty text. The text returned lacks the trailing spaces that
    // breaking trimmed.
    if (index < 0 || index >= static_cast<int>(lines_.size())) return {};
    std::u32string text;
    for (size_t i = lines_[index].begin; i < lines_[index].end; ++i) text.push_back(chars_[i].code);
    return text;
}

void TextLayout::AppendMesh(UiMesh& mesh, Vec2 origin, const Color& tint) const {
    if (!font_) return;
    // Glyph places are kept in atlas pixels and divided by the atlas size only here: 64 in a width
    // of 256 becomes 0.25.
    const Vec2 atlas{static_cast<float>(font_->Atlas().Width()), static_cast<float>(font_->Atlas().Height())};
    for (const PlacedGlyph& glyph : glyphs_) {
        const Rect uv{glyph.atlasPlace.x / atlas.x, glyph.atlasPlace.y / atlas.y, glyph.atlasSize.x / atlas.x,
                      glyph.atlasSize.y / atlas.y};
        // Works on a copy, so one layout can be appended again with another origin or tint.
        Rect rect = glyph.rect;
        rect.x += origin.x;
        rect.y += origin.y;
        const Color color{glyph.color.r * tint.r, glyph.color.g * tint.g, glyph.color.b * tint.b,
                          glyph.color.a * tint.a};
        mesh.AddQuad(rect, uv, color);
    }
}

}  // namespace mortwake
