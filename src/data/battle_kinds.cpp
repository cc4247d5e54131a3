/*
 * Hands the description layer the member names of the four enumerations in the header. DataChange
 * reads an enumeration field from a table only when Types::FindEnum knows its type, and then by
 * number, not name.
 */
#include "data/battle_kinds.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE_ENUM(WeaponType, None, AssaultRifle, SubMachineGun, MachineGun, ShotGun, Sniper, Pistol, Cannon, GunNum);
DESCRIBE_ENUM(StagePropTargetType, Normal, Elite, Boss, Box, Pot);
DESCRIBE_ENUM(EnemyType, NONE, E_MAN1, E_MAN2, E_MAN3, E_MAN4, E_MAN5, E_WOMAN1, E_WOMAN3, E_BOMBER, E_SWAT, E_TWINS,
              E_SAW, E_HUGE, E_ELITESAW, E_FIREMAN, E_BURNING, E_SHOOTER, E_BOMBER_NORMAL, E_SLOW, E_AOE_SHOOTER,
              E_RADIATE, E_GUN, E_ARMOUR, E_RANGER, E_FIGHTER1, E_FIGHTER2, E_MACHINE1, E_BIGSWA, E_BIGSWAHARD, E_DOG,
              E_WUYA, DAROVE_NUM);
DESCRIBE_ENUM(EnemyCategory, NORMAL, ELITE, BOSS);

}  // namespace mortwake
