#pragma once
// The simple values that methods called by name take, and their conversion from and to C++ parameters.

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace mortwake {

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
}  // namespace detail

}  // namespace mortwake
