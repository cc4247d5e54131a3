/*
 * Loads the condensed text font, hangs the Chinese font on it as a fallback and makes the pair the
 * labels' default font.
 */
#include "desktop/system_fonts.h"

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace mortwake {

namespace {

// Installed by the packages that packages.txt lists.
constexpr const char* kText = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf";
constexpr const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace

bool SystemFonts::Use() {
    auto text = Font::Load(kText);
    if (!text) {
        log::Error("no text font at {}", kText);
        return false;
    }
    // A missing fallback is logged but does not fail the call: Latin labels still work.
    if (auto chinese = Font::Load(kChinese))
        text->AddFallback(chinese);
    else
        log::Error("no Chinese font at {}", kChinese);
    Label::SetDefaultFont(text);
    return true;
}

}  // namespace mortwake
