/*
 * Converts numbers, vectors, colours and enum values to text, parses numbers and booleans back,
 * and splits, joins, fills in and decodes strings. Both number writers share one template that
 * picks plain or exponent form, and the number parsers share another that demands the whole text
 * be a number. The UTF-8 half is built on `NextCodePoint`, which moves a caller's position
 * forward, and on `AppendUtf8`, its counterpart for writing. Nothing here keeps state between
 * calls.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include <fmt/format.h>

#include "engine/core/types.h"

namespace mortwake::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kFloatDigits = 7;
// Doubles are written plainly up to 15 digits before the point.
constexpr int kDoubleFixedDigits = 15;

// A fixed ASCII set, so trimming does not depend on the locale and cannot cut into a multi-byte
// UTF-8 character.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

/// The shortest digits that read back as `value`, rounded to `maxDigits` significant digits when there are more.
/// Written plainly while the exponent is in [-4, fixedLimit), else as d.dddE+XX.
template <typename T>
std::string NumberText(T value, int maxDigits, int fixedLimit) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Zero compares equal to negative zero, so only the sign bit tells them apart.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    // Returns a view into `buffer`, which the next call overwrites; `split` must copy the digits
    // out before that happens.
    auto scientific = [&](std::optional<int> precision) {
        char* end =
            precision
                ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, *precision).ptr
                : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        return std::string_view(buffer, end - buffer);
    };
    std::string_view text = scientific(std::nullopt);
    auto split = [](std::string_view form, std::string& digits, int& exponent) {
        size_t e = form.find('e');
        digits.clear();
        for (char c : form.substr(0, e)) {
            if (c >= '0' && c <= '9') digits += c;
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        // from_chars rejects a leading '+', so "e+07" is read from the 0, while "e-05" keeps its
        // minus.
        std::from_chars(form.data() + e + (form[e + 1] == '+' ? 2 : 1), form.data() + form.size(), exponent);
    };
    bool negative = value < 0;
    std::string digits;
    int exponent = 0;
    split(text, digits, exponent);
    // Rounds from the value again rather than cutting the digits: the float 12345678 has eight, so
    // it becomes 1.234568 with exponent 7.
    if (static_cast<int>(digits.size()) > maxDigits) split(scientific(maxDigits - 1), digits, exponent);

    std::string out = negative ? "-" : "";
    int count = static_cast<int>(digits.size());
    // The digits hold no point, so the exponent places it. Digits 12 with exponent -4 give
    // 0.00012, 12 with exponent 3 give 1200, and 125 with exponent 1 give 12.5.
    if (exponent >= -4 && exponent < fixedLimit) {
        if (exponent < 0) {
            out += "0.";
            out.append(-exponent - 1, '0');
            out += digits;
        } else if (count <= exponent + 1) {
            out += digits;
            out.append(exponent + 1 - count, '0');
        } else {
            out += digits.substr(0, exponent + 1);
            out += '.';
            out += digits.substr(exponent + 1);
        }
        return out;
    }
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    // The exponent has at least two digits: 1E-05, 1E+100.
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

/// Reads a number with from_chars, which ignores the locale, allowing the leading '+' that it does not.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // from_chars would accept "-" after a '+' was removed; so would it accept "+-1".
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, code] = std::from_chars(text.data(), end, value);
    // Leftover characters make the whole text invalid, so "12px" is not 12. An out-of-range number
    // is still consumed to its end and gets past this test.
    if (stop != end) return std::nullopt;
    if (code == std::errc::result_out_of_range) {
        if constexpr (std::is_floating_point_v<T>) {
            // Overflow or underflow: from_chars leaves the value alone, so decide by the exponent's sign.
            size_t e = text.find_first_of("eE");
            bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
            bool negative = text.front() == '-';
            T magnitude = tiny ? T(0) : std::numeric_limits<T>::infinity();
            return negative ? -magnitude : magnitude;
        }
        // An integer has no infinity to stand for an overflow, so the result is empty rather than
        // clamped.
        return std::nullopt;
    }
    if (code != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

// Seven digits serve as both limits: 1234567 is written plainly and 10000000 as 1E+07. A float
// that needs eight or nine digits is rounded and may not read back as the same value.
std::string FloatText(float value) {
    return NumberText(value, kFloatDigits, kFloatDigits);
}

// The shortest form of a double never needs more than max_digits10 digits, so nothing is rounded
// away and the text reads back exactly.
std::string DoubleText(double value) {
    return NumberText(value, std::numeric_limits<double>::max_digits10, kDoubleFixedDigits);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Falls back to the number when the type has no enum description or the value has no name.
std::string EnumName(std::type_index type, int64_t value) {
    const EnumInfo* info = Types::FindEnum(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    return name ? *name : std::to_string(value);
}

namespace {
std::string PartsText(std::initializer_list<float> parts) {
    std::string out = "(";
    for (float part : parts) {
        // A size above 1 means something follows the opening bracket, so the first part gets no
        // comma.
        if (out.size() > 1) out += ", ";
        out += FloatText(part);
    }
    return out + ")";
}
}  // namespace

std::string ToText(const Vec2& value) {
    return PartsText({value.x, value.y});
}

std::string ToText(const Vec3& value) {
    return PartsText({value.x, value.y, value.z});
}

std::string ToText(const Vec4& value) {
    return PartsText({value.x, value.y, value.z, value.w});
}

std::string ToText(const Color& value) {
    return PartsText({value.r, value.g, value.b, value.a});
}

// Replaces `{0}`, `{1}` and so on with the given texts, which are not scanned again for braces.
// Anything after a ':' inside the braces is ignored: "{0:F2} of {1}" with "3" and "5" gives "3 of
// 5".
std::string FormatTexts(std::string_view pattern, const std::string* texts, size_t count) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces must be tested before placeholders, so that "{{0}}" gives "{0}"
        // literally.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        // An unclosed '{' cannot be a placeholder, so the rest is copied as it stands.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view number = inside.substr(0, inside.find(':'));
        size_t index = 0;
        auto [end, code] = std::from_chars(number.data(), number.data() + number.size(), index);
        // A placeholder without a plain index below `count` stays visible in the output: with two
        // texts, "{7}" remains "{7}".
        if (number.empty() || code != std::errc() || end != number.data() + number.size() || index >= count) {
            out += pattern.substr(i, close - i + 1);
        } else {
            out += texts[index];
        }
        i = close;
    }
    return out;
}

// "a,,b" gives three parts, or two with `skipEmpty`. Empty text gives one empty part, or none with
// `skipEmpty`.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty) {
    std::vector<std::string> parts;
    // Searching for an empty separator would match at the same spot forever, so the text is
    // returned whole.
    if (separator.empty()) {
        if (!text.empty() || !skipEmpty) parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        std::string_view part = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!part.empty() || !skipEmpty) parts.emplace_back(part);
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// The result is a view into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the text is lowered, so `word` must be given in lower case.
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (same("true") || text == "1") return true;
    if (same("false") || text == "0") return false;
    return std::nullopt;
}

// Returns 0 at the end, but also for a NUL byte, so loops must test `position` instead. Before the
// end, each call advances by at least one byte, which guarantees that such loops finish.
char32_t NextCodePoint(std::string_view text, size_t& position) {
    if (position >= text.size()) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(position);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || position + length > text.size()) {
        ++position;
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A9 the lead
    // gives 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(position + i);
        if ((next & 0xC0) != 0x80) {
            // Skips only the lead, because the byte that broke the sequence may itself start a
            // character.
            ++position;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // `kSmallest` is indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes
    // must reach.
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++position;
        return kReplacement;
    }
    position += length;
    return code;
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> codes;
    size_t position = 0;
    while (position < text.size()) codes.push_back(NextCodePoint(text, position));
    return codes;
}

// Walks the text exactly as `CodePoints` does, so the count equals the size of its result, without
// building the list.
size_t CodePointCount(std::string_view text) {
    size_t count = 0, position = 0;
    while (position < text.size()) {
        NextCodePoint(text, position);
        ++count;
    }
    return count;
}

void AppendUtf8(std::string& out, char32_t code) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so the replacement
    // character is written instead.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC becomes E2 82 AC: its top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8(char32_t code) {
    std::string out;
    AppendUtf8(out, code);
    return out;
}

}  // namespace mortwake::text
