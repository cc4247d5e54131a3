/*
 * Describes StateBehaviour with void where a base class would stand.
 */
#include "engine/anim/state_behaviour.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(StateBehaviour, void);

}  // namespace mortwake
