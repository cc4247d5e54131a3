#include "engine/nav/nav_obstacle.h"

#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

void NavObstacle::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
}

void NavObstacle::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
}

}  // namespace mortwake
