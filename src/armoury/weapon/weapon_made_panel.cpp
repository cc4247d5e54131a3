/*
 * Makes one cell for each gun that is built from debris, then decides at each opening which of
 * them show. Init clones the template once and keeps the blank cells last. Show puts every cell
 * through Listed and pads the grid with blanks, while Refresh only redraws the cells and leaves
 * that choice as it was. CheckRedTip runs Listed again, so its answer does not depend on the last
 * Show.
 */
#include "armoury/weapon/weapon_made_panel.h"

#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_made_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponMadePanel, Component, FIELDS(gunpre, gunListTran, emptyImgs), METHODS(Show, Hide));

void WeaponMadePanel::Init() {
    GunMadeChild* prefab = gunpre.TryGet();
    SceneObject* parent = gunListTran.TryGet();
    // A filled gunlist ends a repeated call here, so no gun gets a second cell.
    if (!prefab || !parent || !gunlist.empty()) return;
    for (const auto& weapon : WeaponDataSystem::WeaponDatas()) {
        if (weapon->requireDebrisNum == 0 || weapon->isBuy) continue;
        SceneObject* copy = Instantiate(prefab->Owner(), parent);
        if (!copy) continue;
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        // Named after its gun, so that the tutorial and tests find a cell by its path.
        copy->SetName(weapon->name);
        GunMadeChild* cell = copy->GetComponent<GunMadeChild>();
        if (!cell) continue;
        cell->Init(weapon.get());
        gunlist.emplace_back(cell);
    }
    // The cells made above come after the children the grid already had, so the blanks are moved
    // behind them.
    for (const Ref<UiImage>& blank : emptyImgs)
        if (UiImage* image = blank.TryGet()) image->Owner().SetAsLastSibling();
}

bool WeaponMadePanel::Listed(const GunMadeChild& cell) {
    if (!cell.gunData) return false;
    const WeaponDataState state = cell.gunData->saveData.state;
    // One piece is enough: a locked gun that needs 30 is listed from the first one.
    return DebrisSystem::GetCount(cell.gunData->debrisID) >= 1 &&
           (state == WeaponDataState::Lock || state == WeaponDataState::Making);
}

void WeaponMadePanel::Show() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(WeaponPageType::None);
    int shown = 0;
    for (const Ref<GunMadeChild>& ref : gunlist) {
        GunMadeChild* cell = ref.TryGet();
        if (!cell) continue;
        if (Listed(*cell)) {
            cell->Show();
            ++shown;
        } else {
            cell->Hide();
        }
    }
    // With 4 cells shown this is 3 - 4 % 3 = 2, so blanks 0 and 1 are turned on and the others
    // off.
    const int blanks = BlankCells(shown);
    for (int i = 0; i < static_cast<int>(emptyImgs.size()); ++i) weapon_ui::Show(emptyImgs.at(i), i < blanks);
    Owner().SetActive(true);
}

void WeaponMadePanel::Hide() {
    Owner().SetActive(false);
}

void WeaponMadePanel::Refresh() {
    for (const Ref<GunMadeChild>& ref : gunlist)
        if (GunMadeChild* cell = ref.TryGet()) cell->Refresh();
}

bool WeaponMadePanel::CheckRedTip() const {
    for (const Ref<GunMadeChild>& ref : gunlist) {
        const GunMadeChild* cell = ref.TryGet();
        if (cell && Listed(*cell) && cell->CheckIsNew()) return true;
    }
    return false;
}

}  // namespace mortwake
