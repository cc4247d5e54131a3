/*
 * Draws a gun's name, kind, attribute rows and fight power as a block for other panels. Init
 * creates the rows and must come before SetData and SetNext, since both reach only rows already in
 * gPCList. SetData redraws at once; Refresh can be called again whenever the same gun's numbers
 * change.
 */
#include "armoury/weapon/weapon_info.h"

#include "app/ui_text.h"
#include "armoury/weapon/gun_info_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponInfo, Component,
         FIELDS(gunName, gunTypeTxt, gPCPre, gPCListTran, fightPowerTxt, fightPowerNumTxt, fightPowerBar,
                fightPowerSlider),
         METHODS(Refresh));

void WeaponInfo::Init() {
    if (UIText* label = fightPowerTxt.TryGet()) label->SetText("Fight_Power", ":");
    // Rows are made once; calling Init again only sets the label anew.
    if (!gPCList.empty()) return;
    GunInfoChild* prefab = gPCPre.TryGet();
    SceneObject* parent = gPCListTran.TryGet();
    if (!prefab || !parent) return;
    for (GunInfoChild* row : GunInfoChild::CopyPerAttribute(*prefab, *parent)) gPCList.emplace_back(row);
}

void WeaponInfo::SetData(WeaponBaseData* data) {
    gunData = data;
    for (const Ref<GunInfoChild>& ref : gPCList)
        if (GunInfoChild* row = ref.TryGet()) row->SetData(data);
    // With a null gun the rows are told, but Refresh returns early and the block's own texts and
    // bars keep their last content.
    Refresh();
}

void WeaponInfo::SetNext(WeaponPropertyType type) {
    for (const Ref<GunInfoChild>& ref : gPCList) {
        if (GunInfoChild* row = ref.TryGet()) {
            // Rows of other attributes are switched off in the same pass, so the preview moves
            // from the old part to the new one without a separate reset.
            row->SetNextShow(row->propertyType == type);
            row->Refresh();
        }
    }
}

void WeaponInfo::Refresh() {
    if (!gunData) return;
    if (UIText* label = gunName.TryGet()) label->SetText(gunData->name);
    if (UIText* label = gunTypeTxt.TryGet()) label->SetText(text::EnumName(gunData->weaponType));
    const int power = gunData->GetFightPower(false, false);
    const int top = gunData->GetFightPower(true, false);
    weapon_ui::SetText(fightPowerNumTxt, std::to_string(power) + "/" + std::to_string(top));
    // A power of 600 against a top of 800 gives 0.75 to both the image bar and the slider; a top
    // of zero gives 0.
    const float share = top > 0 ? static_cast<float>(power) / static_cast<float>(top) : 0;
    if (UiImage* bar = fightPowerBar.TryGet()) {
        bar->SetFillAmount(share);
        bar->SetDirty();
    }
    if (Slider* bar = fightPowerSlider.TryGet()) bar->SetValueWithoutNotify(share);
    for (const Ref<GunInfoChild>& ref : gPCList)
        if (GunInfoChild* row = ref.TryGet()) row->Refresh();
}

}  // namespace mortwake
