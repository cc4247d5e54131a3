/*
 * Registers the gun's description, adding no fields to WeaponBase's.
 */
#include "battle/sub_machine_gun.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SubMachineGun, WeaponBase);

}  // namespace mortwake
