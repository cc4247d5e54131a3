/*
 * Describes the boss bar probe to the engine as a Component.
 */
#include "boss_stage.h"

#include "engine/core/describe.h"

namespace mortwake::testing {

DESCRIBE(BossBarProbe, Component);

}  // namespace mortwake::testing
