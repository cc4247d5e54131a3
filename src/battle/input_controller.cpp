#include "battle/input_controller.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(InputController, Component, FIELDS(thumbRadius));

}  // namespace mortwake
