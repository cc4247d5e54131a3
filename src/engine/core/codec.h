#pragma once
// Codecs: how a field of each C++ type is read from JSON, written to JSON, parsed from attribute text and copied.
// A layer adds the codec of its own type by specialising CodecOf in that type's header, so that every file that
// describes a field of the type sees it.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/copy_context.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/method_info.h"
#include "engine/core/read_context.h"
#include "engine/core/ref.h"
#include "engine/core/write_context.h"

namespace mortwake {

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

/// A date and time as text, "2026-12-28 20:34:41", with a trailing "Z" for UTC. Whole seconds: ticks are not kept.
template <>
struct CodecOf<DateTime> : CodecDefaults<DateTime> {
    static bool Read(const Json& json, DateTime& value, ReadContext& context);
    static Json Write(const DateTime& value, WriteContext&);
    static bool Parse(std::string_view text, DateTime& value, std::string& error);
};

template <typename T>
struct CodecOf<std::vector<T>> {
    static bool Read(const Json& json, std::vector<T>& value, ReadContext& context) {
        if (!json.IsArray()) {
            context.Error(std::string("expected an array, not ") + Json::KindName(json.GetKind()));
            return false;
        }
        // Sized first, so that element addresses stay put while references into them resolve later.
        value.clear();
        value.resize(json.Size());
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
    /// A copy keeps the bindings its template gave, each rebound to the copy of its target. Callbacks that code
    /// added stay behind: they belong to the original's listeners, which add their own to the copy.
    static void Copy(const Event<Args...>& from, Event<Args...>& to, CopyContext& context) {
        to.Clear();
        for (const Action<Args...>& action : from.Actions()) {
            if (const auto* call = action.template Target<BoundMethodCall<Args...>>()) {
                BoundMethodCall<Args...> copy = *call;
                copy.target = context.Remap(call->target);
                to.Add(Action<Args...>(copy.target, std::move(copy)));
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

}  // namespace mortwake
