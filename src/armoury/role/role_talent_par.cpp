/*
 * Describes a component's two fields to the engine, adding no behaviour.
 */
#include "armoury/role/role_talent_par.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(RoleTalentPar, Component, FIELDS(roleID, posArr));

}  // namespace mortwake
