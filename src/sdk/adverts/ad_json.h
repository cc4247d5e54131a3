#pragma once
// Tolerant readers of values in JSON objects.

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace mortwake {

/// Optional readers for the advert module's JSON: a missing key, null or a value of the wrong form gives the
/// fallback, never an error.
class AdJson {
public:
    /// A whole 32-bit number written as a number or as text (blanks and a sign allowed); 12.5 or true give `def`.
    static int OptInt(const Json& object, std::string_view key, int def);
    /// Text unchanged; any other value as its JSON text; `def` when missing or null.
    static std::string OptString(const Json& object, std::string_view key, std::string_view def);
    /// The object, or null when the member is not one.
    static const Json* OptJson(const Json& object, std::string_view key);
    static const Json* OptArray(const Json& object, std::string_view key);
    /// A value's text form: text as it is, anything else as JSON.
    static std::string TextOf(const Json& value);
};

}  // namespace mortwake
