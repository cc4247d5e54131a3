#include "engine/core/describe.h"

#include <charconv>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace mortwake {
namespace {

/// Every description, made on first mention and filled by its DESCRIBE.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> entries;
    std::unordered_map<std::string, TypeInfo*> names;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
    std::unordered_map<std::string, EnumInfo*> enumNames;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Guards the lazy building of inherited lists, which may run on any thread.
std::mutex buildMutex;

std::string KindText(const Json& json) {
    return Json::KindName(json.GetKind());
}

bool IsNameCharacter(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalpha(u) || c == '_' || (!first && std::isdigit(u));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Values and bindings.

const char* ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None: return "nothing";
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::Bool: return "bool";
        case ValueKind::String: return "string";
        case ValueKind::Vec2: return "Vec2";
        case ValueKind::Object: return "object";
    }
    return "?";
}

std::string ValueText(const Value& value) {
    switch (KindOf(value)) {
        case ValueKind::None: return "nothing";
        case ValueKind::Int: return std::to_string(std::get<int>(value));
        case ValueKind::Float: return text::FloatText(std::get<float>(value));
        case ValueKind::Bool: return std::get<bool>(value) ? "true" : "false";
        case ValueKind::String: return "\"" + std::get<std::string>(value) + "\"";
        case ValueKind::Vec2: {
            Vec2 v = std::get<Vec2>(value);
            return "(" + text::FloatText(v.x) + ", " + text::FloatText(v.y) + ")";
        }
        case ValueKind::Object: return std::get<Object*>(value) ? "an object" : "no object";
    }
    return "?";
}

std::optional<MethodBinding> MethodBinding::Parse(std::string_view source, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<MethodBinding> {
        if (error) *error = fmt::format("bad method binding '{}': {}", source, why);
        return std::nullopt;
    };
    std::string_view text = text::Trim(source);
    MethodBinding binding;
    size_t open = text.find('(');
    std::string_view head = text.substr(0, open);
    size_t colon = head.rfind(':');
    if (colon != std::string_view::npos) {
        binding.path = std::string(text::Trim(head.substr(0, colon)));
        head = head.substr(colon + 1);
        if (binding.path.empty()) return fail("empty path before ':'");
    }
    head = text::Trim(head);
    if (head.empty()) return fail("no method name");
    for (size_t i = 0; i < head.size(); ++i) {
        if (!IsNameCharacter(head[i], i == 0)) return fail("the method name is not a name");
    }
    binding.method = std::string(head);
    if (open == std::string_view::npos) return binding;

    if (text.back() != ')') return fail("expected ')' at the end");
    std::string_view list = text.substr(open + 1, text.size() - open - 2);
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < list.size() && (list[i] == ' ' || list[i] == '\t')) ++i;
    };
    skipBlanks();
    while (i < list.size()) {
        if (list[i] == '"') {
            std::string value;
            ++i;
            while (i < list.size() && list[i] != '"') {
                if (list[i] == '\\' && i + 1 < list.size()) ++i;
                value += list[i++];
            }
            if (i >= list.size()) return fail("unterminated text argument");
            ++i;
            binding.arguments.emplace_back(std::move(value));
        } else {
            size_t comma = list.find(',', i);
            std::string_view token = text::Trim(list.substr(i, comma == std::string_view::npos ? comma : comma - i));
            i = comma == std::string_view::npos ? list.size() : comma;
            if (token == "true" || token == "false") {
                binding.arguments.emplace_back(token == "true");
            } else if (std::optional<int> number = text::ParseInt(token)) {
                binding.arguments.emplace_back(*number);
            } else if (std::optional<float> decimal = text::ParseFloat(token)) {
                binding.arguments.emplace_back(*decimal);
            } else {
                return fail(fmt::format("'{}' is not a number, true, false or text in quotes", token));
            }
        }
        skipBlanks();
        if (i < list.size()) {
            if (list[i] != ',') return fail("expected ',' between arguments");
            ++i;
            skipBlanks();
            if (i >= list.size()) return fail("missing argument after ','");
        }
    }
    if (binding.arguments.size() > 2) return fail("at most two arguments");
    return binding;
}

// ---------------------------------------------------------------------------------------------------------------
// Contexts.

void ReadContext::Error(std::string_view what) {
    std::string line;
    if (!file_.empty()) line += file_ + ": ";
    std::string place = Place();
    if (!place.empty()) line += place + ": ";
    line += what;
    errors_.push_back(std::move(line));
}

void ReadContext::LogErrors() {
    for (const std::string& error : errors_) log::Error("{}", error);
    errors_.clear();
}

std::string ReadContext::Place() const {
    std::string place;
    for (const std::string& step : place_) {
        if (!place.empty() && step.front() != '[') place += '/';
        place += step;
    }
    return place;
}

ReadContext::Step::Step(ReadContext& context, std::string_view key) : context_(context) {
    context_.place_.emplace_back(key.empty() ? std::string("\"\"") : std::string(key));
}

ReadContext::Step::Step(ReadContext& context, size_t index) : context_(context) {
    context_.place_.push_back("[" + std::to_string(index) + "]");
}

ReadContext::Step::~Step() {
    context_.place_.pop_back();
}

void ReadContext::ResolveRef(RefRequest request) {
    Error(fmt::format("cannot resolve the object path '{}' here", request.path));
}

std::shared_ptr<void> ReadContext::LoadAsset(const Json& value, std::type_index type) {
    Error(fmt::format("cannot load a {} here from {}", type.name(), value.Dump()));
    return nullptr;
}

void ReadContext::ResolveMethod(MethodRequest request) {
    Error(fmt::format("cannot bind the method '{}' here", request.binding.method));
}

Json WriteContext::ObjectPath(const Object&) {
    return Json();
}

Json WriteContext::AssetPath(const void*, std::type_index) {
    return Json();
}

// ---------------------------------------------------------------------------------------------------------------
// Built-in codecs.

namespace detail {

bool ReadBool(const Json& json, bool& value, ReadContext& context) {
    if (json.IsBool()) {
        value = json.AsBool();
        return true;
    }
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
    return value >= minimum && (value < 0 || static_cast<uint64_t>(value) <= maximum);
}
}  // namespace

bool ReadInteger(const Json& json, int64_t minimum, uint64_t maximum, int64_t& value, ReadContext& context) {
    int64_t read = 0;
    if (json.IsInt()) {
        read = json.AsInt();
    } else if (json.IsFloat() && std::trunc(json.AsFloat()) == json.AsFloat() && std::abs(json.AsFloat()) < 9e18) {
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
        value = static_cast<uint64_t>(json.AsInt());
        return true;
    }
    int64_t read = 0;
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
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    auto [end, code] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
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
    return name ? Json(*name) : Json(value);
}

bool ParseEnum(std::string_view text, std::type_index type, int64_t& value, std::string& error) {
    std::string_view trimmed = text::Trim(text);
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
    if (!info) return false;
    Describe::CopyFields(*info, from, to, context);
    return true;
}

const char* RecordName(std::type_index type) {
    const TypeInfo* info = Types::Find(type);
    return info ? info->Name().c_str() : type.name();
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text::Trim(text).empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text::Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool ReadFloats(const Json& json, std::span<float> values, ReadContext& context) {
    if (!json.IsArray() || json.Size() != values.size()) {
        context.Error(fmt::format("expected an array of {} numbers", values.size()));
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        if (!json[i].IsNumber()) {
            ReadContext::Step step(context, i);
            context.Error("expected a number, not " + KindText(json[i]));
            return false;
        }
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

std::string BindEventEntry(Object* target, const MethodInfo& method, const std::vector<Value>& bound,
                           std::span<const ValueKind> eventArguments, const MethodInfo*& resolved) {
    if (!target) return "there is no object to call " + method.name + " on";
    const TypeInfo* type = Types::OfObject(*target);
    resolved = type ? type->FindMethod(method.name) : nullptr;
    if (!resolved) return fmt::format("the object has no described method {}", method.name);
    std::string error;
    if (!bound.empty()) return resolved->Fits(bound, &error) ? std::string() : error;
    if (resolved->parameters.size() > eventArguments.size()) {
        return fmt::format("{} takes {} arguments and the event passes {}: give them in the binding", method.name,
                           resolved->parameters.size(), eventArguments.size());
    }
    for (size_t i = 0; i < resolved->parameters.size(); ++i) {
        ValueKind wanted = resolved->parameters[i], given = eventArguments[i];
        if (wanted != given && !(wanted == ValueKind::Float && given == ValueKind::Int)) {
            return fmt::format("{} takes a {} where the event passes a {}", method.name, ValueKindName(wanted),
                               ValueKindName(given));
        }
    }
    return {};
}

bool CopyShared(const std::type_info& dynamicType, const void* from, std::shared_ptr<void>& to, void*& toObject,
                CopyContext& context) {
    const TypeInfo* type = Types::Find(std::type_index(dynamicType));
    if (!type || type->SharedOnCopy() || !type->CanCreate()) return false;
    to = type->MakeShared();
    toObject = to.get();
    Describe::CopyFields(*type, from, toObject, context);
    return true;
}

Json WriteShared(const std::type_info& staticType, const std::type_info& dynamicType, const void* mostDerived,
                 const void* asStatic, WriteContext& context) {
    const TypeInfo* type = Types::Find(std::type_index(dynamicType));
    if (!type || type->SharedOnCopy()) {
        Json path = context.AssetPath(asStatic, staticType);
        if (!path.IsNull() || !type) return path;
    }
    Json json = Json::MakeObject();
    if (dynamicType != staticType) json.Set("$type", type->Name());
    Json fields = Describe::WriteFields(*type, mostDerived, context);
    for (Json::Member& member : fields.Members()) json.Members().push_back(std::move(member));
    return json;
}

const TypeInfo* SharedRecordType(const Json& json, const std::type_info& staticType, ReadContext& context) {
    const TypeInfo* base = Types::Find(std::type_index(staticType));
    const Json* name = json.Find("$type");
    if (!name) return base;
    if (!name->IsString()) {
        context.Error("$type must be the name of a type");
        return nullptr;
    }
    const TypeInfo* type = Types::Find(name->AsString());
    if (!type) {
        context.Error(fmt::format("unknown type '{}'", name->AsString()));
    } else if (!base) {
        context.Error(fmt::format("the type {} is not described", staticType.name()));
    } else if (!type->IsA(*base)) {
        context.Error(fmt::format("{} is not a {}", type->Name(), base->Name()));
    } else {
        return type;
    }
    return nullptr;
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
    if (read) value = std::move(*read);
    return read.has_value();
}

bool CodecOf<Quat>::Read(const Json& json, Quat& value, ReadContext& context) {
    float parts[4] = {};
    if (json.IsArray() && json.Size() == 3) {
        if (!detail::ReadFloats(json, std::span<float>(parts, 3), context)) return false;
        value = math::FromEuler({parts[0], parts[1], parts[2]});
        return true;
    }
    if (json.IsArray() && json.Size() == 4) {
        if (!detail::ReadFloats(json, std::span<float>(parts, 4), context)) return false;
        value = Quat(parts[3], parts[0], parts[1], parts[2]);
        return true;
    }
    context.Error("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    return false;
}

Json CodecOf<Quat>::Write(const Quat& value, WriteContext& context) {
    return CodecOf<Vec3>::Write(math::ToEuler(value), context);
}

bool CodecOf<Quat>::Parse(std::string_view text, Quat& value, std::string& error) {
    std::vector<std::string_view> parts = detail::SplitList(text);
    float read[4] = {};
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
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    unsigned bytes = 0;
    auto [end, code] = std::from_chars(text.data() + 1, text.data() + text.size(), bytes, 16);
    if (code != std::errc() || end != text.data() + text.size()) return false;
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
    float parts[4] = {1, 1, 1, 1};
    size_t count = json.IsArray() && json.Size() == 3 ? 3 : 4;
    if (!detail::ReadFloats(json, std::span<float>(parts, count), context)) return false;
    value = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

Json CodecOf<Color>::Write(const Color& value, WriteContext&) {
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
    size_t count = detail::SplitList(text).size() == 3 ? 3 : 4;
    if (!detail::ParseFloats(text, std::span<float>(parts, count), error)) return false;
    value = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool CodecOf<Curve>::Read(const Json& json, Curve& value, ReadContext& context) {
    if (!json.IsArray()) {
        context.Error("expected a list of keys [time, value] or [time, value, inSlope, outSlope]");
        return false;
    }
    std::vector<CurveKey> keys;
    for (size_t i = 0; i < json.Size(); ++i) {
        ReadContext::Step step(context, i);
        const Json& key = json[i];
        float parts[4] = {};
        size_t count = key.IsArray() && key.Size() == 4 ? 4 : 2;
        if (!detail::ReadFloats(key, std::span<float>(parts, count), context)) return false;
        keys.push_back({parts[0], parts[1], parts[2], parts[3], count == 4});
    }
    value = Curve(std::move(keys));
    return true;
}

Json CodecOf<Curve>::Write(const Curve& value, WriteContext&) {
    Json json = Json::MakeArray();
    for (const CurveKey& key : value.Keys()) {
        Json entry(Json::Array{Json(key.time), Json(key.value)});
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
    for (std::string_view part : detail::SplitList(text)) {
        bool element = false;
        if (!detail::ParseBool(part, element, error)) return false;
        read.push_back(element);
    }
    value = std::move(read);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Descriptions.

void* FieldInfo::Address(void* object) const {
    for (Upcast upcast : upcasts) object = upcast(object);
    return member(object);
}

bool MethodInfo::Fits(std::span<const Value> arguments, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (arguments.size() != parameters.size()) {
        return fail(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        ValueKind given = KindOf(arguments[i]), wanted = parameters[i];
        bool fits = given == wanted;
        if (wanted == ValueKind::Float && given == ValueKind::Int) fits = true;
        if (wanted == ValueKind::Int && given == ValueKind::Float) {
            float number = std::get<float>(arguments[i]);
            fits = std::trunc(number) == number && std::abs(number) < 2147483648.0f;
        }
        if (fits && wanted == ValueKind::Object && accepts[i]) fits = accepts[i](std::get<Object*>(arguments[i]));
        if (!fits) {
            return fail(fmt::format("{} takes a {} as argument {}, not {}", name, ValueKindName(wanted), i + 1,
                                    ValueText(arguments[i])));
        }
    }
    return true;
}

bool MethodInfo::Call(void* object, std::span<const Value> arguments, std::string* error) const {
    std::string why;
    if (!Fits(arguments, &why)) {
        if (error) {
            *error = why;
        } else {
            log::Error("{}", why);
        }
        return false;
    }
    for (Upcast upcast : upcasts) object = upcast(object);
    invoke(object, arguments);
    return true;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    for (const TypeInfo* type = this; type && object; type = type->base_) {
        if (type == &target) return object;
        if (!type->toBase_) return nullptr;
        object = type->toBase_(object);
    }
    return nullptr;
}

void TypeInfo::Build() const {
    if (built_.load(std::memory_order_acquire)) return;
    if (base_) base_->Build();
    std::lock_guard lock(buildMutex);
    if (built_.load(std::memory_order_relaxed)) return;
    fields_.clear();
    methods_.clear();
    if (base_ && base_->described_) {
        for (FieldInfo field : base_->fields_) {
            field.upcasts.insert(field.upcasts.begin(), toBase_);
            fields_.push_back(std::move(field));
        }
        for (MethodInfo method : base_->methods_) {
            method.upcasts.insert(method.upcasts.begin(), toBase_);
            methods_.push_back(std::move(method));
        }
    }
    // A name the type declares again replaces the inherited entry where it stands.
    auto merge = [](auto& list, const auto& own) {
        for (const auto& entry : own) {
            auto same = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == entry.name; });
            if (same != list.end()) {
                *same = entry;
            } else {
                list.push_back(entry);
            }
        }
    };
    merge(fields_, ownFields_);
    merge(methods_, ownMethods_);
    for (size_t i = 0; i < fields_.size(); ++i) fieldIndex_[fields_[i].name] = i;
    for (size_t i = 0; i < methods_.size(); ++i) methodIndex_[methods_[i].name] = i;
    built_.store(true, std::memory_order_release);
}

const std::vector<FieldInfo>& TypeInfo::Fields() const {
    Build();
    return fields_;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    Build();
    auto found = fieldIndex_.find(name);
    return found == fieldIndex_.end() ? nullptr : &fields_[found->second];
}

const std::vector<MethodInfo>& TypeInfo::Methods() const {
    Build();
    return methods_;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    Build();
    auto found = methodIndex_.find(name);
    return found == methodIndex_.end() ? nullptr : &methods_[found->second];
}

bool TypeInfo::Call(void* object, std::string_view method, std::span<const Value> arguments) const {
    const MethodInfo* found = FindMethod(method);
    if (!found) {
        log::Error("{} has no described method {}", name_, method);
        return false;
    }
    std::string error;
    if (!found->Call(object, arguments, &error)) {
        log::Error("{}.{}", name_, error);
        return false;
    }
    return true;
}

const std::string* EnumInfo::NameOf(int64_t value) const {
    for (const EnumMember& member : members_) {
        if (member.value == value) return &member.name;
    }
    return nullptr;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const EnumMember& member : members_) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

TypeInfo& Types::Entry(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::unique_ptr<TypeInfo>& entry = registry.entries[type];
    if (!entry) {
        entry = std::make_unique<TypeInfo>();
        entry->type_ = type;
    }
    return *entry;
}

void Types::Register(TypeInfo& info) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    info.described_ = true;
    TypeInfo*& named = registry.names[info.name_];
    if (named && named != &info) {
        log::Error("two types are described as {}", info.name_);
        return;
    }
    named = &info;
}

void Types::RegisterEnum(std::type_index type, std::string name, std::vector<EnumMember> members) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::unique_ptr<EnumInfo>& entry = registry.enums[type];
    if (!entry) entry = std::make_unique<EnumInfo>();
    entry->name_ = std::move(name);
    entry->members_ = std::move(members);
    registry.enumNames[entry->name_] = entry.get();
}

const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.names.find(std::string(name));
    return found == registry.names.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.entries.find(type);
    return found == registry.entries.end() || !found->second->described_ ? nullptr : found->second.get();
}

const TypeInfo* Types::OfObject(const Object& object) {
    return Find(std::type_index(typeid(object)));
}

const EnumInfo* Types::FindEnum(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.enums.find(type);
    return found == registry.enums.end() ? nullptr : found->second.get();
}

const EnumInfo* Types::FindEnum(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.enumNames.find(std::string(name));
    return found == registry.enumNames.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const TypeInfo*> all;
    for (const auto& [type, info] : registry.entries) {
        if (info->described_) all.push_back(info.get());
    }
    return all;
}

bool Describe::ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& context) {
    if (!json.IsObject()) {
        context.Error(fmt::format("expected an object for {}, not {}", type.Name(), KindText(json)));
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : json.Members()) {
        if (key == "$type") continue;
        ReadContext::Step step(context, key);
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Error(fmt::format("{} has no field {}", type.Name(), key));
            ok = false;
            continue;
        }
        ok = field->Read(object, value, context) && ok;
    }
    return ok;
}

Json Describe::WriteFields(const TypeInfo& type, const void* object, WriteContext& context) {
    Json json = Json::MakeObject();
    for (const FieldInfo& field : type.Fields()) json.Members().emplace_back(field.name, field.Write(object, context));
    return json;
}

void Describe::CopyFields(const TypeInfo& type, const void* from, void* to, CopyContext& context) {
    for (const FieldInfo& field : type.Fields()) field.Copy(from, to, context);
}

bool Describe::Call(Object& object, std::string_view method, std::span<const Value> arguments) {
    const TypeInfo* type = Types::OfObject(object);
    if (!type) {
        log::Error("cannot call {} on an object whose type is not described", method);
        return false;
    }
    return type->Call(dynamic_cast<void*>(&object), method, arguments);
}

std::string Describe::JoinErrors(const ReadContext& context) {
    return text::Join(context.Errors(), "\n");
}

}  // namespace mortwake
