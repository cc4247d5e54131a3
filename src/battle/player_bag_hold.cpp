/*
 * Looks up where a holstered gun hangs, matching both the holster position and the gun's name.
 */
#include "battle/player_bag_hold.h"

#include "battle/weapon_bag_hold.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerBagHold, Component, FIELDS(list));

SceneObject* PlayerBagHold::GetWeaponTrans(const std::string& name, int index) const {
    for (const Ref<WeaponBagHold>& entry : list) {
        WeaponBagHold* hold = entry.TryGet();
        // The null test comes first, so unresolved entries are passed over.
        if (hold && hold->index == index && hold->Carries(name)) return hold->Trans();
    }
    return nullptr;
}

}  // namespace mortwake
