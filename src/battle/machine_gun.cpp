/*
 * Registers the gun type under WeaponBase, adding no fields.
 */
#include "battle/machine_gun.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(MachineGun, WeaponBase);

}  // namespace mortwake
