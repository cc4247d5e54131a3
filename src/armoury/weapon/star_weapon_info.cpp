/*
 * Fills one column of the star-up comparison with stars, a fight-power bar and one row per
 * attribute. Init builds the rows and fixes whether the column looks one star ahead. SetData then
 * hands gun and state to those rows, so it has to follow Init, and it draws nothing of the
 * column's own until Refresh is called.
 */
#include "armoury/weapon/star_weapon_info.h"

#include "armoury/weapon/star_weapon_info_child.h"
#include "armoury/weapon/weapon_star_up_pop.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(StarWeaponInfo, Component, FIELDS(gPCPre, gPCListTran, starList, fightPowerTxt, fpValueBar), METHODS());

void StarWeaponInfo::Init(bool _isNext) {
    isNextStar = _isNext;
    StarWeaponInfoChild* prefab = gPCPre.TryGet();
    SceneObject* parent = gPCListTran.TryGet();
    // Existing rows are kept, so a repeated Init changes the column's own isNextStar but not the
    // flag its rows were built with.
    if (!prefab || !parent || !gPCList.empty()) return;
    // Walks the enum by number, both ends included; a new attribute gets a row only if its value
    // lies between these two.
    for (int i = static_cast<int>(WeaponPropertyType::Damage); i <= static_cast<int>(WeaponPropertyType::Zoom); ++i) {
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        StarWeaponInfoChild* row = copy ? copy->GetComponent<StarWeaponInfoChild>() : nullptr;
        if (!row) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        // The row takes its icon and name when it wakes, on this first activation.
        row->propertyType = static_cast<WeaponPropertyType>(i);
        row->isNextStar = isNextStar;
        copy->SetActive(true);
        gPCList.emplace_back(row);
    }
}

void StarWeaponInfo::SetData(WeaponBaseData* data, int _state) {
    gunData = data;
    state = _state;
    for (const Ref<StarWeaponInfoChild>& ref : gPCList)
        if (StarWeaponInfoChild* row = ref.TryGet()) row->SetData(data, _state);
}

void StarWeaponInfo::Refresh() {
    if (!gunData || !Owner().ActiveInHierarchy()) return;
    const WeaponBaseData& gun = *gunData;
    // With starLevel 3 the next-star column counts 4, so images 0 to 3 are shown and the rest
    // hidden.
    const int stars = gun.saveData.starLevel + (isNextStar ? 1 : 0);
    for (size_t i = 0; i < starList.size(); ++i) weapon_ui::Show(starList[i], static_cast<int>(i) < stars);
    int now = 0;
    int best = 0;
    // In this state `now` is the gun's present fight power in both columns; only `best` looks at
    // the next star.
    if (state == WeaponStarUpPop::kBreakThrough) {
        now = gun.GetFightPower(false, false);
        best = gun.GetStarFightPower(isNextStar ? gun.NextStar() : gun.saveData.starLevel);
    } else {
        // The star-up columns show each fight power over itself.
        now = best = gun.GetFightPower(false, isNextStar);
    }
    weapon_ui::SetText(fightPowerTxt, std::to_string(now) + "/" + std::to_string(best));
    // A now of 300 against a best of 400 fills 0.75; a best of zero gives an empty bar instead of
    // a division by zero.
    if (Slider* bar = fpValueBar.TryGet())
        bar->SetValueWithoutNotify(best != 0 ? static_cast<float>(now) / static_cast<float>(best) : 0);
    for (const Ref<StarWeaponInfoChild>& ref : gPCList)
        if (StarWeaponInfoChild* row = ref.TryGet()) row->Refresh();
}

}  // namespace mortwake
