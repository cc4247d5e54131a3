#include "engine/nav/nav_obstacle.h"

#include "engine/core/describe.h"
#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(NavObstacle, Component, FIELDS(box, size, radius, height, moveThreshold));

void NavObstacle::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
}

void NavObstacle::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
}

}  // namespace mortwake
