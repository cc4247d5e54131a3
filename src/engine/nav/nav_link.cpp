/*
 * Enters a link into the world's NavSystem when it is enabled and takes it out again when
 * disabled, if that system still exists.
 */
#include "engine/nav/nav_link.h"

#include "engine/core/describe.h"
#include "engine/nav/nav_system.h"
#include "engine/scene/world.h"

namespace mortwake {

DESCRIBE(NavLink, Component, FIELDS(start, end, area, bidirectional, radius, activated));

void NavLink::OnEnable() {
    GetWorld().Get<NavSystem>().Register(*this);
}

void NavLink::OnDisable() {
    if (NavSystem* navigation = GetWorld().TryGet<NavSystem>()) navigation->Unregister(*this);
}

}  // namespace mortwake
