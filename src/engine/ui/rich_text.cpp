/*
 * Turns UTF-8 text with optional colour and size tags into a list of characters that each carry
 * their own colour and size. Parse decodes the whole string first, then walks it, asking ReadTag
 * for a tag at an opening bracket. A tag it understands changes the current style and is left out;
 * anything else stays as visible text. Malformed bytes are not an error but become replacement
 * characters.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace mortwake {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"red", 0xff0000},   {"green", 0x00ff00},  {"blue", 0x0000ff},    {"white", 0xffffff},
    {"black", 0x000000}, {"yellow", 0xffff00}, {"orange", 0xffa500},  {"grey", 0x808080},
    {"gray", 0x808080},  {"cyan", 0x00ffff},   {"magenta", 0xff00ff}, {"purple", 0x800080},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A tag at the start of `text`: its name, its value after '=', whether it closes, and its length.
struct Tag {
    std::string_view name, value;
    bool closing = false;
    size_t length = 0;
};

// name and value are views into storage, so they last only until the next call refills it. The
// closing bracket must come within 64 places, which keeps a lone opening bracket from swallowing a
// long text; size=20 in brackets has it at 8 and a length of 9.
bool ReadTag(std::u32string_view text, std::string& storage, Tag& tag) {
    const size_t end = text.find(U'>');
    if (text.empty() || text[0] != U'<' || end == std::u32string_view::npos || end > 64) return false;
    storage.clear();
    for (char32_t c : text.substr(1, end - 1)) {
        if (c > 0x7f) return false;
        storage.push_back(static_cast<char>(c));
    }
    std::string_view body = storage;
    tag.closing = body.starts_with('/');
    if (tag.closing) body.remove_prefix(1);
    const size_t equals = body.find('=');
    tag.name = body.substr(0, equals);
    tag.value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
    if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"') {
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    tag.length = end + 1;
    return true;
}

}  // namespace

std::u32string RichText::DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, costs one
        // marker and one byte.
        if (length == 0 || i + length > text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: for c3 a9 the mask is 1f, leaving 3, and the 29
        // from the second byte makes it e9.
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms and surrogates are not characters.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= kSmallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        decoded.push_back(valid ? code : kReplacement);
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // is still found; c0 80 gives two markers.
        i += valid ? length : 1;
    }
    return decoded;
}

bool RichText::ParseColor(std::string_view value, Color& color) {
    for (const NamedColor& named : kNamedColors) {
        if (value == named.name) {
            color = Color::Hex(named.rgb);
            return true;
        }
    }
    // Six or eight digits must follow the hash, so the pairs read below stay in range; without the
    // last pair alpha stays 1.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return false;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, channel = 0; i < value.size(); i += 2, ++channel) {
        const int high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, const Color& color, float size, bool tags) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<StyledChar> styled;
    styled.reserve(decoded.size());
    // The first entry is the caller's style and is never popped, so back() always has a value and
    // a surplus closing tag is swallowed without effect. Colours and sizes are kept apart, so
    // their tags may overlap.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    std::string storage;
    const std::u32string_view view = decoded;
    for (size_t i = 0; i < view.size();) {
        Tag tag;
        if (tags && view[i] == U'<' && ReadTag(view.substr(i), storage, tag)) {
            bool understood = true;
            if (tag.name == "color" && tag.closing) {
                if (colors.size() > 1) colors.pop_back();
            } else if (tag.name == "size" && tag.closing) {
                if (sizes.size() > 1) sizes.pop_back();
            } else if (tag.name == "color") {
                Color parsed;
                understood = RichText::ParseColor(tag.value, parsed);
                if (understood) colors.push_back(parsed);
            } else if (tag.name == "size") {
                float parsed = 0;
                const auto [end, error] =
                    std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), parsed);
                // The whole value must be one number: 20px stops early and is refused, as are inf
                // and nan, which from_chars accepts.
                understood = error == std::errc() && end == tag.value.data() + tag.value.size() &&
                             std::isfinite(parsed) && parsed > 0;
                if (understood) sizes.push_back(parsed);
            } else {
                understood = false;
            }
            if (understood) {
                i += tag.length;
                continue;
            }
        }
        // A refused tag falls through here with its opening bracket, and the rest of it follows
        // character by character.
        styled.push_back({view[i], colors.back(), sizes.back()});
        ++i;
    }
    return styled;
}

}  // namespace mortwake
