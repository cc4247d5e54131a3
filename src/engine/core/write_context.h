#pragma once
// What codecs write out through.

#include <typeindex>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace mortwake {

/// What a codec writes out through. This base writes references and assets as null.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json ObjectPath(const Object& object);
    virtual Json AssetPath(const void* asset, std::type_index type);
};

}  // namespace mortwake
