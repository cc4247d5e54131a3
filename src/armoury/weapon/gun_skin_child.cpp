/*
 * Holds one skin's picture and marks for the skin panel. Init sets the skin and must come before
 * Show, which ties the entry to a gun and checks the skin against that gun's list. A tap is handed
 * to the skin panel, which calls SetChoice back.
 */
#include "armoury/weapon/gun_skin_child.h"

#include "armoury/weapon/gun_skin_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_skin_data.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunSkinChild, Component, FIELDS(skinImg, choiceImg, lockObj, equipObj), METHODS(ChoiceThis));

int GunSkinChild::SkinID() const {
    return skinData ? skinData->itemID : 0;
}

void GunSkinChild::Init(const WeaponSkinData* data) {
    skinData = data;
    // The plain look keeps the picture it already has: GunSkinPanel gives it the default sprite
    // before calling Init.
    if (!data || data->itemID == WeaponSkinSysytem::emptySkinID) return;
    if (UiImage* picture = skinImg.TryGet()) {
        picture->sprite = nullptr;
        picture->texture = WeaponSkinSysytem::GetSkin2D(data->img);
        picture->SetDirty();
    }
}

void GunSkinChild::Show(WeaponBaseData* _gundata) {
    gundata = _gundata;
    isThisGun = gundata && skinData && gundata->CheckHasSkin(skinData->itemID);
    Refresh();
}

void GunSkinChild::Refresh() {
    if (!gundata || !skinData) return;
    const bool plain = skinData->itemID == WeaponSkinSysytem::emptySkinID;
    // A skin the gun does not list leaves the lock and worn marks as they were. The plain look is
    // exempt, since it is offered for a gun whether listed or not.
    if (!isThisGun && !plain) return;
    weapon_ui::Show(lockObj, !gundata->CheckSkinUnlock(skinData->itemID));
    // A gun that never chose a skin wears the plain look.
    const int worn =
        gundata->saveData.equipSkinID != 0 ? gundata->saveData.equipSkinID : WeaponSkinSysytem::emptySkinID;
    weapon_ui::Show(equipObj, worn == skinData->itemID);
}

void GunSkinChild::SetChoice(bool choice) {
    isChoice = choice;
    weapon_ui::Show(choiceImg, choice);
}

void GunSkinChild::ChoiceThis() {
    weapon_ui::Play(UIEffect::Click);
    WeaponUpPage* up = weapon_ui::UpPage();
    if (GunSkinPanel* panel = up ? up->skinPanel.TryGet() : nullptr) panel->ChoiceSkin(this);
}

}  // namespace mortwake
