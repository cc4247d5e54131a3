#pragma once
// Text on a page.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace mortwake {

/// Sets `text` in its rectangle with `style`: wrapping, shrinking to fit, alignment, outline and tags. Glyphs are
/// rasterised at the size they appear on the screen. With no font of its own it uses DefaultFont().
class Label : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// The font of labels that name none; the program sets it once.
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& DefaultFont();

    std::shared_ptr<Texture> MainTexture() const override { return nullptr; }
    bool SamplesGlyphs() const override { return true; }
    /// The font this label draws with.
    std::shared_ptr<Font> UsedFont() const { return style.font ? style.font : DefaultFont(); }
    /// The layout of the last build.
    const TextLayout& Layout() const { return layout_; }

protected:
    void Build(UiMesh& mesh, const Rect& rect) override;
    bool FieldsChanged() override;

private:
    TextLayout layout_;
    std::string builtText_;
    TextStyle builtStyle_;
    uint64_t builtEpoch_ = 0;
};

}  // namespace mortwake
