/*
 * Describes the component to the engine, with roleModel as its one field.
 */
#include "armoury/role/facade_role_control.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(FacadeRoleControl, Component, FIELDS(roleModel));

}  // namespace mortwake
