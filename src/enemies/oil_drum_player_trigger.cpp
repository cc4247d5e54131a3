/*
 * Passes the player's shots to the drum and answers health queries from it; with the drum gone,
 * hits do nothing and the answers are false and 0.
 */
#include "enemies/oil_drum_player_trigger.h"

#include "enemies/oil_drum.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(OilDrumPlayerTrigger, Component, FIELDS(oilDrum));

void OilDrumPlayerTrigger::OnHit(const DamageInfo& info) {
    if (OilDrum* drum = oilDrum.TryGet()) drum->OnHit(info);
}

bool OilDrumPlayerTrigger::CanKill(float damage, IPlayerHitAble&) const {
    const OilDrum* drum = oilDrum.TryGet();
    // Equality counts, matching OnHit, where exactly 0 health left sets off the blast.
    return drum && damage >= drum->hp;
}

float OilDrumPlayerTrigger::GetMaxHp() const {
    const OilDrum* drum = oilDrum.TryGet();
    return drum ? drum->maxHp : 0;
}

}  // namespace mortwake
