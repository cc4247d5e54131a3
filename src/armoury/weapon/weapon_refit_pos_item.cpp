/*
 * Draws one gun position in one of three states: fitted, open but empty, or locked. SetPosType
 * must come before SetWeaponData, because the type decides whether the gun has the position and
 * which refit is looked up. Refresh clears the parts of all three states and then shows those of
 * one. A click only reports the item through clickBack; the choice mark is set from outside with
 * SetChoice.
 */
#include "armoury/weapon/weapon_refit_pos_item.h"

#include <string>

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_refit_data.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponRefitPosItem, Component,
         FIELDS(refitType, contentObj, refitImg, lvTxt, bgImg, noneObj, PosNone, redTip, lockObj, starNum, lockTxt,
                choiceImg, qualityColors, qualityBgImgs),
         METHODS(Click));

void WeaponRefitPosItem::OnWake() {
    if (UIText* label = lockTxt.TryGet()) label->SetText("UNLOCK");
}

void WeaponRefitPosItem::SetPosType(WeaponRefitType type) {
    refitType = type;
    // Types count from 1 here, so type 1 takes the first empty-slot picture.
    weapon_ui::SetSprite(noneObj, weapon_ui::At(PosNone, static_cast<int>(type) - 1));
}

void WeaponRefitPosItem::SetWeaponData(WeaponBaseData* data) {
    weaponBaseData = data;
    // Visibility is set before Refresh, which returns early for an inactive item. A null gun hides
    // the item as well.
    Owner().SetActive(data && data->CheckHasRefit(refitType));
    Refresh();
}

void WeaponRefitPosItem::SetChoice(bool choice) {
    isChoice = choice;
    weapon_ui::Show(choiceImg, choice);
}

void WeaponRefitPosItem::Refresh() {
    if (!weaponBaseData || !Owner().ActiveSelf()) return;
    curWeaponRefitData = WeaponRefitDataSystem::GetData(weaponBaseData->itemID, refitType);
    // Every state's parts go dark first, so that a lock or dot from the previous gun cannot remain
    // beside a fitted refit.
    for (const Ref<SceneObject>* part : {&redTip, &contentObj, &lockObj}) weapon_ui::Show(*part, false);
    weapon_ui::Show(noneObj, false);
    if (const WeaponRefitData* refit = curWeaponRefitData) {
        weapon_ui::Show(contentObj, true);
        weapon_ui::SetSprite(refitImg, weapon_ui::Sprite(refit->img));
        const int quality = static_cast<int>(refit->quality) - 1;
        if (UIText* level = lvTxt.TryGet()) {
            level->SetText("LV", std::to_string(refit->Level()));
            if (quality >= 0 && quality < static_cast<int>(qualityColors.size()))
                level->SetColor(qualityColors.at(quality));
        }
        weapon_ui::SetSprite(bgImg, weapon_ui::At(qualityBgImgs, quality));
        return;
    }
    if (weaponBaseData->CheckRefitPosUnlock(refitType)) {
        weapon_ui::Show(noneObj, true);
        // Only an open, empty position can carry the dot; the fitted and locked states leave it
        // hidden.
        weapon_ui::Show(redTip, WeaponRefitDataSystem::CheckHasRefit(refitType));
        return;
    }
    weapon_ui::Show(lockObj, true);
    const int position = static_cast<int>(refitType) - 1;
    const auto& opens = weaponBaseData->refitPosLimited;
    // For type 2 this prints the second entry of refitPosLimited; a position without an entry gets
    // an empty text.
    weapon_ui::SetText(starNum, position >= 0 && position < static_cast<int>(opens.size())
                                    ? std::to_string(opens.at(position))
                                    : std::string());
}

void WeaponRefitPosItem::Click() {
    weapon_ui::Play(UIEffect::Click);
    if (clickBack) clickBack(this);
}

}  // namespace mortwake
