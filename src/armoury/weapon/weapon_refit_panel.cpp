#include "armoury/weapon/weapon_refit_panel.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(WeaponRefitPanel, Component, FIELDS(), METHODS(Hide));

void WeaponRefitPanel::Show(WeaponBaseData* data) {
    curGunData = data;
    Owner().SetActive(true);
}

void WeaponRefitPanel::Hide() {
    Owner().SetActive(false);
}

}  // namespace mortwake
