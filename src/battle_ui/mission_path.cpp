#include "battle_ui/mission_path.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(MissionPath, Component, FIELDS(targetTran));

void MissionPath::Show() {
    Owner().SetActive(true);
}

void MissionPath::Hide() {
    Owner().SetActive(false);
}

}  // namespace mortwake
