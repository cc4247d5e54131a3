#pragma once
// Method bindings as templates write them, such as "Path:Method(3)".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace mortwake {

/// A method binding as written in a template: `"Method"`, `"Method(3)"`, `"Path:Method(\"text\")"`.
struct MethodBinding {
    std::string path;  ///< Empty when the nearest component up the tree that has the method is meant.
    std::string method;
    std::vector<Value> arguments;

    /// Parses the text; arguments are integers, decimals, `true`/`false` and double-quoted text.
    static std::optional<MethodBinding> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace mortwake
