#pragma once
// Calling components by method name.

#include <span>
#include <string_view>

#include "engine/core/describe.h"

namespace mortwake {

class SceneObject;

/// Calls the described method `method` on each component of `object` that has one, in their order, with
/// `arguments`. A fault in one call stops that call alone. Returns how many were called; none is logged.
int SendMessage(SceneObject& object, std::string_view method, std::span<const Value> arguments = {});

}  // namespace mortwake
