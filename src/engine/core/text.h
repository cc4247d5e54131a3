#pragma once
// Text the way the game shows and reads it: locale-free numbers, "{0}" formatting, enum names and UTF-8.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"

namespace mortwake::text {

/// The shortest text of a float, rounded to 7 significant digits when it needs more, with no trailing zeros:
/// 280, 0.1, 3.141593, 100000, 1E+07, 1E-06. NaN and infinities are "NaN", "Infinity" and "-Infinity".
std::string FloatText(float value);
/// The shortest text that reads back as the same double, written plainly below 1E+15.
std::string DoubleText(double value);
/// "True" or "False".
const char* BoolText(bool value);

/// The member name of an enum value when the enum is described and the value named, else its number.
std::string EnumName(std::type_index type, int64_t value);
template <typename E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    return EnumName(typeid(E), static_cast<int64_t>(value));
}

/// The text form of a value as Format writes it.
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const char* value) {
    return value ? std::string(value) : std::string();
}
inline std::string ToText(const std::string& value) {
    return value;
}
inline std::string ToText(char value) {
    return std::string(1, value);
}
inline std::string ToText(bool value) {
    return BoolText(value);
}
inline std::string ToText(float value) {
    return FloatText(value);
}
inline std::string ToText(double value) {
    return DoubleText(value);
}
template <typename T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)std::string ToText(T value) {
    return std::to_string(value);
}
template <typename E>
requires std::is_enum_v<E> std::string ToText(E value) {
    return EnumName(value);
}
/// Vectors and colours as "(1, 2.5, 3)", each part written by FloatText.
std::string ToText(const Vec2& value);
std::string ToText(const Vec3& value);
std::string ToText(const Vec4& value);
std::string ToText(const Color& value);

/// Replaces "{0}", "{1}"... in `pattern` with the texts; "{{" and "}}" are braces. A place with no text, or that
/// is malformed, is kept as written. Anything after a ':' inside the braces is ignored.
std::string FormatTexts(std::string_view pattern, const std::string* texts, size_t count);

/// Format("{0} of {1}", 3, 10) is "3 of 10"; arguments are written by ToText.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::array<std::string, sizeof...(Args)> texts{ToText(args)...};
    return FormatTexts(pattern, texts.data(), texts.size());
}

/// The parts between separators; with `skipEmpty`, empty parts are left out.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Without leading and trailing blanks (space, tab, CR, LF, vertical tab, form feed).
std::string_view Trim(std::string_view text);

/// A whole 32-bit integer: blanks around it and one sign allowed, nothing else; nothing when the text is not one
/// or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// A decimal number with a point whatever the locale, optionally signed and with an exponent, blanks around it
/// allowed; nothing when the text is not one. Out-of-range values become infinities or zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case, or "1" or "0", blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);

/// Decodes the code point at `position` and moves past it; malformed bytes yield U+FFFD one byte at a time.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::vector<char32_t> CodePoints(std::string_view text);
size_t CodePointCount(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string Utf8(char32_t code);

}  // namespace mortwake::text
