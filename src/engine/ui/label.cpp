/*
 * Builds a label's text mesh and decides when it must be built again. FieldsChanged compares the
 * text, style, resolved font and glyph atlas epoch with the last ones seen; Build lays the text
 * out and notes the epoch it ended on. Labels without a font share the default slot.
 */
#include "engine/ui/label.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(Label, Graphic, FIELDS(text, style));
namespace {

std::shared_ptr<Font>& DefaultFontSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

void Label::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultFontSlot() = std::move(font);
}

const std::shared_ptr<Font>& Label::DefaultFont() {
    return DefaultFontSlot();
}

bool Label::FieldsChanged() {
    TextStyle current = style;
    // The resolved font is compared, so a new default font also rebuilds labels that name none.
    current.font = UsedFont();
    const uint64_t epoch = current.font ? current.font->Atlas().Epoch() : 0;
    if (text == builtText_ && current == builtStyle_ && epoch == builtEpoch_) return false;
    builtText_ = text;
    builtStyle_ = current;
    builtEpoch_ = epoch;
    return true;
}

void Label::Build(UiMesh& mesh, const Rect& rect) {
    TextStyle used = style;
    used.font = UsedFont();
    layout_.Build(text, used, rect.Size(), PixelsPerUnit());
    layout_.AppendMesh(mesh, rect.Min(), color);
    // Rasterising may have grown or cleared the atlas: what this build placed is valid for the new epoch.
    builtEpoch_ = used.font ? used.font->Atlas().Epoch() : 0;
}

}  // namespace mortwake
