#include "enemies/oil_drum.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(OilDrum, Component);

void OilDrum::SetToFloor() {
    Owner().SetParent(nullptr, true);
}

}  // namespace mortwake
