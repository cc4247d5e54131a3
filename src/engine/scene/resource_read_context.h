#pragma once

#include <string>

#include "engine/core/read_context.h"

namespace mortwake {

/// Reads a stand-alone record (a level, a table row) whose asset fields name resources: a path string loads
/// through Resources, an object is made inline. Object paths stay unresolvable, as the record has no scene.
class ResourceReadContext : public ReadContext {
public:
    explicit ResourceReadContext(std::string file = {}) : ReadContext(std::move(file)) {}

    std::shared_ptr<void> LoadAsset(const Json& value, std::type_index type) override;
};

}  // namespace mortwake
