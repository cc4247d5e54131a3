#include "engine/nav/nav_link.h"

#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {

// TODO: describe the fields with DESCRIBE once core's describe.h is on main.

void NavLink::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
}

void NavLink::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
}

}  // namespace mortwake
