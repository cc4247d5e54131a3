#include "armoury/weapon/weapon_made_panel.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(WeaponMadePanel, Component, FIELDS(), METHODS(Show, Hide));

void WeaponMadePanel::Show() {
    Owner().SetActive(true);
}

void WeaponMadePanel::Hide() {
    Owner().SetActive(false);
}

}  // namespace mortwake
