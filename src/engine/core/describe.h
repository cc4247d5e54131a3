#pragma once
// Type descriptions: one list of a type's fields and methods, written once at the top of its .cpp file, serves
// JSON templates and saves, XML rows, deep copies and calls by method name.
//
//     DESCRIBE(SlidingDoor, Component, FIELDS(leaf, openSeconds, holdSeconds), METHODS(Open));
//     DESCRIBE_ENUM(Stance, Standing, Crouching, None);
//
// Fields are read, written, parsed and copied by the codec of their C++ type, `CodecOf<T>`. A higher layer adds
// codecs for its own types by specialising it next to the type, where every file that describes a field of that
// type sees the specialisation.

#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace mortwake {

class TypeInfo;
struct MethodInfo;

// ---------------------------------------------------------------------------------------------------------------
// Arguments of methods called by name.

/// An argument of a method called by name: nothing, int, float, bool, text, Vec2 or an object.
using Value = std::variant<std::monostate, int, float, bool, std::string, Vec2, Object*>;

/// The kinds a Value can hold, in the order of its alternatives.
enum class ValueKind { None, Int, Float, Bool, String, Vec2, Object };

inline ValueKind KindOf(const Value& value) {
    return static_cast<ValueKind>(value.index());
}
const char* ValueKindName(ValueKind kind);
/// A readable form of the value, for messages.
std::string ValueText(const Value& value);

// ---------------------------------------------------------------------------------------------------------------
// Contexts in which codecs work.

/// A request to fill a `Ref` from an object path. The reader may resolve it at once or after the whole file is
/// read, but before the object that holds the field moves, and in the order of the requests.
struct RefRequest {
    std::string path;
    const std::type_info* type = nullptr;  ///< The referenced type, which may be an interface.
    std::function<bool(Object*)> accepts;  ///< Whether an object is of that type.
    std::function<void(Object*)> assign;   ///< Stores one accepted object.
    bool many = false;                     ///< In a list: a pattern may name several objects, each assigned.
};

/// A method binding as written in a template: `"Method"`, `"Method(3)"`, `"Path:Method(\"text\")"`.
struct MethodBinding {
    std::string path;  ///< Empty when the nearest component up the tree that has the method is meant.
    std::string method;
    std::vector<Value> arguments;

    /// Parses the text; arguments are integers, decimals, `true`/`false` and double-quoted text.
    static std::optional<MethodBinding> Parse(std::string_view text, std::string* error = nullptr);
};

/// A request to bind an Event entry. `bind` returns an empty string on success, or why the method does not fit.
struct MethodRequest {
    MethodBinding binding;
    std::vector<ValueKind> eventArguments;  ///< What the event passes when the binding gives no arguments.
    std::function<std::string(Object* target, const MethodInfo& method, std::vector<Value> arguments)> bind;
};

/// What a codec reads in: collects errors with the place inside the file, and resolves object paths, assets and
/// method bindings. This base resolves none of them and reports each as an error; the scene layer implements them.
class ReadContext {
public:
    explicit ReadContext(std::string file = {}) : file_(std::move(file)) {}
    virtual ~ReadContext() = default;

    /// Records an error at the current place: "file: place: what".
    void Error(std::string_view what);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }
    /// Writes each error to the log and forgets it.
    void LogErrors();
    const std::string& File() const { return file_; }
    /// The current place, such as `children/Ok/Button/onClick[1]`.
    std::string Place() const;

    /// Enters a member or an element for as long as it lives, so that errors name the place.
    class Step {
    public:
        Step(ReadContext& context, std::string_view key);
        Step(ReadContext& context, size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& context_;
    };

    virtual void ResolveRef(RefRequest request);
    /// An asset of the given type from a path (a string) or an inline definition (an object), or nullptr.
    virtual std::shared_ptr<void> LoadAsset(const Json& value, std::type_index type);
    virtual void ResolveMethod(MethodRequest request);

private:
    std::string file_;
    std::vector<std::string> place_;
    std::vector<std::string> errors_;
};

/// What a codec writes out through. This base writes references and assets as null.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json ObjectPath(const Object& object);
    virtual Json AssetPath(const void* asset, std::type_index type);
};

/// What a deep copy goes through. A copy of a subtree maps its objects to their copies; this base keeps them.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* original) { return original; }
};

// ---------------------------------------------------------------------------------------------------------------
// Codecs.

/// The type-erased codec of one C++ type, made from CodecOf<T>.
struct Codec {
    /// Reads into `value`. On failure reports through the context and returns false; `value` may be partly read.
    bool (*read)(const Json& json, void* value, ReadContext& context);
    Json (*write)(const void* value, WriteContext& context);
    /// Reads the text of an XML attribute. A bad value sets `error` and returns false; the caller decides.
    bool (*parse)(std::string_view text, void* value, std::string& error);
    void (*copy)(const void* from, void* to, CopyContext& context);
};

/// Parts that most codecs share: a copy is an assignment, and no text form.
template <typename T>
struct CodecDefaults {
    static bool Parse(std::string_view, T&, std::string& error) {
        error = "this field cannot be written as text";
        return false;
    }
    static void Copy(const T& from, T& to, CopyContext&) { to = from; }
};

namespace detail {
bool ReadBool(const Json& json, bool& value, ReadContext& context);
bool ParseBool(std::string_view text, bool& value, std::string& error);
bool ReadInteger(const Json& json, int64_t minimum, uint64_t maximum, int64_t& value, ReadContext& context);
bool ReadUnsigned(const Json& json, uint64_t& value, ReadContext& context);
bool ParseInteger(std::string_view text, int64_t minimum, uint64_t maximum, int64_t& value, std::string& error);
bool ParseUnsigned(std::string_view text, uint64_t& value, std::string& error);
bool ReadDouble(const Json& json, double& value, ReadContext& context);
bool ParseDouble(std::string_view text, double& value, std::string& error);
bool ParseSingle(std::string_view text, float& value, std::string& error);
bool ReadEnum(const Json& json, std::type_index type, int64_t& value, ReadContext& context);
Json WriteEnum(std::type_index type, int64_t value);
bool ParseEnum(std::string_view text, std::type_index type, int64_t& value, std::string& error);
bool ReadRecord(const Json& json, std::type_index type, void* value, ReadContext& context);
Json WriteRecord(std::type_index type, const void* value, WriteContext& context);
bool CopyRecord(std::type_index type, const void* from, void* to, CopyContext& context);
const char* RecordName(std::type_index type);
std::vector<std::string_view> SplitList(std::string_view text);
bool ReadFloats(const Json& json, std::span<float> values, ReadContext& context);
bool ParseFloats(std::string_view text, std::span<float> values, std::string& error);
}  // namespace detail

/// How values of T are read, written, parsed and copied. This primary template serves numbers, bool, enums and
/// described records; the specialisations below serve the rest, and higher layers add their own.
template <typename T>
struct CodecOf {
    static bool Read(const Json& json, T& value, ReadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            return detail::ReadBool(json, value, context);
        } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
            uint64_t read = 0;
            if (!detail::ReadUnsigned(json, read, context)) return false;
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            int64_t read = 0;
            if (!detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), read,
                                     context)) {
                return false;
            }
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            double read = 0;
            if (!detail::ReadDouble(json, read, context)) return false;
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            int64_t read = 0;
            if (!detail::ReadEnum(json, typeid(T), read, context)) return false;
            value = static_cast<T>(read);
            return true;
        } else {
            static_assert(std::is_class_v<T>, "no codec for this field type");
            return detail::ReadRecord(json, typeid(T), &value, context);
        }
    }

    static Json Write(const T& value, WriteContext& context) {
        if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double>) {
            return Json(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            return detail::WriteEnum(typeid(T), static_cast<int64_t>(value));
        } else {
            return detail::WriteRecord(typeid(T), &value, context);
        }
    }

    static bool Parse(std::string_view text, T& value, std::string& error) {
        if constexpr (std::is_same_v<T, bool>) {
            return detail::ParseBool(text, value, error);
        } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
            uint64_t read = 0;
            if (!detail::ParseUnsigned(text, read, error)) return false;
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            int64_t read = 0;
            if (!detail::ParseInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), read,
                                      error)) {
                return false;
            }
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            return detail::ParseSingle(text, value, error);
        } else if constexpr (std::is_floating_point_v<T>) {
            double read = 0;
            if (!detail::ParseDouble(text, read, error)) return false;
            value = static_cast<T>(read);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            int64_t read = 0;
            if (!detail::ParseEnum(text, typeid(T), read, error)) return false;
            value = static_cast<T>(read);
            return true;
        } else {
            error = std::string("a ") + detail::RecordName(typeid(T)) + " cannot be written as text";
            return false;
        }
    }

    static void Copy(const T& from, T& to, CopyContext& context) {
        if constexpr (std::is_class_v<T>) {
            if (detail::CopyRecord(typeid(T), &from, &to, context)) return;
            if constexpr (std::is_copy_assignable_v<T>) to = from;
        } else {
            to = from;
        }
    }
};

template <>
struct CodecOf<std::string> : CodecDefaults<std::string> {
    static bool Read(const Json& json, std::string& value, ReadContext& context);
    static Json Write(const std::string& value, WriteContext&) { return Json(value); }
    static bool Parse(std::string_view text, std::string& value, std::string&) {
        value = std::string(text);
        return true;
    }
};

/// A raw JSON member, kept as written.
template <>
struct CodecOf<Json> : CodecDefaults<Json> {
    static bool Read(const Json& json, Json& value, ReadContext&) {
        value = json;
        return true;
    }
    static Json Write(const Json& value, WriteContext&) { return value; }
    static bool Parse(std::string_view text, Json& value, std::string& error);
};

/// Vectors are arrays of numbers, or in text numbers separated by commas.
template <int N>
struct VectorCodec : CodecDefaults<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static bool Read(const Json& json, V& value, ReadContext& context) {
        return detail::ReadFloats(json, std::span<float>(&value[0], N), context);
    }
    static Json Write(const V& value, WriteContext&) {
        Json json = Json::MakeArray();
        for (int i = 0; i < N; ++i) json.Append(value[i]);
        return json;
    }
    static bool Parse(std::string_view text, V& value, std::string& error) {
        return detail::ParseFloats(text, std::span<float>(&value[0], N), error);
    }
};
template <>
struct CodecOf<Vec2> : VectorCodec<2> {};
template <>
struct CodecOf<Vec3> : VectorCodec<3> {};
template <>
struct CodecOf<Vec4> : VectorCodec<4> {};

/// A rotation: Euler degrees [x, y, z] or a quaternion [x, y, z, w]. Written as Euler degrees.
template <>
struct CodecOf<Quat> : CodecDefaults<Quat> {
    static bool Read(const Json& json, Quat& value, ReadContext& context);
    static Json Write(const Quat& value, WriteContext&);
    static bool Parse(std::string_view text, Quat& value, std::string& error);
};

/// A colour: "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]. Written as [r, g, b, a], which loses nothing.
template <>
struct CodecOf<Color> : CodecDefaults<Color> {
    static bool Read(const Json& json, Color& value, ReadContext& context);
    static Json Write(const Color& value, WriteContext&);
    static bool Parse(std::string_view text, Color& value, std::string& error);
};

/// A curve: [[time, value], [time, value, inSlope, outSlope], ...].
template <>
struct CodecOf<Curve> : CodecDefaults<Curve> {
    static bool Read(const Json& json, Curve& value, ReadContext& context);
    static Json Write(const Curve& value, WriteContext&);
};

template <typename T>
struct CodecOf<std::vector<T>> {
    static bool Read(const Json& json, std::vector<T>& value, ReadContext& context) {
        if (!json.IsArray()) {
            context.Error(std::string("expected an array, not ") + Json::KindName(json.GetKind()));
            return false;
        }
        // Sized first, so that element addresses stay put while references into them resolve later.
        value.assign(json.Size(), T());
        bool ok = true;
        for (size_t i = 0; i < json.Size(); ++i) {
            ReadContext::Step step(context, i);
            ok = CodecOf<T>::Read(json[i], value[i], context) && ok;
        }
        return ok;
    }
    static Json Write(const std::vector<T>& value, WriteContext& context) {
        Json json = Json::MakeArray();
        for (const T& element : value) json.Append(CodecOf<T>::Write(element, context));
        return json;
    }
    static bool Parse(std::string_view text, std::vector<T>& value, std::string& error) {
        std::vector<std::string_view> parts = detail::SplitList(text);
        std::vector<T> read(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!CodecOf<T>::Parse(parts[i], read[i], error)) return false;
        }
        value = std::move(read);
        return true;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, CopyContext& context) {
        if constexpr (std::is_copy_constructible_v<T>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
        }
        for (size_t i = 0; i < from.size(); ++i) CodecOf<T>::Copy(from[i], to[i], context);
    }
};

/// std::vector<bool> has no addressable elements, so it gets its own codec.
template <>
struct CodecOf<std::vector<bool>> : CodecDefaults<std::vector<bool>> {
    static bool Read(const Json& json, std::vector<bool>& value, ReadContext& context);
    static Json Write(const std::vector<bool>& value, WriteContext&);
    static bool Parse(std::string_view text, std::vector<bool>& value, std::string& error);
};

template <typename T, size_t N>
struct CodecOf<std::array<T, N>> {
    static bool Read(const Json& json, std::array<T, N>& value, ReadContext& context) {
        if (!json.IsArray() || json.Size() != N) {
            context.Error("expected an array of " + std::to_string(N));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < N; ++i) {
            ReadContext::Step step(context, i);
            ok = CodecOf<T>::Read(json[i], value[i], context) && ok;
        }
        return ok;
    }
    static Json Write(const std::array<T, N>& value, WriteContext& context) {
        Json json = Json::MakeArray();
        for (const T& element : value) json.Append(CodecOf<T>::Write(element, context));
        return json;
    }
    static bool Parse(std::string_view text, std::array<T, N>& value, std::string& error) {
        std::vector<std::string_view> parts = detail::SplitList(text);
        if (parts.size() != N) {
            error = "expected " + std::to_string(N) + " values separated by commas";
            return false;
        }
        std::array<T, N> read = value;
        for (size_t i = 0; i < N; ++i) {
            if (!CodecOf<T>::Parse(parts[i], read[i], error)) return false;
        }
        value = std::move(read);
        return true;
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, CopyContext& context) {
        for (size_t i = 0; i < N; ++i) CodecOf<T>::Copy(from[i], to[i], context);
    }
};

/// Null, or in text an empty string, is no value.
template <typename T>
struct CodecOf<std::optional<T>> {
    static bool Read(const Json& json, std::optional<T>& value, ReadContext& context) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        if (!value) value.emplace();
        return CodecOf<T>::Read(json, *value, context);
    }
    static Json Write(const std::optional<T>& value, WriteContext& context) {
        return value ? CodecOf<T>::Write(*value, context) : Json();
    }
    static bool Parse(std::string_view text, std::optional<T>& value, std::string& error) {
        if (text.empty()) {
            value.reset();
            return true;
        }
        T read{};
        if (!CodecOf<T>::Parse(text, read, error)) return false;
        value = std::move(read);
        return true;
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, CopyContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        if (!to) to.emplace();
        CodecOf<T>::Copy(*from, *to, context);
    }
};

/// A shared pointer holds either a described record, which is copied deeply and may choose a derived described
/// type with "$type", or an asset (a path or an inline definition) that the read context loads and copies share.
/// Types registered with `Types::ShareOnCopy` are shared by copies even when described.
template <typename T>
struct CodecOf<std::shared_ptr<T>> {
    static bool Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context);
    static Json Write(const std::shared_ptr<T>& value, WriteContext& context);
    static bool Parse(std::string_view text, std::shared_ptr<T>& value, std::string& error);
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext& context);
};

/// A reference is an object path that the read context resolves; a copy maps it through the copy context.
template <typename T>
struct CodecOf<Ref<T>> {
    static bool Read(const Json& json, Ref<T>& value, ReadContext& context) {
        if (json.IsNull()) {
            value.Reset();
            return true;
        }
        if (!json.IsString()) {
            context.Error("expected an object path");
            return false;
        }
        context.ResolveRef(RefRequest{json.AsString(), &typeid(T), &Accepts,
                                      [&value](Object* object) { value = Ref<T>(dynamic_cast<T*>(object)); }});
        return true;
    }
    static Json Write(const Ref<T>& value, WriteContext& context) {
        T* target = value.TryGet();
        const Object* object = target ? detail::AsObject(target) : nullptr;
        return object ? context.ObjectPath(*object) : Json();
    }
    static bool Parse(std::string_view, Ref<T>&, std::string& error) {
        error = "a reference cannot be written as text";
        return false;
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, CopyContext& context) {
        T* target = from.TryGet();
        Object* object = target ? const_cast<Object*>(detail::AsObject(target)) : nullptr;
        to = object ? Ref<T>(dynamic_cast<T*>(context.Remap(object))) : Ref<T>();
    }
    static bool Accepts(Object* object) { return dynamic_cast<T*>(object) != nullptr; }
};

/// In a list, one path may name several objects ("Row/Star*").
template <typename T>
struct CodecOf<std::vector<Ref<T>>> : CodecDefaults<std::vector<Ref<T>>> {
    static bool Read(const Json& json, std::vector<Ref<T>>& value, ReadContext& context) {
        if (!json.IsArray()) {
            context.Error("expected an array of object paths");
            return false;
        }
        value.clear();
        bool ok = true;
        for (size_t i = 0; i < json.Size(); ++i) {
            ReadContext::Step step(context, i);
            if (!json[i].IsString()) {
                context.Error("expected an object path");
                ok = false;
                continue;
            }
            RefRequest request{json[i].AsString(), &typeid(T), &CodecOf<Ref<T>>::Accepts,
                               [&value](Object* object) { value.push_back(Ref<T>(dynamic_cast<T*>(object))); }};
            request.many = true;
            context.ResolveRef(std::move(request));
        }
        return ok;
    }
    static Json Write(const std::vector<Ref<T>>& value, WriteContext& context) {
        Json json = Json::MakeArray();
        for (const Ref<T>& ref : value) json.Append(CodecOf<Ref<T>>::Write(ref, context));
        return json;
    }
    static bool Parse(std::string_view, std::vector<Ref<T>>&, std::string& error) {
        error = "references cannot be written as text";
        return false;
    }
    static void Copy(const std::vector<Ref<T>>& from, std::vector<Ref<T>>& to, CopyContext& context) {
        to.assign(from.size(), Ref<T>());
        for (size_t i = 0; i < from.size(); ++i) CodecOf<Ref<T>>::Copy(from[i], to[i], context);
    }
};

namespace detail {
template <typename T>
constexpr bool kIsObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>;

/// The kind of a value of type T, or None when a Value cannot hold one.
template <typename T>
constexpr ValueKind KindOfType() {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, int>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<D, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ValueKind::String;
    else if constexpr (std::is_same_v<D, Vec2>)
        return ValueKind::Vec2;
    else if constexpr (kIsObjectPointer<D>)
        return ValueKind::Object;
    else
        return ValueKind::None;
}

template <typename T>
constexpr ValueKind KindOfParameter() {
    static_assert(KindOfType<T>() != ValueKind::None,
                  "a method called by name takes int, float, bool, std::string, Vec2 or a pointer to an Object");
    return KindOfType<T>();
}

template <typename T>
constexpr bool (*AcceptsFor())(Object*) {
    using D = std::remove_cvref_t<T>;
    if constexpr (kIsObjectPointer<D>) {
        return [](Object* object) { return !object || dynamic_cast<D>(object) != nullptr; };
    } else {
        return nullptr;
    }
}

/// The argument as the parameter type; the caller has checked that it fits.
template <typename T>
std::remove_cvref_t<T> FromValue(const Value& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, float>) {
        if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
        return std::get<float>(value);
    } else if constexpr (std::is_same_v<D, int>) {
        if (const float* number = std::get_if<float>(&value)) return static_cast<int>(*number);
        return std::get<int>(value);
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return std::string_view(std::get<std::string>(value));
    } else if constexpr (kIsObjectPointer<D>) {
        Object* object = std::get<Object*>(value);
        return object ? dynamic_cast<D>(object) : static_cast<D>(nullptr);
    } else {
        return std::get<D>(value);
    }
}

template <typename T>
Value ToValue(const T& argument) {
    using D = std::remove_cvref_t<T>;
    if constexpr (kIsObjectPointer<D>) {
        return Value(static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(argument)));
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        return Value(std::string(argument));
    } else if constexpr (KindOfType<D>() != ValueKind::None) {
        return Value(argument);
    } else {
        return Value();
    }
}

/// Checks that a bound method fits the event and finds it in the target's own description. Returns why not.
std::string BindEventEntry(Object* target, const MethodInfo& method, const std::vector<Value>& bound,
                           std::span<const ValueKind> eventArguments, const MethodInfo*& resolved);
}  // namespace detail

/// What an Event holds for each binding read from a template, kept so that a copy can rebind it to the copy of
/// its target.
template <typename... Args>
struct BoundMethodCall {
    Object* target = nullptr;
    const MethodInfo* method = nullptr;  ///< An entry of the description of the target's own type.
    std::vector<Value> arguments;        ///< Given in the binding; when empty the event's own arguments are passed.

    void operator()(Args... args) const;
};

/// An event is a binding or a list of them; each becomes an Action owned by the method's object, so it does
/// nothing once that object is gone.
template <typename... Args>
struct CodecOf<Event<Args...>> : CodecDefaults<Event<Args...>> {
    static bool Read(const Json& json, Event<Args...>& value, ReadContext& context) {
        value.Clear();
        if (json.IsNull()) return true;
        if (json.IsString()) return ReadOne(json, value, context);
        if (!json.IsArray()) {
            context.Error("expected a method binding or a list of them");
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < json.Size(); ++i) {
            ReadContext::Step step(context, i);
            ok = ReadOne(json[i], value, context) && ok;
        }
        return ok;
    }
    static Json Write(const Event<Args...>&, WriteContext&) { return Json(); }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, CopyContext& context) {
        to.Clear();
        for (const Action<Args...>& action : from.Actions()) {
            if (const auto* call = action.template Target<BoundMethodCall<Args...>>()) {
                BoundMethodCall<Args...> copy = *call;
                copy.target = context.Remap(call->target);
                to.Add(Action<Args...>(copy.target, std::move(copy)));
            } else {
                to.Add(action);
            }
        }
    }

private:
    static bool ReadOne(const Json& json, Event<Args...>& value, ReadContext& context) {
        if (!json.IsString()) {
            context.Error("expected a method binding");
            return false;
        }
        std::string error;
        std::optional<MethodBinding> binding = MethodBinding::Parse(json.AsString(), &error);
        if (!binding) {
            context.Error(error);
            return false;
        }
        MethodRequest request{std::move(*binding), {detail::KindOfType<Args>()...}, nullptr};
        request.bind = [&value, kinds = request.eventArguments](Object* target, const MethodInfo& method,
                                                                std::vector<Value> arguments) {
            const MethodInfo* resolved = nullptr;
            std::string why = detail::BindEventEntry(target, method, arguments, kinds, resolved);
            if (why.empty()) {
                value.Add(Action<Args...>(target, BoundMethodCall<Args...>{target, resolved, std::move(arguments)}));
            }
            return why;
        };
        context.ResolveMethod(std::move(request));
        return true;
    }
};

/// The codec of T, erased.
template <typename T>
const Codec& CodecFor() {
    static const Codec codec{
        [](const Json& json, void* value, ReadContext& context) {
            return CodecOf<T>::Read(json, *static_cast<T*>(value), context);
        },
        [](const void* value, WriteContext& context) {
            return CodecOf<T>::Write(*static_cast<const T*>(value), context);
        },
        [](std::string_view text, void* value, std::string& error) {
            return CodecOf<T>::Parse(text, *static_cast<T*>(value), error);
        },
        [](const void* from, void* to, CopyContext& context) {
            CodecOf<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), context);
        },
    };
    return codec;
}

// ---------------------------------------------------------------------------------------------------------------
// Descriptions.

/// Turns a pointer to a described type into a pointer to its base (or to itself).
using Upcast = void* (*)(void*);

/// A data field of a described type.
struct FieldInfo {
    std::string name;
    const Codec* codec = nullptr;
    std::type_index type = typeid(void);
    /// The type that declares the field, which is a base for an inherited field.
    const TypeInfo* declaringType = nullptr;

    /// The field inside an object of the type whose Fields() list this entry came from.
    void* Address(void* object) const;
    const void* Address(const void* object) const { return Address(const_cast<void*>(object)); }

    bool Read(void* object, const Json& json, ReadContext& context) const {
        return codec->read(json, Address(object), context);
    }
    Json Write(const void* object, WriteContext& context) const { return codec->write(Address(object), context); }
    bool Parse(void* object, std::string_view text, std::string& error) const {
        return codec->parse(text, Address(object), error);
    }
    void Copy(const void* from, void* to, CopyContext& context) const {
        codec->copy(Address(from), Address(to), context);
    }

    std::function<void*(void*)> member;  ///< From the declaring type to the field.
    std::vector<Upcast> upcasts;         ///< From the listing type to the declaring type.
};

/// A method of a described type that can be called by name with up to two simple arguments.
struct MethodInfo {
    std::string name;
    std::vector<ValueKind> parameters;
    /// For an Object* parameter, whether an object is of the type the method takes; indexed like `parameters`.
    std::vector<bool (*)(Object*)> accepts;
    const TypeInfo* declaringType = nullptr;

    /// Calls the method on an object of the type whose Methods() list this entry came from. Int arguments convert
    /// to float parameters and integral floats to int ones. Wrong arguments set `error`, return false and call nothing.
    bool Call(void* object, std::span<const Value> arguments, std::string* error = nullptr) const;
    /// Whether `arguments` would be accepted; sets `error` when not.
    bool Fits(std::span<const Value> arguments, std::string* error = nullptr) const;

    std::function<void(void* declaring, std::span<const Value> arguments)> invoke;  ///< Arguments already fit.
    std::vector<Upcast> upcasts;
};

/// Everything known about a described class: its name as written, its base, its fields and methods (inherited
/// ones included, the base's first) and a factory when it is default-constructible and not abstract.
class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    /// The described base, or nullptr.
    const TypeInfo* Base() const { return base_ && base_->described_ ? base_ : nullptr; }
    bool IsDescribed() const { return described_; }
    /// Whether this type is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    template <typename T>
    bool IsA() const;

    /// Own and inherited fields, the base's first. A field redeclared by a derived type replaces the base's.
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Calls a method by name; logs and returns false when there is none or the arguments do not fit.
    bool Call(void* object, std::string_view method, std::span<const Value> arguments) const;

    bool CanCreate() const { return create_ != nullptr; }
    /// A new default object of this type, which the caller owns as this type; nullptr when it cannot be created.
    void* New() const { return create_ ? create_() : nullptr; }
    std::shared_ptr<void> MakeShared() const { return makeShared_ ? makeShared_() : nullptr; }
    /// A new default object seen as T, or nullptr when this type cannot be created or is not a T.
    template <typename T>
    std::unique_ptr<T> NewAs() const;
    template <typename T>
    std::shared_ptr<T> MakeSharedAs() const;
    /// Converts a pointer to an object of this type into one to the described base `target`; nullptr when this
    /// type is not a `target`.
    void* CastTo(void* object, const TypeInfo& target) const;

    /// Whether holders copying a shared pointer to this type share it rather than copy it.
    bool SharedOnCopy() const { return sharedOnCopy_; }

private:
    friend class Types;
    template <typename Type, typename Base>
    friend class DescriptionBuilder;

    void Build() const;

    std::string name_;
    std::type_index type_ = typeid(void);
    TypeInfo* base_ = nullptr;
    Upcast toBase_ = nullptr;
    bool described_ = false;
    bool sharedOnCopy_ = false;
    void* (*create_)() = nullptr;
    std::shared_ptr<void> (*makeShared_)() = nullptr;
    std::vector<FieldInfo> ownFields_;
    std::vector<MethodInfo> ownMethods_;

    mutable std::atomic<bool> built_ = false;
    mutable std::vector<FieldInfo> fields_;
    mutable std::vector<MethodInfo> methods_;
    mutable std::unordered_map<std::string_view, size_t> fieldIndex_;
    mutable std::unordered_map<std::string_view, size_t> methodIndex_;
};

/// One member of a described enum.
struct EnumMember {
    std::string name;
    int64_t value = 0;
};

/// The member names of a described enum. Values without a name (such as -1 for "none") are still valid values.
class EnumInfo {
public:
    const std::string& Name() const { return name_; }
    const std::vector<EnumMember>& Members() const { return members_; }
    /// The first member with this value, or nullptr.
    const std::string* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    friend class Types;
    std::string name_;
    std::vector<EnumMember> members_;
};

/// The registry of described types and enums. Descriptions register during static initialisation, so query it
/// from main() on.
class Types {
public:
    /// The description of T, or nullptr when T is not described.
    template <typename T>
    static const TypeInfo* Of() {
        static const TypeInfo& info = Entry(typeid(T));
        return info.described_ ? &info : nullptr;
    }
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    /// The description of an object's dynamic type, or nullptr.
    static const TypeInfo* OfObject(const Object& object);
    template <typename E>
    static const EnumInfo* EnumOf() {
        return FindEnum(typeid(E));
    }
    static const EnumInfo* FindEnum(std::type_index type);
    static const EnumInfo* FindEnum(std::string_view name);
    /// Every described type, in no particular order.
    static std::vector<const TypeInfo*> All();
    /// Marks T as a shared resource: holders that are copied keep pointing at the same one.
    template <typename T>
    static void ShareOnCopy() {
        Entry(typeid(T)).sharedOnCopy_ = true;
    }

    // Used by the DESCRIBE macros.
    static TypeInfo& Entry(std::type_index type);
    static void Register(TypeInfo& info);
    static void RegisterEnum(std::type_index type, std::string name, std::vector<EnumMember> members);
};

/// Whole-record operations through descriptions.
class Describe {
public:
    /// Reads a JSON object into a described record: members that are missing keep their values, unknown ones
    /// are errors. Returns whether all went well; what could be read is read either way.
    template <typename T>
    static bool FromJson(const Json& json, T& record, ReadContext& context) {
        return CodecOf<T>::Read(json, record, context);
    }
    template <typename T>
    static bool FromJson(const Json& json, T& record, std::string* errors = nullptr) {
        ReadContext context;
        bool ok = FromJson(json, record, context);
        if (errors) *errors = JoinErrors(context);
        return ok;
    }
    template <typename T>
    static Json ToJson(const T& record) {
        WriteContext context;
        return CodecOf<T>::Write(record, context);
    }
    /// A deep copy of every described field, inherited ones included.
    template <typename T>
    static void Copy(const T& from, T& to) {
        CopyContext context;
        CodecOf<T>::Copy(from, to, context);
    }
    template <typename T>
    static T Clone(const T& from) {
        T copy{};
        Copy(from, copy);
        return copy;
    }

    /// Type-erased forms over an object of `type`, for components and records chosen at run time.
    static bool ReadFields(const TypeInfo& type, void* object, const Json& json, ReadContext& context);
    static Json WriteFields(const TypeInfo& type, const void* object, WriteContext& context);
    static void CopyFields(const TypeInfo& type, const void* from, void* to, CopyContext& context);
    /// Calls a described method on an object of any described type; logs and returns false when it cannot.
    static bool Call(Object& object, std::string_view method, std::span<const Value> arguments = {});

private:
    static std::string JoinErrors(const ReadContext& context);
};

// ---------------------------------------------------------------------------------------------------------------
// Implementation of the templates above.

template <typename T>
bool TypeInfo::IsA() const {
    const TypeInfo* other = Types::Of<T>();
    return other && IsA(*other);
}

template <typename T>
std::unique_ptr<T> TypeInfo::NewAs() const {
    const TypeInfo* target = Types::Of<T>();
    if (!target || !IsA(*target) || !create_) return nullptr;
    static_assert(std::has_virtual_destructor_v<T> || std::is_final_v<T> || std::is_trivially_destructible_v<T>,
                  "NewAs<T> needs T to have a virtual destructor");
    return std::unique_ptr<T>(static_cast<T*>(CastTo(create_(), *target)));
}

template <typename T>
std::shared_ptr<T> TypeInfo::MakeSharedAs() const {
    const TypeInfo* target = Types::Of<T>();
    if (!target || !IsA(*target) || !makeShared_) return nullptr;
    std::shared_ptr<void> made = makeShared_();
    return std::shared_ptr<T>(made, static_cast<T*>(CastTo(made.get(), *target)));
}

namespace detail {
bool CopyShared(const std::type_info& dynamicType, const void* from, std::shared_ptr<void>& to, void*& toObject,
                CopyContext& context);
Json WriteShared(const std::type_info& staticType, const std::type_info& dynamicType, const void* mostDerived,
                 const void* asStatic, WriteContext& context);
const TypeInfo* SharedRecordType(const Json& json, const std::type_info& staticType, ReadContext& context);

template <typename T>
const std::type_info& DynamicType(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return typeid(object);
    } else {
        return typeid(T);
    }
}
template <typename T>
void* MostDerivedOf(T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(object));
    } else {
        return const_cast<std::remove_cv_t<T>*>(object);
    }
}
}  // namespace detail

template <typename T>
bool CodecOf<std::shared_ptr<T>>::Read(const Json& json, std::shared_ptr<T>& value, ReadContext& context) {
    if (json.IsNull()) {
        value.reset();
        return true;
    }
    if (json.IsObject()) {
        if (const TypeInfo* type = detail::SharedRecordType(json, typeid(T), context)) {
            bool keep = value && type->Type() == std::type_index(detail::DynamicType(*value));
            if (!keep) {
                value = type->MakeSharedAs<T>();
                if (!value) {
                    context.Error(type->Name() + " cannot be created here");
                    return false;
                }
            }
            return Describe::ReadFields(*type, detail::MostDerivedOf(value.get()), json, context);
        }
        if (json.Contains("$type")) return false;  // SharedRecordType reported it
    }
    std::shared_ptr<void> asset = context.LoadAsset(json, typeid(T));
    value = std::static_pointer_cast<T>(asset);
    return asset != nullptr;
}

template <typename T>
Json CodecOf<std::shared_ptr<T>>::Write(const std::shared_ptr<T>& value, WriteContext& context) {
    if (!value) return Json();
    return detail::WriteShared(typeid(T), detail::DynamicType(*value), detail::MostDerivedOf(value.get()), value.get(),
                               context);
}

template <typename T>
bool CodecOf<std::shared_ptr<T>>::Parse(std::string_view, std::shared_ptr<T>&, std::string& error) {
    error = "this field cannot be written as text";
    return false;
}

template <typename T>
void CodecOf<std::shared_ptr<T>>::Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext& context) {
    if (!from) {
        to.reset();
        return;
    }
    const TypeInfo* target = Types::Of<T>();
    std::shared_ptr<void> made;
    void* object = nullptr;
    if (!target ||
        !detail::CopyShared(detail::DynamicType(*from), detail::MostDerivedOf(from.get()), made, object, context)) {
        to = from;
        return;
    }
    const TypeInfo* type = Types::Find(std::type_index(detail::DynamicType(*from)));
    to = std::shared_ptr<T>(made, static_cast<T*>(type->CastTo(object, *target)));
}

template <typename... Args>
void BoundMethodCall<Args...>::operator()(Args... args) const {
    if (!target || !method) return;
    void* self = dynamic_cast<void*>(target);
    if (arguments.empty() && !method->parameters.empty()) {
        std::array<Value, sizeof...(Args) + 1> passed{detail::ToValue(args)..., Value()};
        method->Call(self, std::span<const Value>(passed.data(), method->parameters.size()));
    } else {
        method->Call(self, arguments);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The macros.

/// Builds a TypeInfo for Type during static initialisation.
template <typename Type, typename Base>
class DescriptionBuilder {
public:
    explicit DescriptionBuilder(const char* name) : info_(Types::Entry(typeid(Type))) {
        info_.name_ = name;
        info_.type_ = typeid(Type);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, Type>, "the base named in DESCRIBE is not a base of the type");
            info_.base_ = &Types::Entry(typeid(Base));
            info_.toBase_ = [](void* object) -> void* { return static_cast<Base*>(static_cast<Type*>(object)); };
        }
        if constexpr (std::is_default_constructible_v<Type> && !std::is_abstract_v<Type>) {
            info_.create_ = []() -> void* { return new Type(); };
            info_.makeShared_ = []() -> std::shared_ptr<void> { return std::make_shared<Type>(); };
        }
    }
    ~DescriptionBuilder() { Types::Register(info_); }
    DescriptionBuilder(const DescriptionBuilder&) = delete;
    DescriptionBuilder& operator=(const DescriptionBuilder&) = delete;

    /// `Class` is Type or one of its bases, which declares the member.
    template <typename Field, typename Class>
    DescriptionBuilder& AddField(const char* name, Field Class::*member) {
        static_assert(std::is_base_of_v<Class, Type>);
        FieldInfo field;
        field.name = name;
        field.codec = &CodecFor<Field>();
        field.type = typeid(Field);
        field.declaringType = &info_;
        field.member = [member](void* object) -> void* { return &(static_cast<Type*>(object)->*member); };
        info_.ownFields_.push_back(std::move(field));
        return *this;
    }

    template <typename Class, typename Result, typename... Parameters>
    DescriptionBuilder& AddMethod(const char* name, Result (Class::*method)(Parameters...)) {
        return AddCall<Parameters...>(name, method);
    }
    template <typename Class, typename Result, typename... Parameters>
    DescriptionBuilder& AddMethod(const char* name, Result (Class::*method)(Parameters...) const) {
        return AddCall<Parameters...>(name, method);
    }

private:
    template <typename... Parameters, typename Method>
    DescriptionBuilder& AddCall(const char* name, Method method) {
        static_assert(sizeof...(Parameters) <= 2, "a method called by name takes at most two arguments");
        MethodInfo info;
        info.name = name;
        info.parameters = {detail::KindOfParameter<Parameters>()...};
        info.accepts = {detail::AcceptsFor<Parameters>()...};
        info.declaringType = &info_;
        info.invoke = [method](void* object, std::span<const Value> arguments) {
            CallWith<Parameters...>(static_cast<Type*>(object), method, arguments,
                                    std::index_sequence_for<Parameters...>{});
        };
        info_.ownMethods_.push_back(std::move(info));
        return *this;
    }

    template <typename... Parameters, typename Method, size_t... I>
    static void CallWith(Type* object, Method method, [[maybe_unused]] std::span<const Value> arguments,
                         std::index_sequence<I...>) {
        (object->*method)(detail::FromValue<Parameters>(arguments[I])...);
    }

    TypeInfo& info_;
};

}  // namespace mortwake

#define MORTWAKE_CAT_(a, b) a##b
#define MORTWAKE_CAT(a, b) MORTWAKE_CAT_(a, b)
// Repeated rescans let one list expand element by element, up to 256 elements.
#define MORTWAKE_PARENS ()
#define MORTWAKE_EXPAND(...) MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(MORTWAKE_EXPAND4(__VA_ARGS__))))
#define MORTWAKE_EXPAND4(...) MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(MORTWAKE_EXPAND3(__VA_ARGS__))))
#define MORTWAKE_EXPAND3(...) MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(MORTWAKE_EXPAND2(__VA_ARGS__))))
#define MORTWAKE_EXPAND2(...) MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(MORTWAKE_EXPAND1(__VA_ARGS__))))
#define MORTWAKE_EXPAND1(...) __VA_ARGS__
#define MORTWAKE_FOR_EACH(macro, ...) __VA_OPT__(MORTWAKE_EXPAND(MORTWAKE_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MORTWAKE_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(MORTWAKE_FOR_EACH_AGAIN MORTWAKE_PARENS(macro, __VA_ARGS__))
#define MORTWAKE_FOR_EACH_AGAIN() MORTWAKE_FOR_EACH_STEP

#define MORTWAKE_FIELD(name) .AddField(#name, &Self::name)
#define MORTWAKE_METHOD(name) .AddMethod(#name, &Self::name)
#define MORTWAKE_ENUM_MEMBER(name) ::mortwake::EnumMember{#name, static_cast<int64_t>(Self::name)},

/// The data fields of a DESCRIBE, which must be accessible from the .cpp file.
#define FIELDS(...) (void)(builder MORTWAKE_FOR_EACH(MORTWAKE_FIELD, __VA_ARGS__))
/// The methods of a DESCRIBE that can be called by name, each with at most two simple arguments.
#define METHODS(...) (void)(builder MORTWAKE_FOR_EACH(MORTWAKE_METHOD, __VA_ARGS__))

/// Describes a class: DESCRIBE(Type, Base or void, FIELDS(...), METHODS(...)), at namespace scope in its .cpp.
#define DESCRIBE(Type, Base, ...)                                                          \
    [[maybe_unused]] static const bool MORTWAKE_CAT(mortwakeDescribed, __COUNTER__) = [] { \
        using Self = Type;                                                                 \
        ::mortwake::DescriptionBuilder<Self, Base> builder(#Type);                         \
        __VA_ARGS__;                                                                       \
        return true;                                                                       \
    }()

/// Gives an enum's member names at run time: DESCRIBE_ENUM(Enum, A, B, C). Values come from the enum itself.
#define DESCRIBE_ENUM(Enum, ...)                                                                                      \
    [[maybe_unused]] static const bool MORTWAKE_CAT(mortwakeDescribed, __COUNTER__) = [] {                            \
        using Self = Enum;                                                                                            \
        ::mortwake::Types::RegisterEnum(typeid(Self), #Enum, {MORTWAKE_FOR_EACH(MORTWAKE_ENUM_MEMBER, __VA_ARGS__)}); \
        return true;                                                                                                  \
    }()
