#include "armoury/weapon/gun_tip_pop.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunTipPop, Component, FIELDS(gunNameTxt, gunTypeTxt, gunTypeImg, gunTypeSprs), METHODS());

void GunTipPop::Init(const WeaponBaseData* gundata) {
    if (!gundata) return;
    if (UIText* label = gunNameTxt.TryGet()) label->SetText(gundata->name);
    if (UIText* label = gunTypeTxt.TryGet()) label->SetText(text::EnumName(gundata->weaponType));
    weapon_ui::SetSprite(gunTypeImg, weapon_ui::At(gunTypeSprs, static_cast<int>(gundata->weaponType)));
}

}  // namespace mortwake
