#pragma once
// The methods of described types that can be called by name.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/upcast.h"
#include "engine/core/value.h"

namespace mortwake {

class TypeInfo;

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

}  // namespace mortwake
