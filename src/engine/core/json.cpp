/*
 * Turns text into a Json tree and back, and gives typed access to the tree. Json::Parse hands the
 * text to Parser, whose Value picks a reader by the first character and recurses through
 * ObjectValue and ArrayValue. The parsing steps share one cursor, position_, and stop at the first
 * step that returns false. Dump walks the tree through Write, which spells finite floats so that
 * Parser reads them back as floats. Const accessors fall back to shared empty constants, while
 * some non-const ones turn the value into an object or array.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace mortwake {
namespace {

// Const accessors return references, so a missing or mismatched value needs something that
// outlives the call. These constants serve every tree.
const Json kNull;
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

// Deeper nesting than this is refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 512;
// From this many members on, the parser finds repeated names through a map.
constexpr size_t kIndexedMembers = 16;

/// Reads one document; every failure sets `error_` and unwinds by returning false.
class Parser {
public:
    // Keeps a view, not a copy, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    // Accepts one value with blanks or comments around it. The chain stops at the first false, so
    // errorAt_ and error_ still describe the failing step when the message is built. Empty text
    // fails in Value.
    std::optional<Json> Document(std::string* error) {
        Json result;
        bool ok = SkipBlank() && Value(result, 0) && SkipBlank();
        if (ok && position_ < text_.size()) ok = Fail("unexpected text after the value");
        if (ok) return result;
        if (error) *error = Where() + ": " + error_;
        return std::nullopt;
    }

private:
    // Keeps the first message and returns false, so a caller can fail and unwind in one statement.
    // The position is not taken here: it is whatever errorAt_ was last set to.
    bool Fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
        return false;
    }

    std::string Where() const {
        int line = 1, column = 1;
        for (size_t i = 0; i < errorAt_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return fmt::format("line {}, column {}", line, column);
    }

    bool AtEnd() const { return position_ >= text_.size(); }
    // The '\0' at the end matches no token, so callers stop or reach their error branch without a
    // bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    /// Skips whitespace and comments.
    bool SkipBlank() {
        while (!AtEnd()) {
            char c = text_[position_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++position_;
            } else if (c == '/' && position_ + 1 < text_.size() && text_[position_ + 1] == '/') {
                while (!AtEnd() && text_[position_] != '\n') ++position_;
            } else if (c == '/' && position_ + 1 < text_.size() && text_[position_ + 1] == '*') {
                // Searching from past the two opening characters keeps their star from also
                // serving as the closing one.
                size_t end = text_.find("*/", position_ + 2);
                if (end == std::string_view::npos) {
                    // Points the error at the start of the comment instead of the end of the text.
                    errorAt_ = position_;
                    return Fail("unterminated comment");
                }
                position_ = end + 2;
            } else {
                break;
            }
        }
        // Moves the error position to the next token, so a caller that finds a wrong character
        // there can call Fail directly.
        errorAt_ = position_;
        return true;
    }

    // Expects position_ to be past any blanks and leaves it just after the value. The depth is the
    // number of containers around the value; ObjectValue and ArrayValue check it against the
    // limit.
    bool Value(Json& out, int depth) {
        errorAt_ = position_;
        if (AtEnd()) return Fail("unexpected end of text");
        char c = Peek();
        if (c == '{') return ObjectValue(out, depth);
        if (c == '[') return ArrayValue(out, depth);
        if (c == '"') {
            std::string text;
            if (!String(text)) return false;
            out = Json(std::move(text));
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
        // Word leaves position_ alone on a mismatch, so the words can be tried in turn. The comma
        // operator stores the value before true is returned.
        if (Word("true")) return out = Json(true), true;
        if (Word("false")) return out = Json(false), true;
        if (Word("null")) return out = Json(), true;
        return Fail(fmt::format("unexpected character '{}'", c));
    }

    bool Word(std::string_view word) {
        if (text_.substr(position_, word.size()) != word) return false;
        size_t end = position_ + word.size();
        // Refuses a word that runs on, so "nullable" is not read as null with text after it. The
        // cast is needed because isalnum is undefined for negative char values.
        if (end < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[end])) || text_[end] == '_')) {
            return false;
        }
        position_ = end;
        return true;
    }

    bool ObjectValue(Json& out, int depth) {
        // The outermost container has depth 0, so 512 nested containers pass and the 513th is
        // refused.
        if (depth >= kMaxDepth) return Fail("nested too deeply");
        ++position_;
        Json::Object members;
        std::unordered_map<std::string, size_t> index;
        while (true) {
            if (!SkipBlank()) return false;
            // Testing for '}' at the top of each round accepts an empty object and also a trailing
            // comma, as in {"a":1,}. A lone comma, as in {,}, fails the name check that follows.
            if (Peek() == '}') {
                ++position_;
                break;
            }
            if (Peek() != '"') return Fail("expected a member name in quotes");
            std::string key;
            if (!String(key) || !SkipBlank()) return false;
            if (Peek() != ':') return Fail("expected ':' after a member name");
            ++position_;
            Json value;
            if (!SkipBlank() || !Value(value, depth + 1) || !SkipBlank()) return false;
            // A repeated name replaces the earlier value where it stands. Large objects (string tables) look
            // names up in a map, so that reading one stays linear.
            if (members.size() == kIndexedMembers) {
                // Indexes the first 16 members. If a repeated name leaves the size at 16, this
                // runs again on the next round, but emplace keeps existing entries, so the index
                // does not change.
                for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
            }
            std::optional<size_t> same;
            if (members.size() >= kIndexedMembers) {
                auto found = index.find(key);
                if (found != index.end()) same = found->second;
            } else {
                auto found =
                    std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
                if (found != members.end()) same = found - members.begin();
            }
            if (same) {
                // Reading {"a":1,"b":2,"a":3} gives a = 3 followed by b = 2. Names in a parsed
                // object are therefore unique, which operator== counts on.
                members[*same].second = std::move(value);
            } else {
                // Must come before the key is moved into the member. The current size is the
                // position the new member is about to take.
                if (members.size() >= kIndexedMembers) index.emplace(key, members.size());
                members.emplace_back(std::move(key), std::move(value));
            }
            // A comma is consumed here, while '}' is left for the top of the loop. Anything else,
            // the end of the text included, is an error.
            if (Peek() == ',') {
                ++position_;
            } else if (Peek() != '}') {
                return Fail("expected ',' or '}'");
            }
        }
        out = Json(std::move(members));
        return true;
    }

    // Loops like ObjectValue, with the closing bracket tested first in each round: [] and [1,]
    // both close normally, while [,] fails in Value.
    bool ArrayValue(Json& out, int depth) {
        if (depth >= kMaxDepth) return Fail("nested too deeply");
        ++position_;
        Json::Array elements;
        while (true) {
            if (!SkipBlank()) return false;
            if (Peek() == ']') {
                ++position_;
                break;
            }
            Json value;
            if (!Value(value, depth + 1) || !SkipBlank()) return false;
            elements.push_back(std::move(value));
            if (Peek() == ',') {
                ++position_;
            } else if (Peek() != ']') {
                return Fail("expected ',' or ']'");
            }
        }
        out = Json(std::move(elements));
        return true;
    }

    // Scans the characters by JSON's grammar first and converts them second, so from_chars is not
    // given forms that JSON forbids. A point or an exponent decides the kind: 10 becomes an Int,
    // 10.0 and 1e1 become Floats.
    bool Number(Json& out) {
        size_t start = position_;
        auto digits = [&] {
            size_t from = position_;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++position_;
            return position_ > from;
        };
        if (Peek() == '-') ++position_;
        // A leading zero ends the integer part: 012 is read as 0, and the caller then rejects the
        // leftover 12.
        if (Peek() == '0') {
            ++position_;
        } else if (!digits()) {
            return Fail("expected a digit");
        }
        bool integral = true;
        if (Peek() == '.') {
            integral = false;
            ++position_;
            if (!digits()) return Fail("expected a digit after '.'");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++position_;
            if (Peek() == '+' || Peek() == '-') ++position_;
            if (!digits()) return Fail("expected a digit in the exponent");
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + position_;
        if (integral) {
            int64_t value = 0;
            // 9223372036854775807 still fits and stays an Int; 9223372036854775808 does not and
            // goes on to the double conversion.
            auto [end, code] = std::from_chars(first, last, value);
            if (code == std::errc() && end == last) {
                out = Json(value);
                return true;
            }
            // Too large for 64 bits: kept as the nearest double.
        }
        double value = 0;
        auto [end, code] = std::from_chars(first, last, value);
        if (code == std::errc::result_out_of_range) {
            // Either an overflow (infinity, as Dump writes it) or an underflow (zero).
            bool negative = *first == '-';
            // from_chars leaves value unchanged when the number is out of range, so the result is
            // chosen here: 1e999 becomes infinity and 1e-999 becomes zero.
            std::string_view exponent = std::string_view(first, last);
            size_t e = exponent.find_first_of("eE");
            bool tiny = e != std::string_view::npos && exponent.substr(e + 1).starts_with('-');
            value =
                tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        } else if (code != std::errc() || end != last) {
            return Fail("malformed number");
        }
        out = Json(value);
        return true;
    }

    // Builds the code from the most significant digit down: 00e9 gives 0, 0, 0xe, then 0xe9. A bad
    // digit moves the error position to itself; when fewer than four characters remain, it stays
    // where String put it.
    bool Hex4(uint32_t& code) {
        if (position_ + 4 > text_.size()) return Fail("incomplete \\u escape");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text_[position_++];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= c - '0';
            } else if (c >= 'a' && c <= 'f') {
                code |= c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                code |= c - 'A' + 10;
            } else {
                errorAt_ = position_ - 1;
                return Fail("bad hex digit in \\u escape");
            }
        }
        return true;
    }

    // Starts with position_ on the opening quote and leaves it after the closing one. Decoded text
    // is appended to out, so callers pass an empty string.
    bool String(std::string& out) {
        ++position_;
        while (true) {
            // Set again for each character, so that an unknown escape is reported at its
            // backslash.
            errorAt_ = position_;
            if (AtEnd()) return Fail("unterminated string");
            char c = text_[position_++];
            if (c == '"') return true;
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail("unterminated string");
            char escape = text_[position_++];
            switch (escape) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t code = 0;
                    if (!Hex4(code)) return false;
                    if (code >= 0xD800 && code < 0xDC00) {
                        uint32_t low = 0;
                        if (text_.substr(position_, 2) != "\\u") return Fail("lone surrogate in \\u escape");
                        position_ += 2;
                        if (!Hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("lone surrogate in \\u escape");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("lone surrogate in \\u escape");
                    }
                    text::AppendUtf8(out, code);
                    break;
                }
                default: return Fail(fmt::format("unknown escape '\\{}'", escape));
            }
        }
    }

    std::string_view text_;
    size_t position_ = 0;
    size_t errorAt_ = 0;
    std::string error_;
};

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// NaN and infinities are handled first because to_chars would spell them as words. 1e999 overflows
// in Parser::Number and so comes back as infinity.
void WriteFloat(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "null";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-1e999" : "1e999";
        return;
    }
    char buffer[64];
    auto [end, code] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, end - buffer);
    out += text;
    // to_chars writes 3.0 as "3", which would read back as an Int, so it becomes "3.0". Text such
    // as 1e+30 already reads as a Float.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// The depth is the level of the closing bracket, and children stand one level deeper. With indent
// 2, {"a":[1]} puts "a" after 2 spaces, 1 after 4, the ] after 2 and the } after none.
void Write(std::string& out, const Json& value, int indent, int depth) {
    auto newline = [&](int level) {
        if (indent <= 0) return;
        out += '\n';
        out.append(static_cast<size_t>(indent) * level, ' ');
    };
    // GetKind casts the variant's index, so the alternatives of value_ must stay in the order of
    // the Kind enumerators.
    switch (value.GetKind()) {
        case Json::Kind::Null: out += "null"; break;
        case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
        case Json::Kind::Int: out += fmt::format("{}", value.AsInt()); break;
        case Json::Kind::Float: WriteFloat(out, value.AsFloat()); break;
        case Json::Kind::String: WriteString(out, value.AsString()); break;
        case Json::Kind::Array: {
            const auto& elements = value.Elements();
            out += '[';
            for (size_t i = 0; i < elements.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                Write(out, elements[i], indent, depth + 1);
            }
            // An empty container gets no line break and stays [].
            if (!elements.empty()) newline(depth);
            out += ']';
            break;
        }
        case Json::Kind::Object: {
            const auto& members = value.Members();
            out += '{';
            for (size_t i = 0; i < members.size(); ++i) {
                if (i > 0) out += ',';
                newline(depth + 1);
                WriteString(out, members[i].first);
                out += indent > 0 ? ": " : ":";
                Write(out, members[i].second, indent, depth + 1);
            }
            if (!members.empty()) newline(depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

// Goes through decimal text because a plain widening of 0.1f gives about 0.10000000149, which Dump
// would then write out in full.
Json::Json(float value) {
    if (!std::isfinite(value)) {
        value_ = static_cast<double>(value);
        return;
    }
    char buffer[32];
    auto [end, code] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, end, widened);
    value_ = widened;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    // Some editors begin a UTF-8 file with a byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The parser does not see the mark, so error columns are counted from after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return Parser(text).Document(error);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

const char* Json::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Int: return "integer";
        case Kind::Float: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    return "?";
}

// Numbers are not converted: an integer 1 gives the fallback.
bool Json::AsBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&value_);
    return value ? *value : fallback;
}

int64_t Json::AsInt(int64_t fallback) const {
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return *value;
    if (const double* value = std::get_if<double>(&value_)) {
        // NaN compares false with both limits and would reach the cast, which is undefined for it.
        if (std::isnan(*value)) return fallback;
        // 2^63 is exactly representable; anything at or above it saturates.
        constexpr double kLimit = 9223372036854775808.0;
        if (*value >= kLimit) return std::numeric_limits<int64_t>::max();
        // -2^63 itself fits in an int64, so only smaller values saturate.
        if (*value < -kLimit) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(*value);
    }
    return fallback;
}

double Json::AsFloat(double fallback) const {
    if (const double* value = std::get_if<double>(&value_)) return *value;
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    if (const int64_t* value = std::get_if<int64_t>(&value_)) return static_cast<double>(*value);
    return fallback;
}

// The reference points into this value, so it must not be kept past a change of the value.
const std::string& Json::AsString() const {
    const std::string* value = std::get_if<std::string>(&value_);
    return value ? *value : kEmptyString;
}

// A string counts as 0 whatever its length, so Empty() is true for every string.
size_t Json::Size() const {
    if (const Array* array = std::get_if<Array>(&value_)) return array->size();
    if (const Object* object = std::get_if<Object>(&value_)) return object->size();
    return 0;
}

// The result points into the member vector, so adding or erasing members can invalidate it. If an
// Object built by hand repeats a name, the first one is found.
const Json* Json::Find(std::string_view key) const {
    const Object* object = std::get_if<Object>(&value_);
    if (!object) return nullptr;
    for (const Member& member : *object) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    // as_const selects the const overload; without it this function would call itself. Casting
    // const away is valid because this object is not const.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : kNull;
}

Json& Json::operator[](std::string_view key) {
    if (Json* found = Find(key)) return *found;
    // Find also returns nullptr for a value that is not an object, and Members() then discards the
    // old content: indexing an integer 5 with "a" leaves {"a":null}. The returned reference lasts
    // until the member vector grows again.
    Object& members = Members();
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

const Json& Json::operator[](size_t index) const {
    const Array* array = std::get_if<Array>(&value_);
    return array && index < array->size() ? (*array)[index] : kNull;
}

Json& Json::operator[](size_t index) {
    // Cannot fall back to kNull as the const overload does, since a caller could then write to the
    // shared constant.
    Array* array = std::get_if<Array>(&value_);
    if (!array || index >= array->size()) {
        throw std::out_of_range(fmt::format("JSON element {} of a {} of {}", index, KindName(GetKind()), Size()));
    }
    return (*array)[index];
}

// The value is taken by copy or move, so one copied from another member of this object is complete
// before the member vector may grow.
void Json::Set(std::string_view key, Json value) {
    (*this)[key] = std::move(value);
}

bool Json::Erase(std::string_view key) {
    Object* object = std::get_if<Object>(&value_);
    if (!object) return false;
    for (auto it = object->begin(); it != object->end(); ++it) {
        if (it->first == key) {
            // Later members move up and keep their order. Returning at once matters because erase
            // invalidates the loop's iterator.
            object->erase(it);
            return true;
        }
    }
    return false;
}

void Json::Append(Json value) {
    Elements().push_back(std::move(value));
}

const Json::Array& Json::Elements() const {
    const Array* array = std::get_if<Array>(&value_);
    return array ? *array : kEmptyArray;
}

// Overload choice follows constness, not use: reading a string through a non-const Json with
// Elements() replaces it with an empty array. Read through a const reference to keep the content.
Json::Array& Json::Elements() {
    if (!IsArray()) value_ = Array{};
    return std::get<Array>(value_);
}

const Json::Object& Json::Members() const {
    const Object* object = std::get_if<Object>(&value_);
    return object ? *object : kEmptyObject;
}

// Replaces content of another kind just as the non-const Elements() does, so the std::get that
// follows cannot throw.
Json::Object& Json::Members() {
    if (!IsObject()) value_ = Object{};
    return std::get<Object>(value_);
}

// Kinds must match first, so integer 1 and float 1.0 differ.
bool Json::operator==(const Json& other) const {
    if (GetKind() != other.GetKind()) return false;
    // Arrays compare element by element in order, coming back to this operator for each pair. A
    // NaN is unequal even to itself.
    if (!IsObject()) return value_ == other.value_;
    const Object& mine = Members();
    // With unique names, equal sizes and a match for each of our members prove that the other side
    // has no extra ones. Each lookup is linear, so large objects cost quadratic time.
    if (mine.size() != other.Size()) return false;
    for (const Member& member : mine) {
        const Json* theirs = other.Find(member.first);
        if (!theirs || !(*theirs == member.second)) return false;
    }
    return true;
}

}  // namespace mortwake
