/*
 * Ignores its arguments and returns an empty Json, leaving real paths to overrides.
 */
#include "engine/core/write_context.h"

namespace mortwake {

Json WriteContext::ObjectPath(const Object&) {
    return Json();
}

Json WriteContext::AssetPath(const void*, std::type_index) {
    return Json();
}

}  // namespace mortwake
