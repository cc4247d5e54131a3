/*
 * Runs the refit tab around one selected list entry, whose refit feeds the fitting view, the
 * upgrade view and the panel's own upgrade row. Init builds the entries from the refit table and
 * wires the callbacks; Show then hands them a gun and opens the fitting view. Entry clicks,
 * position clicks and automatic picks go through ChocieItem, which moves the mark and passes the
 * refit to the active view. The tag handlers swap the views and hand over the selection
 * themselves, because a hidden view misses those updates.
 */
#include "armoury/weapon/weapon_refit_panel.h"

#include "app/choice_tag.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/refit_equip_panel.h"
#include "armoury/weapon/refit_item_child.h"
#include "armoury/weapon/refit_upgrade_panel.h"
#include "armoury/weapon/refit_upgrade_row.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/weapon/weapon_refit_data.h"
#include "data/weapon/weapon_refit_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponRefitPanel, Component,
         FIELDS(refitListTag, upgradeTag, refitTagTxt, upgradeTagTxt, refitEquipPanel, upgradePanel, refitItemPre,
                refitListTran, images, showAllTxt, getBtnTxt, upgradeBtn, upgradeBtnTxt, maxTxt, priceTxt, priceImg),
         METHODS(Hide, RefitTagClick, upgradeTagClick, ShowAllClick, GetBtnClick, UpgradeClick));

namespace {

void SetKey(const Ref<UIText>& label, const char* key) {
    if (UIText* target = label.TryGet()) target->SetText(key);
}

}  // namespace

void WeaponRefitPanel::Init() {
    SetKey(refitTagTxt, "REFIT");
    SetKey(upgradeTagTxt, "UPGRADE");
    SetKey(showAllTxt, "SHOW_ALL");
    SetKey(getBtnTxt, "GET_MORE");
    RefitItemChild* prefab = refitItemPre.TryGet();
    SceneObject* parent = refitListTran.TryGet();
    // The empty check keeps a second Init from adding the list twice. Entries get their refit here
    // once; the gun follows with each Show.
    if (prefab && parent && refitItems.empty()) {
        for (const auto& row : WeaponRefitDataSystem::WeaponRefitDatas()) {
            SceneObject* copy = Instantiate(prefab->Owner(), parent);
            if (!copy) continue;
            copy->SetLocalPosition(Vec3(0));
            copy->SetLocalScale(Vec3(1));
            copy->SetName(row->name);
            RefitItemChild* entry = copy->GetComponent<RefitItemChild>();
            if (!entry) continue;
            entry->SetData(row.get());
            entry->SetClick({this, &WeaponRefitPanel::ChocieItem});
            refitItems.emplace_back(entry);
        }
    }
    // Done after the entries are created: a copy added later would follow the decoration in
    // sibling order and be drawn over it.
    for (const Ref<UiImage>& image : images)
        if (UiImage* decoration = image.TryGet()) decoration->Owner().SetAsLastSibling();
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet())
        fitting->SetPosCallback({this, &WeaponRefitPanel::RefitPosClick});
    if (ChoiceTag* tag = refitListTag.TryGet()) {
        tag->SetIsOn(true);
        tag->SetChoiceEvent({this, &WeaponRefitPanel::RefitTagClick});
    }
    if (ChoiceTag* tag = upgradeTag.TryGet()) {
        tag->SetIsOn(false);
        tag->SetChoiceEvent({this, &WeaponRefitPanel::upgradeTagClick});
    }
}

void WeaponRefitPanel::Show(WeaponBaseData* _weaponData) {
    weaponBaseData = _weaponData;
    Owner().SetActive(true);
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ChangeShow(WeaponPageType::GunRefit);
    for (const Ref<RefitItemChild>& ref : refitItems)
        if (RefitItemChild* entry = ref.TryGet()) entry->SetGunData(_weaponData);
    ShowAllRefitItems();
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet()) fitting->SetWeaponData(_weaponData);
    ChoiceFirst();
    // Opening reuses the tag's handler, so it also plays the click sound, and it returns to the
    // fitting view if the upgrade view was left open.
    RefitTagClick();
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet()) fitting->Refresh();
    RefreshUpgradeInfo();
}

void WeaponRefitPanel::Hide() {
    Owner().SetActive(false);
}

bool WeaponRefitPanel::FittingShown() const {
    const RefitEquipPanel* fitting = refitEquipPanel.TryGet();
    return fitting && fitting->Owner().ActiveSelf();
}

bool WeaponRefitPanel::UpgradeShown() const {
    const RefitUpgradePanel* upgrading = upgradePanel.TryGet();
    return upgrading && upgrading->Owner().ActiveSelf();
}

// Null when nothing is selected; callers pass that null on to the views and the upgrade row
// instead of stopping at it.
WeaponRefitData* WeaponRefitPanel::SelectedRefit() const {
    const RefitItemChild* entry = curRefitItem.TryGet();
    return entry ? entry->curRefitData : nullptr;
}

void WeaponRefitPanel::Refresh() {
    // At most one view is refreshed, the fitting view first. The entries and the upgrade row are
    // redrawn whichever view is open.
    if (FittingShown())
        refitEquipPanel->Refresh();
    else if (UpgradeShown())
        upgradePanel->Refresh();
    for (const Ref<RefitItemChild>& ref : refitItems)
        if (RefitItemChild* entry = ref.TryGet()) entry->Refresh();
    RefreshUpgradeInfo();
}

// Looks at hidden entries too, so a list narrowed to one type does not suppress the dot.
bool WeaponRefitPanel::CheckRedTip() const {
    for (const Ref<RefitItemChild>& ref : refitItems) {
        const RefitItemChild* entry = ref.TryGet();
        if (entry && entry->CheckIsNew()) return true;
    }
    return false;
}

void WeaponRefitPanel::RefitTagClick() {
    weapon_ui::Play(UIEffect::Click);
    if (ChoiceTag* tag = upgradeTag.TryGet()) tag->SetIsOn(false);
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet()) {
        fitting->Show();
        // A refit chosen in the upgrade view is the one the fitting view now shows and fits, as the list marks it.
        fitting->SetRefitData(SelectedRefit());
    }
    if (ChoiceTag* tag = refitListTag.TryGet()) tag->SetIsOn(true);
    if (RefitUpgradePanel* upgrading = upgradePanel.TryGet()) upgrading->Hide();
}

void WeaponRefitPanel::upgradeTagClick() {
    weapon_ui::Play(UIEffect::Click);
    if (ChoiceTag* tag = refitListTag.TryGet()) tag->SetIsOn(false);
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet()) fitting->Hide();
    // A position click in the fitting view may have narrowed the list to one type. Upgrading is
    // not tied to a position, so the unlocked refits of all types are shown again.
    ShowAllRefitItems();
    if (!curRefitItem) ChoiceFirst();
    if (RefitUpgradePanel* upgrading = upgradePanel.TryGet()) {
        // Handed over directly because this view may still be inactive, and SetPanelRefitData
        // skips an inactive view.
        upgrading->SetRefitData(SelectedRefit());
        upgrading->Show();
    }
    if (RefitEquipPanel* fitting = refitEquipPanel.TryGet()) fitting->Refresh();
}

void WeaponRefitPanel::ShowAllRefitItems() {
    for (const Ref<RefitItemChild>& ref : refitItems) {
        RefitItemChild* entry = ref.TryGet();
        if (!entry) continue;
        if (entry->curRefitData && entry->curRefitData->IsUnlock())
            entry->Show();
        else
            entry->Hide();
    }
}

// Applies the unlock rule of ShowAllRefitItems plus a type match. It does not touch the selection,
// so RefitPosClick chooses an entry right after it.
void WeaponRefitPanel::SiftRefitItems(WeaponRefitType _type) {
    for (const Ref<RefitItemChild>& ref : refitItems) {
        RefitItemChild* entry = ref.TryGet();
        if (!entry) continue;
        const WeaponRefitData* refit = entry->curRefitData;
        if (refit && refit->IsUnlock() && refit->refitType == _type)
            entry->Show();
        else
            entry->Hide();
    }
}

// Takes the first active entry in table order, so the result depends on the filter applied before
// the call. When no entry is active, for example with no refit unlocked, the selection is cleared.
void WeaponRefitPanel::ChoiceFirst() {
    for (const Ref<RefitItemChild>& ref : refitItems) {
        RefitItemChild* entry = ref.TryGet();
        if (entry && entry->Owner().ActiveSelf()) {
            ChocieItem(entry);
            return;
        }
    }
    ChocieItem(nullptr);
}

// The old mark is removed before the new one is set, so choosing the selected entry again leaves
// it marked. Null is allowed: it clears the selection and empties the refit of the active view.
void WeaponRefitPanel::ChocieItem(RefitItemChild* _item) {
    if (RefitItemChild* previous = curRefitItem.TryGet()) previous->SetChocie(false);
    curRefitItem = Ref<RefitItemChild>(_item);
    if (_item) _item->SetChocie(true);
    SetPanelRefitData(_item ? _item->curRefitData : nullptr);
}

// Matches by pointer, not by ID or name. When no entry holds this refit, the selection stays as it
// was.
void WeaponRefitPanel::ChoiceItem(WeaponRefitData* _refit) {
    for (const Ref<RefitItemChild>& ref : refitItems) {
        RefitItemChild* entry = ref.TryGet();
        if (entry && entry->curRefitData == _refit) {
            ChocieItem(entry);
            return;
        }
    }
}

// The filter must come first, since ChoiceFirst picks among the active entries. A filled position
// selects the refit fitted there; an empty one selects the first unlocked refit of its type.
void WeaponRefitPanel::RefitPosClick(WeaponRefitType _type, WeaponRefitData* _refit) {
    SiftRefitItems(_type);
    if (_refit)
        ChoiceItem(_refit);
    else
        ChoiceFirst();
}

void WeaponRefitPanel::SetPanelRefitData(WeaponRefitData* _refit) {
    if (FittingShown())
        refitEquipPanel->SetRefitData(_refit);
    else if (UpgradeShown())
        upgradePanel->SetRefitData(_refit);
    RefreshUpgradeInfo();
}

void WeaponRefitPanel::RefreshUpgradeInfo() {
    SetKey(upgradeBtnTxt, "UPGRADE");
    SetKey(maxTxt, "MAXLEVEL");
    refit_upgrade::Draw(SelectedRefit(), {upgradeBtn, maxTxt, priceTxt, priceImg});
}

// Only the type filter is lifted; the selected entry and the open view stay as they are.
void WeaponRefitPanel::ShowAllClick() {
    weapon_ui::Play(UIEffect::Click);
    ShowAllRefitItems();
}

// Static, so that the payment callback in UpgradeClick can call it without capturing the panel.
void WeaponRefitPanel::OpenShopPath() {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (AchievePathPop* paths = pages->ShowPage<AchievePathPop>(false))
        paths->SetPaths({static_cast<int>(GoToPageType::ShopBoxPage)});
}

void WeaponRefitPanel::GetBtnClick() {
    weapon_ui::Play(UIEffect::Click);
    OpenShopPath();
}

void WeaponRefitPanel::UpgradeClick() {
    // The payment itself is left to refit_upgrade::Pay. The panel supplies the selected refit,
    // which may be null, and two callbacks: one opens the shop path, the other redraws the panel's
    // upgrade row.
    refit_upgrade::Pay(
        SelectedRefit(), this, [](WeaponRefitData&) { OpenShopPath(); }, [this] { RefreshUpgradeInfo(); });
}

}  // namespace mortwake
