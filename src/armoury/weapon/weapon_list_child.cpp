/*
 * Draws one gun in a list and reports taps on it. Init sets the gun, tier and background, while
 * Refresh redraws name, picture, stars and the new mark, so Init belongs before Show.
 */
#include "armoury/weapon/weapon_list_child.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponListChild, GunEntryBase, METHODS(ChoiceGun));

void WeaponListChild::Init(WeaponBaseData* data) {
    gunData = data;
    if (!data) return;
    DrawTier();
    weapon_ui::SetSprite(bgImg, QualityBack());
}

void WeaponListChild::ChoiceGun() {
    weapon_ui::Play(UIEffect::Click);
    // A tap on the entry already selected is not reported. The entry does not select itself
    // either: whoever receives the callback has to call OnSelect.
    if (!isSelect && choiceBack) choiceBack(this);
}

void WeaponListChild::Show() {
    Owner().SetActive(true);
    Refresh();
}

void WeaponListChild::OnSelect(bool _isSelect) {
    ClearNewMark(_isSelect);
    ShowSelected(_isSelect);
}

void WeaponListChild::Refresh() {
    if (!gunData) return;
    const WeaponBaseData& gun = *gunData;
    if (UIText* name = gunNameTxt.TryGet()) name->SetText(gun.name);
    weapon_ui::SetSprite(gunIcon, weapon_ui::Sprite(gun.icon));
    DrawStars();
    weapon_ui::Show(isNewImg, gun.saveData.isNew == 1);
}

}  // namespace mortwake
