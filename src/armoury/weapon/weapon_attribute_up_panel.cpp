#include "armoury/weapon/weapon_attribute_up_panel.h"

#include "armoury/weapon/weapon_info.h"
#include "armoury/weapon/weapon_widgets.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(WeaponAttributeUpPanel, Component, FIELDS(weaponInfo), METHODS(Show, Close, Refresh));

void WeaponAttributeUpPanel::Init() {
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Init();
}

void WeaponAttributeUpPanel::Show() {
    Owner().SetActive(true);
    Refresh();
}

void WeaponAttributeUpPanel::Close() {
    Owner().SetActive(false);
}

void WeaponAttributeUpPanel::Refresh() {
    if (WeaponInfo* info = weaponInfo.TryGet()) info->SetData(weapon_ui::CurrentGun());
}

}  // namespace mortwake
