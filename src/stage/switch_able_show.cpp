/*
 * Switches a level object on and off by setting its owner's active state, with no state kept here.
 */
#include "stage/switch_able_show.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(SwitchAbleShow, SwitchAbleObject, FIELDS());

void SwitchAbleShow::DoEnable() {
    Owner().SetActive(true);
}

void SwitchAbleShow::DoDisable() {
    Owner().SetActive(false);
}

}  // namespace mortwake
