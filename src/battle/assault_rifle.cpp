/*
 * Registers AssaultRifle under WeaponBase and adds no fields of its own.
 */
#include "battle/assault_rifle.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(AssaultRifle, WeaponBase);

}  // namespace mortwake
