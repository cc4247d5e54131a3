#include "battle/player_climb.h"

#include "engine/core/describe.h"
#include "engine/nav/nav_link.h"
#include "engine/physics/collider.h"

namespace mortwake {

DESCRIBE(PlayerClimb, SwitchAbleObject,
         FIELDS(link, startPoint, stepPoints, endPoints, downPoints, slideEnd, downEnd, allColliders));

void PlayerClimb::OnWake() {
    // The link reads its nodes when it is enabled; the level may have moved them since.
    if (NavLink* crossing = link.TryGet(); crossing && crossing->Enabled()) {
        crossing->SetEnabled(false);
        crossing->SetEnabled(true);
    }
}

void PlayerClimb::SwitchColliders(bool on) {
    for (const Ref<Collider>& collider : allColliders) {
        if (Collider* c = collider.TryGet()) c->SetEnabled(on);
    }
}

}  // namespace mortwake
