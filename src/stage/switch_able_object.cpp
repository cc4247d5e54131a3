/*
 * Registers the switchable base component, which adds no fields of its own.
 */
#include "stage/switch_able_object.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SwitchAbleObject, Component, FIELDS());

}  // namespace mortwake
