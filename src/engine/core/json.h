#pragma once
// The engine's JSON: a dynamic tree for templates, saves and tables, with a tolerant parser and a stable writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace mortwake {

/// A JSON value that keeps null, bool, 64-bit integer, double, string, array and object apart. Objects keep their
/// members in insertion order, which is the order Dump writes them in.
class Json {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)Json(T value) : value_(static_cast<int64_t>(value)) {}
    Json(double value) : value_(value) {}
    /// Stores the double nearest to the float's shortest text, so that 0.1f is written as 0.1.
    Json(float value);
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    static Json MakeArray() { return Json(Array{}); }
    static Json MakeObject() { return Json(Object{}); }

    /// Parses JSON with `//` and `/* */` comments and trailing commas, after a UTF-8 byte order mark if any. On
    /// malformed input returns nothing and, when `error` is given, sets it to "line L, column C: what" (both counted
    /// from 1, columns in bytes).
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// The text of the value: on one line when `indent` is 0, else with members on lines of their own indented by
    /// `indent` spaces. Floats are written in their shortest round-tripping form and always with a point or an
    /// exponent, so that they read back as floats; NaN is written as null and infinities as +-1e999.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    static const char* KindName(Kind kind);
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsFloat() const { return GetKind() == Kind::Float; }
    bool IsNumber() const { return IsInt() || IsFloat(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    /// The value, or `fallback` when it is of another kind. Numbers convert between int and float; a float is
    /// truncated toward zero and saturated to the int64 range.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt(int64_t fallback = 0) const;
    double AsFloat(double fallback = 0) const;
    /// The string, or an empty one when the value is not a string.
    const std::string& AsString() const;

    /// Members of an object or elements of an array; 0 for other kinds.
    size_t Size() const;
    bool Empty() const { return Size() == 0; }

    /// The member's value, or nullptr when this is not an object or has no such member. Linear in the number of
    /// members: a reader of a large table walks Members() once instead.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member's value, or a null value when there is none.
    const Json& operator[](std::string_view key) const;
    /// The member's value, added as null at the end when missing. A value that is not an object becomes an empty
    /// one first.
    Json& operator[](std::string_view key);
    /// The element, or a null value when out of range or not an array.
    const Json& operator[](size_t index) const;
    /// The element; throws std::out_of_range when there is none, as `.at()` does.
    Json& operator[](size_t index);
    /// Sets a member, keeping its place when it exists. A value that is not an object becomes an empty one first.
    void Set(std::string_view key, Json value);
    /// Removes a member. Returns whether there was one.
    bool Erase(std::string_view key);
    /// Appends an element. A value that is not an array becomes an empty one first.
    void Append(Json value);

    /// The elements; empty when this is not an array.
    const Array& Elements() const;
    /// The elements, turning a value of another kind into an empty array first.
    Array& Elements();
    /// The members in insertion order; empty when this is not an object.
    const Object& Members() const;
    /// The members, turning a value of another kind into an empty object first.
    Object& Members();

    /// Same kind and value; objects are equal when they have the same members, in any order.
    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace mortwake
