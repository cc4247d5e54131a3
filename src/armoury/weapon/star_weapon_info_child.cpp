/*
 * Shows one attribute of a gun as a "value/best" text and a bar. Icon and name are set once on
 * waking from propertyType, whereas the numbers are read again on each Refresh. SetData decides
 * whether the row is visible at all, and Refresh does nothing for a hidden row.
 */
#include "armoury/weapon/star_weapon_info_child.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_part_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(StarWeaponInfoChild, Component, FIELDS(propertyType, icon, iconSpArr, nameTxt, valueTxt, valueBar, isNextStar),
         METHODS());

void StarWeaponInfoChild::OnWake() {
    // Type value 1 takes sprite 0; a type outside the array leaves the icon untouched.
    const int index = static_cast<int>(propertyType) - 1;
    if (index >= 0 && index < static_cast<int>(iconSpArr.size())) weapon_ui::SetSprite(icon, iconSpArr.at(index));
    if (UIText* name = nameTxt.TryGet()) name->SetText(text::EnumName(propertyType) + "_NAME");
}

void StarWeaponInfoChild::SetData(WeaponBaseData* data, int _state) {
    gunData = data;
    state = _state;
    // A null gun, or one with no part for this attribute, hides the row.
    Owner().SetActive(CheckHasRopertyType());
}

bool StarWeaponInfoChild::CheckHasRopertyType() const {
    if (!gunData) return false;
    for (const WeaponPartData* part : gunData->partsData)
        if (part && part->property() == propertyType) return true;
    return false;
}

void StarWeaponInfoChild::Refresh() {
    if (!gunData || !Owner().ActiveInHierarchy()) return;
    const WeaponPartData* part = gunData->GetPart(propertyType);
    const int level = part ? part->saveData.level : 0;
    // Any nonzero state counts as 1 here.
    const int breakThrough = state != 0 ? 1 : 0;
    // Both calls share the same arguments except the last flag, which asks for the best value; a
    // missing part is read as level 0.
    const float value = gunData->GetUIAttributeForUp(propertyType, level, breakThrough, isNextStar, false);
    const float best = gunData->GetUIAttributeForUp(propertyType, level, breakThrough, isNextStar, true);
    weapon_ui::SetText(valueTxt, text::FloatText(value) + "/" + text::FloatText(best));
    if (UiImage* bar = valueBar.TryGet()) {
        // A value of 30 against a best of 40 fills 0.75, and a best of zero leaves the bar empty.
        bar->SetFillAmount(best != 0 ? value / best : 0);
        bar->SetDirty();
    }
}

}  // namespace mortwake
