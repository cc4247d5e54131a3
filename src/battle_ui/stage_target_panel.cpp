#include "battle_ui/stage_target_panel.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(StageTargetPanel, Component);

}  // namespace mortwake
