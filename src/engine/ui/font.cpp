/*
 * Opens typefaces through FreeType, finds which font in a fallback chain has a character, and
 * turns its outline into a bitmap in the glyph atlas. GetGlyph is the path for drawing: it drops
 * places the atlas has voided, looks in the cache, picks a provider and calls Rasterise. Advance
 * and Metrics answer layout questions without touching the atlas. A FreeType face holds one
 * current pixel size, so Advance and Rasterise both set it before they load a glyph.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace mortwake {
namespace {

// Started on first use. If FreeType fails to start, the null result is kept, so later calls do not
// try again and FromBytes returns nullptr.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) log::Error("font: FreeType did not start");
        return made;
    }();
    return library;
}

constexpr float kFixed = 64.0f;  // FreeType's 26.6 fixed point

}  // namespace

struct Font::Face {
    std::vector<uint8_t> bytes;  // FreeType reads from this memory for the life of the face
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    // The bytes member is destroyed after this body has run, so the face is closed while the
    // memory it reads still exists.
    ~Face() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex, std::shared_ptr<GlyphAtlas> atlas) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::Error("font: cannot open {}", path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), path, faceIndex, std::move(atlas));
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name, int faceIndex,
                                      std::shared_ptr<GlyphAtlas> atlas) {
    if (!Library()) return nullptr;
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    if (FT_New_Memory_Face(Library(), face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), faceIndex,
                           &face->face) != 0) {
        face->face = nullptr;
        log::Error("font: {} is not a font FreeType can read (face {})", name, faceIndex);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face)) {
        log::Error("font: {} has no outlines", name);
        return nullptr;
    }
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    if (FT_Stroker_New(Library(), &face->stroker) != 0) face->stroker = nullptr;
    if (!atlas) atlas = GlyphAtlas::Shared();
    return std::shared_ptr<Font>(new Font(std::move(face), std::move(name), std::move(atlas)));
}

// The clear count is read through atlas_, which is declared earlier and so already set; the
// parameter has been moved from by then.
Font::Font(std::unique_ptr<Face> face, std::string name, std::shared_ptr<GlyphAtlas> atlas)
    : face_(std::move(face)), name_(std::move(name)), atlas_(std::move(atlas)), atlasClears_(atlas_->Clears()) {}

Font::~Font() = default;

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    if (!fallback || fallback.get() == this) {
        log::Warning("font: {} cannot fall back to nothing or to itself", name_);
        return;
    }
    fallbacks_.push_back(std::move(fallback));
}

// Index 0 is FreeType's missing glyph. The search goes depth first: with fallbacks A and B, the
// fallbacks of A are tried before B.
const Font* Font::Provider(char32_t code) const {
    if (FT_Get_Char_Index(face_->face, code) != 0) return this;
    for (const auto& fallback : fallbacks_) {
        if (const Font* provider = fallback->Provider(code)) return provider;
    }
    return nullptr;
}

bool Font::HasGlyph(char32_t code) const {
    return Provider(code) != nullptr;
}

const Glyph& Font::GetGlyph(char32_t code, int pixelSize, int outline) {
    // Other fonts may share the atlas and clear it between calls, so cached places are checked
    // against its clear count before use.
    if (atlas_->Clears() != atlasClears_) {
        glyphs_.clear();
        atlasClears_ = atlas_->Clears();
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, pixelSize);
    const Key key{code, pixelSize, outline};
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const Font* provider = Provider(code);
    const bool present = provider != nullptr;
    if (!present) {
        if (missing_.insert(code).second) log::Warning("font: {} has no glyph for U+{:04X}", name_, int(code));
        provider = this;
    }
    Glyph glyph = Rasterise(*provider, code, pixelSize, outline);
    if (atlas_->Clears() != atlasClears_) {
        // Placing this glyph cleared the atlas: every other cached place is void, this one is fresh.
        glyphs_.clear();
        atlasClears_ = atlas_->Clears();
    }
    glyph.present = present;
    return glyphs_[key] = glyph;
}

// Draws with the provider's face but stores into this font's atlas, so text with fallback
// characters still samples one texture. A FreeType failure on the way returns a glyph of size
// zero.
Glyph Font::Rasterise(const Font& provider, char32_t code, int pixelSize, int outline) {
    Glyph glyph;
    FT_Face face = provider.face_->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return glyph;
    // Outlines only: embedded bitmaps exist for a few sizes and would make those sizes look unlike the rest.
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    glyph.advance = static_cast<float>(face->glyph->advance.x) / kFixed;

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return glyph;
    if (outline > 0 && provider.face_->stroker) {
        // The radius is in 26.6 units, so an outline of 2 pixels passes 128. The advance was read
        // before this, so outlined text keeps the spacing of plain text.
        FT_Stroker_Set(provider.face_->stroker, static_cast<FT_Fixed>(outline * kFixed), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces shape and the plain outline is freed; if stroking fails, shape
        // stays as it was and is drawn without an outline.
        FT_Glyph_StrokeBorder(&shape, provider.face_->stroker, false, true);
    }
    // On success the bitmap replaces shape and the outline is freed; on failure shape is still the
    // outline, which has to be released here.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(shape);
        return glyph;
    }
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    glyph.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    glyph.bearing = {bitmapGlyph->left, bitmapGlyph->top};
    if (glyph.size.x > 0 && glyph.size.y > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        if (auto place = atlas_->Allocate(glyph.size)) {
            glyph.atlasPlace = *place;
            // With a negative pitch FreeType stores the rows bottom-up; start from the top row either way.
            const uint8_t* top = bitmap.pitch >= 0 ? bitmap.buffer : bitmap.buffer - bitmap.pitch * (bitmap.rows - 1);
            atlas_->Write(*place, glyph.size, top, bitmap.pitch);
        } else {
            glyph.size = {0, 0};
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

// These entries hold no atlas places, so they outlast a clearing of the atlas.
float Font::Advance(char32_t code, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const Key key{code, pixelSize, 0};
    if (auto found = advances_.find(key); found != advances_.end()) return found->second;
    const Font* provider = Provider(code);
    if (!provider) provider = this;
    FT_Face face = provider->face_->face;
    float advance = 0;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
        advance = static_cast<float>(face->glyph->advance.x) / kFixed;
    }
    return advances_[key] = advance;
}

FontMetrics Font::Metrics(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const FT_Face face = face_->face;
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
    FontMetrics metrics;
    metrics.ascender = static_cast<float>(face->ascender) * scale;
    metrics.descender = static_cast<float>(face->descender) * scale;
    // With 1000 units per em at 20 pixels, an ascender of 900, a descender of -300 and a height of
    // 1100 give 18, -6 and 22; the line height becomes 24, so neighbouring lines do not overlap.
    metrics.lineHeight = std::max(static_cast<float>(face->height) * scale, metrics.ascender - metrics.descender);
    return metrics;
}

}  // namespace mortwake
