/*
 * Describes the sender's message tag to the engine as a field.
 */
#include "stage/trigger_evnt_sender.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(TriggerEvntSender, Component, FIELDS(tag));

}  // namespace mortwake
