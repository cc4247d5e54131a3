/*
 * Describes the marker component with empty field and method lists.
 */
#include "armoury/weapon/weapon_star_up_child.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(WeaponStarUpChild, Component, FIELDS(), METHODS());

}  // namespace mortwake
