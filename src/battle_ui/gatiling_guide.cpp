#include "battle_ui/gatiling_guide.h"

#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(GatilingGuide, Component);

}  // namespace mortwake
