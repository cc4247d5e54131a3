#pragma once
// Typefaces read with FreeType and rasterised per pixel size into a glyph atlas.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/glyph_atlas.h"

namespace mortwake {

/// One rasterised glyph at one pixel size. Distances are pixels; y is up from the baseline.
struct Glyph {
    bool present = false;  ///< False when no font in the chain has the character: this is the missing-glyph box.
    Vec2i size{0};         ///< Of the bitmap.
    Vec2i bearing{0};      ///< From the pen on the baseline to the bitmap's left edge and top edge.
    float advance = 0;     ///< Pen movement after the glyph.
    Vec2i atlasPlace{0};   ///< Bottom-left of the bitmap in the atlas.
};

/// Vertical measures of a font at one pixel size, in pixels.
struct FontMetrics {
    float ascender = 0;   ///< Above the baseline.
    float descender = 0;  ///< Below the baseline, negative.
    float lineHeight = 0;
};

/// A typeface with a chain of fallbacks (a Latin face falling back to one with Chinese, say). Glyphs are
/// rasterised at the exact pixel size asked for, so text stays sharp at any scale; each size is cached.
class Font {
public:
    static constexpr int kMaxPixelSize = 512;

    /// Reads a font file (`faceIndex` picks a face of a collection). Returns nullptr, logged, on failure.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0,
                                      std::shared_ptr<GlyphAtlas> atlas = nullptr);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name, int faceIndex = 0,
                                           std::shared_ptr<GlyphAtlas> atlas = nullptr);
    ~Font();

    const std::string& Name() const { return name_; }
    GlyphAtlas& Atlas() const { return *atlas_; }
    const std::shared_ptr<GlyphAtlas>& SharedAtlas() const { return atlas_; }

    /// Characters this font lacks are looked up in the fallbacks, in the order they were added.
    void AddFallback(std::shared_ptr<Font> fallback);
    /// Whether this font or a fallback has the character.
    bool HasGlyph(char32_t code) const;

    /// The glyph at `pixelSize` (clamped to 1..kMaxPixelSize), grown by an outline of `outline` pixels when that is
    /// above zero. A character no font in the chain has is logged once and drawn as the missing-glyph box.
    /// The reference stays valid until the atlas is cleared.
    const Glyph& GetGlyph(char32_t code, int pixelSize, int outline = 0);
    /// The pen movement of a glyph in pixels, measured without rasterising it.
    float Advance(char32_t code, int pixelSize);
    FontMetrics Metrics(int pixelSize) const;
    /// Every character asked for that no font in the chain had.
    const std::set<char32_t>& MissingCodes() const { return missing_; }

private:
    struct Face;
    struct Key {
        char32_t code;
        int pixelSize, outline;
        auto operator<=>(const Key&) const = default;
    };

    Font(std::unique_ptr<Face> face, std::string name, std::shared_ptr<GlyphAtlas> atlas);
    /// The font in the chain that has `code`, or nullptr.
    const Font* Provider(char32_t code) const;
    Glyph Rasterise(const Font& provider, char32_t code, int pixelSize, int outline);

    std::unique_ptr<Face> face_;
    std::string name_;
    std::shared_ptr<GlyphAtlas> atlas_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    std::map<Key, Glyph> glyphs_;
    std::map<Key, float> advances_;
    uint64_t atlasClears_ = 0;
    std::set<char32_t> missing_;
};

}  // namespace mortwake
