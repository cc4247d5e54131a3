/*
 * Describes the list of targets to the engine as a field.
 */
#include "stage/trigger_target_task.h"

#include "engine/core/describe.h"
#include "stage/task_trigger.h"

namespace mortwake {

DESCRIBE(TriggerTargetTask, ObjectTask, FIELDS(TargetObjects));

}  // namespace mortwake
