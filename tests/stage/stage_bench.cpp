/*
 * Describes the bench's component types, each with one base.
 */
#include "stage_bench.h"

#include "engine/core/describe.h"

namespace mortwake::testing {

DESCRIBE(StageBenchEnemy, BaseEnemy);
// The second base, ITask, is not named.
DESCRIBE(StageBenchView, Component);
DESCRIBE(StageBenchSpawn, EnemySpawnBase);
DESCRIBE(StageBenchSwitch, SwitchAbleObject);

}  // namespace mortwake::testing
