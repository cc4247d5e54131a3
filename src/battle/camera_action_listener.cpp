/*
 * Registers CameraActionListener as a StateBehaviour without fields.
 */
#include "battle/camera_action_listener.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(CameraActionListener, StateBehaviour);

}  // namespace mortwake
