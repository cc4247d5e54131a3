#pragma once
// Decoding of label text: UTF-8 and the colour and size tags.

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace mortwake {

/// One character of a label with the colour and size its tags gave it.
struct StyledChar {
    char32_t code = 0;
    Color color;
    float size = 0;  ///< Interface units.
};

/// Turns label text into styled characters. Tags: `<color=red>` (a name), `<color=#rrggbb>` or `#rrggbbaa`,
/// `<size=32>` in interface units, each closed by `</color>` or `</size>` and nestable. Text that is not a
/// well-formed tag stays as written, so a stray '<' shows. Invalid UTF-8 becomes U+FFFD.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, const Color& color, float size, bool tags);
    /// The colour a tag value names, such as "red" or "#ff8000"; false when it names none.
    static bool ParseColor(std::string_view value, Color& color);
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace mortwake
