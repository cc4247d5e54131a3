/*
 * Describes the member names of WeaponType, which WeaponRefitData::LimitedTxt looks up by value.
 */
#include "data/weapon/weapon_type.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponType, None, AssaultRifle, SubMachineGun, MachineGun, ShotGun, Sniper, Pistol, Cannon, GunNum);

}  // namespace mortwake
