#include "enemies/nav_mesh_breaker.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(NavMeshBreaker, Component, FIELDS(target));

}  // namespace mortwake
