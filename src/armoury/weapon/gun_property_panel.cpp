#include "armoury/weapon/gun_property_panel.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"

namespace mortwake {

DESCRIBE(GunPropertyPanel, Component, FIELDS(), METHODS(Show, Close));

void GunPropertyPanel::Show() {
    Owner().SetActive(true);
}

void GunPropertyPanel::Close() {
    Owner().SetActive(false);
}

}  // namespace mortwake
