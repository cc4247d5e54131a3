/*
 * Drives the fitting view from two inputs, the gun and the chosen refit. OnWake builds one item
 * per refit position; SetWeaponData hands the gun to the info card, positions and stars, and
 * SetRefitData sets the refit, marks its position and calls Refresh. Refresh hides every optional
 * part and then shows what fits the current pair, with ShowButtons picking the button or the tip.
 * A position click goes to siftCallback, and ClickEquip fits the refit and has the refit tab
 * redraw.
 */
#include "armoury/weapon/refit_equip_panel.h"

#include <string>

#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/weapon_info.h"
#include "armoury/weapon/weapon_page.h"
#include "armoury/weapon/weapon_refit_info.h"
#include "armoury/weapon/weapon_refit_panel.h"
#include "armoury/weapon/weapon_refit_pos_item.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_refit_data.h"
#include "engine/core/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(RefitEquipPanel, Component,
         FIELDS(weaponInfo, weaponRefitInfo, posItemPre, posItemTran, stars, fightNumTxt, equipBtn, changeBtn,
                unRefitTip, noRefitInfoTxt),
         METHODS(ClickEquip));

namespace {

// Switches the widget's parent object rather than the widget, so whatever else sits in that holder
// appears and disappears with it.
template <typename T>
void ShowHolder(const Ref<T>& widget, bool shown) {
    if (T* target = widget.TryGet())
        if (SceneObject* holder = target->Owner().Parent()) holder->SetActive(shown);
}

std::string WhitePower(int power) {
    return "<color=white>" + std::to_string(power) + "</color>";
}

}  // namespace

void RefitEquipPanel::OnWake() {
    if (UIText* label = unRefitTip.TryGet()) label->SetText("TYPE_ISNOT_REFIT");
    if (UIText* label = noRefitInfoTxt.TryGet()) label->SetText("NO_REFIT_CANUSE");
    WeaponRefitPosItem* prefab = posItemPre.TryGet();
    SceneObject* parent = posItemTran.TryGet();
    // Positions are built only while the list is empty, so existing items are never doubled. The
    // loop takes the values from Muzzle up to, but not including, Num.
    if (prefab && parent && posItems.empty()) {
        for (int type = static_cast<int>(WeaponRefitType::Muzzle); type < static_cast<int>(WeaponRefitType::Num);
             ++type) {
            SceneObject* copy = Instantiate(prefab->Owner(), parent);
            if (!copy) continue;
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            copy->SetName("Pos" + std::to_string(type));
            WeaponRefitPosItem* item = copy->GetComponent<WeaponRefitPosItem>();
            if (!item) continue;
            item->SetChoice(false);
            item->SetPosType(static_cast<WeaponRefitType>(type));
            item->clickBack = {this, &RefitEquipPanel::ClickRefitPos};
            posItems.emplace_back(item);
        }
    }
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Init();
}

// This does not redraw the power line or the buttons; they follow with the next SetRefitData or
// Refresh.
void RefitEquipPanel::SetWeaponData(WeaponBaseData* data) {
    weaponData = data;
    if (WeaponInfo* info = weaponInfo.TryGet()) info->SetData(data);
    for (const Ref<WeaponRefitPosItem>& ref : posItems)
        if (WeaponRefitPosItem* item = ref.TryGet()) item->SetWeaponData(data);
    const int earned = data ? data->saveData.starLevel : 0;
    // The first `earned` stars are shown: level 3 shows indices 0 to 2. Without a gun the level
    // counts as 0 and all are hidden.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) weapon_ui::Show(stars.at(i), i < earned);
}

void RefitEquipPanel::SetRefitData(WeaponRefitData* data) {
    curRefitData = data;
    if (WeaponRefitInfo* info = weaponRefitInfo.TryGet()) info->SetData(data);
    // Clearing the refit with nullptr leaves the marked position as it was.
    if (data) SetChoiceType(data->refitType);
    Refresh();
}

void RefitEquipPanel::SetChoiceType(WeaponRefitType type) {
    for (const Ref<WeaponRefitPosItem>& ref : posItems)
        if (WeaponRefitPosItem* item = ref.TryGet()) item->SetChoice(item->refitType == type);
}

void RefitEquipPanel::ClickRefitPos(WeaponRefitPosItem* item) {
    if (!item) return;
    if (siftCallback) siftCallback(item->refitType, item->curWeaponRefitData);
    // Marked after the callback, so the clicked position ends up selected even if the handler has
    // chosen a refit of another type.
    SetChoiceType(item->refitType);
}

void RefitEquipPanel::Show() {
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(WeaponPageType::GunRefit);
    Owner().SetActive(true);
}

void RefitEquipPanel::Hide() {
    Owner().SetActive(false);
}

void RefitEquipPanel::Refresh() {
    // Everything optional is hidden first, so the early returns here and in ShowButtons cannot
    // leave a button or tip from the previous refit.
    weapon_ui::Show(equipBtn, false);
    weapon_ui::Show(changeBtn, false);
    ShowHolder(unRefitTip, false);
    ShowHolder(noRefitInfoTxt, false);
    weapon_ui::Show(weaponRefitInfo, false);
    for (const Ref<WeaponRefitPosItem>& ref : posItems)
        if (WeaponRefitPosItem* item = ref.TryGet()) item->Refresh();
    const int gunPower = weaponData ? weaponData->GetFightPower(false, false) : 0;
    if (!curRefitData) {
        ShowHolder(noRefitInfoTxt, true);
        weapon_ui::SetText(fightNumTxt, WhitePower(gunPower));
        return;
    }
    // A gun power of 1200 with a refit of 80 reads 1200 in white, then "(+80)".
    weapon_ui::SetText(fightNumTxt, WhitePower(gunPower) + "(+" + std::to_string(curRefitData->FightPower()) + ")");
    weapon_ui::Show(weaponRefitInfo, true);
    if (WeaponRefitInfo* info = weaponRefitInfo.TryGet()) info->Refresh();
    ShowButtons();
}

// Refresh calls this only with curRefitData set, and it is dereferenced without a check. The tests
// run from the general to the particular: does the refit suit this gun, is its position open, and
// where is it fitted now.
void RefitEquipPanel::ShowButtons() {
    if (!weaponData) return;
    const WeaponRefitData& refit = *curRefitData;
    if (!refit.CheckWeaponType(weaponData->weaponType) || !weaponData->CheckHasRefit(refit.refitType)) {
        ShowHolder(unRefitTip, true);
        return;
    }
    // A locked position gets neither a button nor the tip.
    if (!weaponData->CheckRefitPosUnlock(refit.refitType)) return;
    const int fittedTo = refit.saveData.equipID;
    if (fittedTo == weaponData->itemID) return;
    // An equipID of 0 means fitted to no gun. For gun 12, a refit with 12 shows no button, 0 shows
    // equip, and another id such as 15 shows change.
    if (fittedTo != 0)
        weapon_ui::Show(changeBtn, true);
    else
        weapon_ui::Show(equipBtn, true);
}

void RefitEquipPanel::ClickEquip() {
    weapon_ui::Play(UIEffect::Click);
    if (!curRefitData || !weaponData) return;
    curRefitData->EquipID(weaponData->itemID);
    // The tab is reached through the page and refreshed after the fitting, so it redraws from the
    // new equipID; the gun's info card follows.
    if (WeaponPage* page = weapon_ui::Page())
        if (WeaponRefitPanel* tab = page->refitPanel.TryGet()) tab->Refresh();
    if (WeaponInfo* info = weaponInfo.TryGet()) info->Refresh();
}

}  // namespace mortwake
