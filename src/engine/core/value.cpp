/*
 * Puts Values and their kinds into words for messages. ValueText picks the alternative through
 * KindOf, which relies on ValueKind listing kinds in the variant's order.
 */
#include "engine/core/value.h"

#include "engine/core/text.h"

namespace mortwake {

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
    // Reached only by a number outside the enumerators, such as the kind of a variant left
    // valueless by an exception.
    return "?";
}

std::string ValueText(const Value& value) {
    switch (KindOf(value)) {
        case ValueKind::None: return "nothing";
        case ValueKind::Int: return std::to_string(std::get<int>(value));
        case ValueKind::Float: return text::FloatText(std::get<float>(value));
        case ValueKind::Bool: return std::get<bool>(value) ? "true" : "false";
        // Quotes tell the text "3" from the number 3; quotes inside the text are not escaped.
        case ValueKind::String: return "\"" + std::get<std::string>(value) + "\"";
        case ValueKind::Vec2: {
            Vec2 v = std::get<Vec2>(value);
            return "(" + text::FloatText(v.x) + ", " + text::FloatText(v.y) + ")";
        }
        case ValueKind::Object: return std::get<Object*>(value) ? "an object" : "no object";
    }
    return "?";
}

}  // namespace mortwake
