/*
 * Turns a JSON value into an asset: an object goes to the type's inline maker, a string to
 * Resources::Load, and anything else is reported as an error with a null result.
 */
#include "engine/scene/resource_read_context.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/scene/resources.h"

namespace mortwake {

std::shared_ptr<void> ResourceReadContext::LoadAsset(const Json& value, std::type_index type) {
    if (value.IsObject()) return Resources::MakeInline(type, value, *this);
    if (!value.IsString()) {
        Error("expected a resource path");
        return nullptr;
    }
    std::shared_ptr<void> asset = Resources::Load(type, value.AsString());
    if (!asset) Error(fmt::format("no resource '{}' of this type", value.AsString()));
    return asset;
}

}  // namespace mortwake
