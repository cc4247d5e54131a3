/*
 * Converts values to and from JSON and plain text, with codecs for single types built on shared
 * helpers in detail. Read functions report problems to the ReadContext, Parse functions fill an
 * error string, and both return false on failure. Enums and records are looked up by type_index in
 * the type registry, so their helpers work on type-erased values. Composite values are gathered in
 * locals and assigned once every part has been read.
 */
#include "engine/core/codec.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace mortwake {
namespace {

std::string KindText(const Json& json) {
    return Json::KindName(json.GetKind());
}

}  // namespace

namespace detail {

bool ReadBool(const Json& json, bool& value, ReadContext& context) {
    if (json.IsBool()) {
        value = json.AsBool();
        return true;
    }
    // The integers 0 and 1 also pass as booleans; 2 or 1.0 is an error.
    if (json.IsInt() && (json.AsInt() == 0 || json.AsInt() == 1)) {
        value = json.AsInt() == 1;
        return true;
    }
    context.Error("expected true or false, not " + KindText(json));
    return false;
}

bool ParseBool(std::string_view text, bool& value, std::string& error) {
    std::optional<bool> read = text::ParseBool(text);
    if (!read) {
        error = fmt::format("'{}' is not true, false, 1 or 0", text);
        return false;
    }
    value = *read;
    return true;
}

namespace {
bool InRange(int64_t value, int64_t minimum, uint64_t maximum) {
    // A negative value is tested against the minimum alone. Cast to unsigned, -5 would become a
    // huge number and fail the range -128..127. The maximum is unsigned so that a caller can give
    // the full 64-bit range.
    return value >= minimum && (value < 0 || static_cast<uint64_t>(value) <= maximum);
}
}  // namespace

bool ReadInteger(const Json& json, int64_t minimum, uint64_t maximum, int64_t& value, ReadContext& context) {
    int64_t read = 0;
    if (json.IsInt()) {
        read = json.AsInt();
    } else if (json.IsFloat() && std::trunc(json.AsFloat()) == json.AsFloat() && std::abs(json.AsFloat()) < 9e18) {
        // Whole floats are accepted, so 3.0 reads as 3 while 3.5 is refused. The 9e18 bound stays
        // below the int64 limit of about 9.22e18, beyond which this cast would be undefined. NaN
        // fails the comparison with its truncated self, and infinity fails the bound.
        read = static_cast<int64_t>(json.AsFloat());
    } else {
        context.Error("expected a whole number, not " + (json.IsFloat() ? json.Dump() : KindText(json)));
        return false;
    }
    if (!InRange(read, minimum, maximum)) {
        context.Error(fmt::format("{} is outside {}..{}", read, minimum, maximum));
        return false;
    }
    value = read;
    return true;
}

bool ReadUnsigned(const Json& json, uint64_t& value, ReadContext& context) {
    // JSON integers are signed; ids above 2^63 are written as their two's complement.
    if (json.IsInt()) {
        // The cast restores ids stored as negatives: -1 reads as 18446744073709551615. A negative
        // integer is therefore not an error here.
        value = static_cast<uint64_t>(json.AsInt());
        return true;
    }
    int64_t read = 0;
    // What is left is a float, which must be whole and not negative, or a kind that ReadInteger
    // reports as an error.
    if (!ReadInteger(json, 0, UINT64_MAX, read, context)) return false;
    value = static_cast<uint64_t>(read);
    return true;
}

bool ParseInteger(std::string_view text, int64_t minimum, uint64_t maximum, int64_t& value, std::string& error) {
    std::optional<int64_t> read = text::ParseInt64(text);
    if (!read || !InRange(*read, minimum, maximum)) {
        error = fmt::format("'{}' is not a whole number in {}..{}", text, minimum, maximum);
        return false;
    }
    value = *read;
    return true;
}

bool ParseUnsigned(std::string_view text, uint64_t& value, std::string& error) {
    std::string_view trimmed = text::Trim(text);
    // from_chars accepts neither leading spaces nor a plus sign, so both are taken off first.
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    auto [end, code] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The number must use up the whole text: "12x" stops at the x and is refused. A minus sign or
    // a value above 64 bits comes back as an error code.
    if (trimmed.empty() || code != std::errc() || end != trimmed.data() + trimmed.size()) {
        error = fmt::format("'{}' is not a whole number of 0 or more", text);
        return false;
    }
    return true;
}

bool ReadDouble(const Json& json, double& value, ReadContext& context) {
    if (!json.IsNumber()) {
        context.Error("expected a number, not " + KindText(json));
        return false;
    }
    value = json.AsFloat();
    return true;
}

bool ParseDouble(std::string_view text, double& value, std::string& error) {
    std::optional<double> read = text::ParseDouble(text);
    if (!read) {
        error = fmt::format("'{}' is not a number", text);
        return false;
    }
    value = *read;
    return true;
}

bool ParseSingle(std::string_view text, float& value, std::string& error) {
    std::optional<float> read = text::ParseFloat(text);
    if (!read) {
        error = fmt::format("'{}' is not a number", text);
        return false;
    }
    value = *read;
    return true;
}

bool ReadEnum(const Json& json, std::type_index type, int64_t& value, ReadContext& context) {
    if (json.IsInt()) {
        // A number is taken without checking that a member has it, which lets values written by
        // WriteEnum without a name be read back.
        value = json.AsInt();
        return true;
    }
    if (json.IsString()) {
        std::string error;
        if (ParseEnum(json.AsString(), type, value, error)) return true;
        context.Error(error);
        return false;
    }
    context.Error("expected a member name or a number, not " + KindText(json));
    return false;
}

Json WriteEnum(std::type_index type, int64_t value) {
    const EnumInfo* info = Types::FindEnum(type);
    const std::string* name = info ? info->NameOf(value) : nullptr;
    // Falls back to the number when the enum is not described or the value has no name; ReadEnum
    // accepts both forms.
    return name ? Json(*name) : Json(value);
}

bool ParseEnum(std::string_view text, std::type_index type, int64_t& value, std::string& error) {
    std::string_view trimmed = text::Trim(text);
    // Numbers are tried before names, so numeric text works even for an enum that is not
    // described.
    if (std::optional<int64_t> number = text::ParseInt64(trimmed)) {
        value = *number;
        return true;
    }
    const EnumInfo* info = Types::FindEnum(type);
    if (!info) {
        error = fmt::format("'{}' is not a number, and this enum has no member names", text);
        return false;
    }
    if (std::optional<int64_t> named = info->ValueOf(trimmed)) {
        value = *named;
        return true;
    }
    error = fmt::format("{} has no member '{}'", info->Name(), trimmed);
    return false;
}

// `value` must point to an object of exactly the type that `type` names, since the void pointer
// carries nothing to check it against.
bool ReadRecord(const Json& json, std::type_index type, void* value, ReadContext& context) {
    const TypeInfo* info = Types::Find(type);
    if (!info) {
        context.Error(fmt::format("the type {} is not described", type.name()));
        return false;
    }
    return Describe::ReadFields(*info, value, json, context);
}

Json WriteRecord(std::type_index type, const void* value, WriteContext& context) {
    const TypeInfo* info = Types::Find(type);
    return info ? Describe::WriteFields(*info, value, context) : Json();
}

bool CopyRecord(std::type_index type, const void* from, void* to, CopyContext& context) {
    const TypeInfo* info = Types::Find(type);
    // For a type that is not described, `to` is left untouched and the caller learns of it only
    // from the result.
    if (!info) return false;
    Describe::CopyFields(*info, from, to, context);
    return true;
}

const char* RecordName(std::type_index type) {
    const TypeInfo* info = Types::Find(type);
    return info ? info->Name().c_str() : type.name();
}

// The parts are views into `text`, so they are valid only as long as its characters are. Blank
// text gives no parts, but empty places between commas are kept: "1,,2" gives "1", "" and "2", and
// "1," gives "1" and "". Callers that count parts thus notice a missing number.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text::Trim(text).empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last part the count is npos, which makes substr take the rest of the text.
        parts.push_back(text::Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool ReadFloats(const Json& json, std::span<float> values, ReadContext& context) {
    // The caller fixes the count through the size of the span; a shorter or longer array is an
    // error, not a partial read.
    if (!json.IsArray() || json.Size() != values.size()) {
        context.Error(fmt::format("expected an array of {} numbers", values.size()));
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (!json[i].IsNumber()) {
            // The step is opened only for a bad element, so that the error is reported while the
            // context stands at its index.
            ReadContext::Step step(context, i);
            context.Error("expected a number, not " + KindText(json[i]));
            return false;
        }
        // Elements are stored as they pass, so a failure midway leaves the earlier ones changed.
        // The codecs below pass scratch arrays and copy from them only on success.
        values[i] = static_cast<float>(json[i].AsFloat());
    }
    return true;
}

bool ParseFloats(std::string_view text, std::span<float> values, std::string& error) {
    std::vector<std::string_view> parts = SplitList(text);
    if (parts.size() != values.size()) {
        error = fmt::format("expected {} numbers separated by commas in '{}'", values.size(), text);
        return false;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!ParseSingle(parts[i], values[i], error)) return false;
    }
    return true;
}

// Returns an empty string when the entry can be called, else the reason it cannot. Only the name
// of `method` is used: the method itself is looked up on the target's own type and handed back in
// `resolved`, which may be set even when an error is returned.
std::string BindEventEntry(Object* target, const MethodInfo& method, const std::vector<Value>& bound,
                           std::span<const ValueKind> eventArguments, const MethodInfo*& resolved) {
    if (!target) return "there is no object to call " + method.name + " on";
    const TypeInfo* type = Types::OfObject(*target);
    resolved = type ? type->FindMethod(method.name) : nullptr;
    if (!resolved) return fmt::format("the object has no described method {}", method.name);
    std::string error;
    // Arguments given in the binding replace those of the event, so the event's kinds no longer
    // matter and only the bound values must fit.
    if (!bound.empty()) return resolved->Fits(bound, &error) ? std::string() : error;
    // A method may take fewer arguments than the event passes: one with a single parameter suits
    // an event with two, and only the first is compared.
    if (resolved->parameters.size() > eventArguments.size()) {
        return fmt::format("{} takes {} arguments and the event passes {}: give them in the binding", method.name,
                           resolved->parameters.size(), eventArguments.size());
    }
    for (size_t i = 0; i < resolved->parameters.size(); ++i) {
        ValueKind wanted = resolved->parameters[i], given = eventArguments[i];
        // The one conversion allowed is an Int passed to a Float parameter; a Float passed to an
        // Int parameter is refused.
        if (wanted != given && !(wanted == ValueKind::Float && given == ValueKind::Int)) {
            return fmt::format("{} takes a {} where the event passes a {}", method.name, ValueKindName(wanted),
                               ValueKindName(given));
        }
    }
    return {};
}

}  // namespace detail

bool CodecOf<std::string>::Read(const Json& json, std::string& value, ReadContext& context) {
    if (!json.IsString()) {
        context.Error("expected a string, not " + KindText(json));
        return false;
    }
    value = json.AsString();
    return true;
}

bool CodecOf<Json>::Parse(std::string_view text, Json& value, std::string& error) {
    std::optional<Json> read = Json::Parse(text, &error);
    // `value` changes only when the whole text parses.
    if (read) value = std::move(*read);
    return read.has_value();
}

bool CodecOf<Quat>::Read(const Json& json, Quat& value, ReadContext& context) {
    float parts[4] = {};
    // The length of the array picks the form: three numbers are Euler angles in degrees, four are
    // a quaternion.
    if (json.IsArray() && json.Size() == 3) {
        if (!detail::ReadFloats(json, std::span<float>(parts, 3), context)) return false;
        value = math::FromEuler({parts[0], parts[1], parts[2]});
        return true;
    }
    if (json.IsArray() && json.Size() == 4) {
        if (!detail::ReadFloats(json, std::span<float>(parts, 4), context)) return false;
        // The array holds w last but the constructor takes it first, so [0, 0, 0, 1] becomes
        // Quat(1, 0, 0, 0), the identity.
        value = Quat(parts[3], parts[0], parts[1], parts[2]);
        return true;
    }
    context.Error("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    return false;
}

Json CodecOf<Quat>::Write(const Quat& value, WriteContext& context) {
    // Writes the three-number Euler form, which Read takes back; the four-number form is for input
    // only.
    return CodecOf<Vec3>::Write(math::ToEuler(value), context);
}

bool CodecOf<Quat>::Parse(std::string_view text, Quat& value, std::string& error) {
    std::vector<std::string_view> parts = detail::SplitList(text);
    float read[4] = {};
    // When a part is not a number, ParseFloats has already filled `error`, and control falls
    // through to the end with that message kept. The general message appears only if `error` is
    // still empty, so callers should pass in an empty string.
    if (parts.size() == 3 && detail::ParseFloats(text, std::span<float>(read, 3), error)) {
        value = math::FromEuler({read[0], read[1], read[2]});
        return true;
    }
    if (parts.size() == 4 && detail::ParseFloats(text, std::span<float>(read, 4), error)) {
        value = Quat(read[3], read[0], read[1], read[2]);
        return true;
    }
    if (error.empty()) error = fmt::format("expected 3 Euler degrees or 4 quaternion parts in '{}'", text);
    return false;
}

namespace {
bool ParseHexColor(std::string_view text, Color& value) {
    // The lengths count the '#': six digits for a colour without alpha, eight with it.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    unsigned bytes = 0;
    auto [end, code] = std::from_chars(text.data() + 1, text.data() + text.size(), bytes, 16);
    // Every character after the '#' must be a hex digit, so "#12345g" is refused although its
    // first five digits parse.
    if (code != std::errc() || end != text.data() + text.size()) return false;
    // Adds full alpha so that both forms unpack alike: "#336699" becomes 0x336699FF, which gives
    // red 51/255 = 0.2, green 0.4, blue 0.6 and alpha 1.
    if (text.size() == 7) bytes = (bytes << 8) | 0xFF;
    value = Color(((bytes >> 24) & 0xFF) / 255.0f, ((bytes >> 16) & 0xFF) / 255.0f, ((bytes >> 8) & 0xFF) / 255.0f,
                  (bytes & 0xFF) / 255.0f);
    return true;
}
}  // namespace

bool CodecOf<Color>::Read(const Json& json, Color& value, ReadContext& context) {
    if (json.IsString()) {
        if (ParseHexColor(json.AsString(), value)) return true;
        context.Error(fmt::format("'{}' is not a colour like #rrggbb or #rrggbbaa", json.AsString()));
        return false;
    }
    // The last 1 is the alpha that stays when only three numbers are given.
    float parts[4] = {1, 1, 1, 1};
    // Anything other than an array of three is read as four numbers, so a wrong shape is reported
    // as needing four.
    size_t count = json.IsArray() && json.Size() == 3 ? 3 : 4;
    if (!detail::ReadFloats(json, std::span<float>(parts, count), context)) return false;
    value = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

Json CodecOf<Color>::Write(const Color& value, WriteContext&) {
    // Written as numbers, not as hex, so parts are not rounded to steps of 1/255 or held to 0..1.
    return Json(Json::Array{Json(value.r), Json(value.g), Json(value.b), Json(value.a)});
}

bool CodecOf<Color>::Parse(std::string_view text, Color& value, std::string& error) {
    std::string_view trimmed = text::Trim(text);
    if (!trimmed.empty() && trimmed.front() == '#') {
        if (ParseHexColor(trimmed, value)) return true;
        error = fmt::format("'{}' is not a colour like #rrggbb or #rrggbbaa", text);
        return false;
    }
    float parts[4] = {1, 1, 1, 1};
    // Same choice as in Read: three numbers leave alpha at 1, and any other count is checked
    // against four.
    size_t count = detail::SplitList(text).size() == 3 ? 3 : 4;
    if (!detail::ParseFloats(text, std::span<float>(parts, count), error)) return false;
    value = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool CodecOf<DateTime>::Read(const Json& json, DateTime& value, ReadContext& context) {
    std::string error;
    // Parse runs only for a string and then fills `error`; any other kind gets the fixed message
    // below.
    if (json.IsString() && Parse(json.AsString(), value, error)) return true;
    context.Error(json.IsString() ? error : "expected a date and time such as \"2026-12-28 20:34:41\"");
    return false;
}

Json CodecOf<DateTime>::Write(const DateTime& value, WriteContext&) {
    // The "Z" is what carries the kind through a save: Parse reads text ending in it as UTC and
    // all other text as local time.
    return Json(value.ToText() + (value.Kind() == DateTimeKind::Utc ? "Z" : ""));
}

bool CodecOf<DateTime>::Parse(std::string_view text, DateTime& value, std::string& error) {
    std::string_view trimmed = text::Trim(text);
    bool utc = trimmed.ends_with('Z');
    // The suffix is taken off here because the kind is passed to DateTime::Parse separately.
    if (utc) trimmed.remove_suffix(1);
    std::optional<DateTime> read = DateTime::Parse(trimmed, utc ? DateTimeKind::Utc : DateTimeKind::Local);
    if (!read) {
        error = fmt::format("'{}' is not a date and time such as 2026-12-28 20:34:41", text);
        return false;
    }
    value = *read;
    return true;
}

bool CodecOf<Curve>::Read(const Json& json, Curve& value, ReadContext& context) {
    if (!json.IsArray()) {
        context.Error("expected a list of keys [time, value] or [time, value, inSlope, outSlope]");
        return false;
    }
    std::vector<CurveKey> keys;
    for (size_t i = 0; i < json.Size(); ++i) {
        // Keeps the key's index in the context while its numbers are read, so an error inside
        // ReadFloats is reported under that key.
        ReadContext::Step step(context, i);
        const Json& key = json[i];
        float parts[4] = {};
        size_t count = key.IsArray() && key.Size() == 4 ? 4 : 2;
        if (!detail::ReadFloats(key, std::span<float>(parts, count), context)) return false;
        // Four numbers make a smooth key with its own slopes. Two leave both slopes at 0 and the
        // key not smooth.
        keys.push_back({parts[0], parts[1], parts[2], parts[3], count == 4});
    }
    // Reached only when every key was read, so one bad key leaves the old curve whole.
    value = Curve(std::move(keys));
    return true;
}

Json CodecOf<Curve>::Write(const Curve& value, WriteContext&) {
    Json json = Json::MakeArray();
    for (const CurveKey& key : value.Keys()) {
        Json entry(Json::Array{Json(key.time), Json(key.value)});
        // Slopes are written only for smooth keys, since the length of the entry is how Read tells
        // the two sorts apart.
        if (key.smooth) {
            entry.Append(key.inSlope);
            entry.Append(key.outSlope);
        }
        json.Append(std::move(entry));
    }
    return json;
}

bool CodecOf<std::vector<bool>>::Read(const Json& json, std::vector<bool>& value, ReadContext& context) {
    if (!json.IsArray()) {
        context.Error("expected an array, not " + KindText(json));
        return false;
    }
    std::vector<bool> read(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        ReadContext::Step step(context, i);
        // vector<bool> packs its elements and cannot give out a bool&, so each one is read into a
        // local and then stored.
        bool element = false;
        if (!detail::ReadBool(json[i], element, context)) return false;
        read[i] = element;
    }
    value = std::move(read);
    return true;
}

Json CodecOf<std::vector<bool>>::Write(const std::vector<bool>& value, WriteContext&) {
    Json json = Json::MakeArray();
    for (bool element : value) json.Append(element);
    return json;
}

bool CodecOf<std::vector<bool>>::Parse(std::string_view text, std::vector<bool>& value, std::string& error) {
    std::vector<bool> read;
    // Blank text splits into no parts and so gives an empty list, while an empty place between
    // commas is passed to ParseBool like any other part.
    for (std::string_view part : detail::SplitList(text)) {
        bool element = false;
        if (!detail::ParseBool(part, element, error)) return false;
        read.push_back(element);
    }
    value = std::move(read);
    return true;
}

}  // namespace mortwake
