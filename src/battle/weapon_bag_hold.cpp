/*
 * Matches gun names exactly and case-sensitively for one holster, and falls back to the holster's
 * own object as attachment point.
 */
#include "battle/weapon_bag_hold.h"

#include <algorithm>

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(WeaponBagHold, Component, FIELDS(index, Name, trans));

bool WeaponBagHold::Carries(const std::string& gunName) const {
    return std::find(Name.begin(), Name.end(), gunName) != Name.end();
}

SceneObject* WeaponBagHold::Trans() {
    return trans ? trans.TryGet() : &Owner();
}

}  // namespace mortwake
