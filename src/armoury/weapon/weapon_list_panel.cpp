/*
 * Builds the strip of guns, filters and sorts it, and spreads the chosen gun to the rest of the
 * armoury. Init creates one entry per gun, InitShow filters and orders them, and Show selects the
 * current gun and scrolls to it. Selections made by filter, by id or on showing meet in ChoiceGun,
 * which updates the showroom, the entries, the upgrade page and the info block. The order of
 * gunList matters, since scrolling takes an index into it.
 */
#include "armoury/weapon/weapon_list_panel.h"

#include <algorithm>

#include "app/ui_text.h"
#include "armoury/ui_gun_model.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/gun_info.h"
#include "armoury/weapon/gun_list_child.h"
#include "armoury/weapon/gun_sift_panel.h"
#include "armoury/weapon/gun_sift_tag.h"
#include "armoury/weapon/gun_sift_txt_tag.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "data/weapon/weapon_skin_data.h"
#include "engine/core/describe.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/placement.h"

namespace mortwake {

DESCRIBE(WeaponListPanel, Component,
         FIELDS(gunListChildPre, gunTeachChild, gunListParTran, siftBtnList, siftBtnTxtList, gunInfo, skinBtnTxt,
                siftPanel, siftGunBtn, siftGunBtnTxt, curWeaponType),
         METHODS(GotoUpgradeInfo, GotoSkinInfo, GoToModify, SiftBtnClick));

namespace {

/// Entries shown before the chosen one that still fit the strip's start.
constexpr int kLeadingEntries = 3;

// Spaced so that the criteria do not mix: quality outweighs the chapter while chapters stay below
// 10, and the chapter outweighs fight power while that stays below 1,000,000. The video weight
// exceeds 32 bits, hence the 64-bit type.
constexpr std::int64_t kQualityWeight = 10'000'000;
constexpr std::int64_t kChapterWeight = 1'000'000;
constexpr std::int64_t kVideoWeight = 10'000'000'000;

}  // namespace

void WeaponListPanel::Init() {
    // Looked up once here, because ResetListTranPos needs the strip's spacing; without a layout
    // the spacing counts as 0.
    if (SceneObject* strip = gunListParTran.TryGet()) listLayout = Ref<LayoutGroup>(strip->GetComponent<LayoutGroup>());
    if (UIText* label = skinBtnTxt.TryGet()) label->SetText("GUN_SKIN");
    if (UIText* label = siftGunBtnTxt.TryGet()) label->SetText("GUN_SIFT");
    GunListInit();
    for (const Ref<GunSiftTag>& ref : siftBtnList) {
        if (GunSiftTag* tag = ref.TryGet()) {
            // Copied out so that the handler holds the type itself and not the tag.
            const WeaponType type = tag->weaponType;
            tag->SetChoiceEvent({this, [this, type] {
                                     weapon_ui::Play(UIEffect::Click);
                                     SiftGun(type);
                                 }});
        }
    }
    for (const Ref<GunSiftTxtTag>& ref : siftBtnTxtList) {
        if (GunSiftTxtTag* tag = ref.TryGet()) {
            const WeaponType type = tag->weaponType;
            tag->SetChoiceEvent({this, [this, type] {
                                     weapon_ui::Play(UIEffect::Click);
                                     SiftGun(type);
                                 }});
        }
    }
    if (GunInfo* info = gunInfo.TryGet()) info->Init();
}

// Returns null when the template or strip is missing or the copy fails, and also when the copy
// carries no GunListChild, so callers have to check.
GunListChild* WeaponListPanel::MakeEntry() {
    GunListChild* prefab = gunListChildPre.TryGet();
    SceneObject* parent = gunListParTran.TryGet();
    if (!prefab || !parent) return nullptr;
    SceneObject* copy = Instantiate(prefab->Owner(), parent);
    if (!copy) return nullptr;
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    return copy->GetComponent<GunListChild>();
}

// Adds to gunList without emptying it, so it is meant to run once; a second run would add every
// gun again.
void WeaponListPanel::GunListInit() {
    for (const auto& weapon : WeaponDataSystem::WeaponDatas()) {
        GunListChild* entry = nullptr;
        // The gun named by teachChildName takes the entry already assigned to gunTeachChild
        // instead of a new copy; it still joins gunList and is filtered and sorted like the
        // others.
        if (weapon->name == teachChildName && gunTeachChild) {
            entry = gunTeachChild.TryGet();
            entry->Owner().SetName(weapon->name);
            entry->Init(weapon.get());
            entry->OnSelect(false);
            entry->Owner().SetActive(true);
        } else {
            entry = MakeEntry();
            if (!entry) continue;
            // Named after its gun, so that the tutorial and tests find an entry by its path.
            entry->Owner().SetName(weapon->name);
            entry->Init(weapon.get());
            entry->OnSelect(false);
            entry->Show();
        }
        gunList.emplace_back(entry);
    }
}

void WeaponListPanel::InitShow() {
    // The filter selects the first shown gun when nothing is selected yet; a gun a caller chose before the page
    // opened must survive it.
    WeaponUpPage* up = weapon_ui::UpPage();
    WeaponBaseData* preset = up ? up->curGunData : nullptr;
    SiftGun(WeaponType::None);
    if (up && preset) up->SetGunData(preset);
    std::sort(gunList.begin(), gunList.end(), [this](const Ref<GunListChild>& a, const Ref<GunListChild>& b) {
        const GunListChild* left = a.TryGet();
        const GunListChild* right = b.TryGet();
        if (!left || !right || !left->gunData || !right->gunData) return false;
        return SortWeight(*left->gunData) < SortWeight(*right->gunData);
    });
    // Moving each entry to the end in turn leaves the strip's children in the sorted order of
    // gunList.
    for (const Ref<GunListChild>& ref : gunList)
        if (GunListChild* entry = ref.TryGet()) entry->Owner().SetAsLastSibling();
    // Comes after the sorting because Show turns the chosen gun's place in gunList into a scroll
    // position.
    Show();
}

std::int64_t WeaponListPanel::ComputeWeight(const WeaponBaseData& gun) {
    // Quality 3, chapter 2 and power 500 give 30,000,000 + 2,000,000 + 500 = 32,000,500. One video
    // counted today takes off 10,000,000,000, leaving -9,967,999,500, below any gun without one at
    // ordinary values.
    return static_cast<std::int64_t>(gun.quality) * kQualityWeight +
           static_cast<std::int64_t>(gun.chapterLimitedMin) * kChapterWeight + gun.GetFightPower(false, false) -
           static_cast<std::int64_t>(gun.saveData.todayHaveVideoNum) * kVideoWeight;
}

// Guns that are not locked are listed whatever their chapter. A locked one appears one chapter
// ahead: with 2 passed, a minimum of 3 is listed and 4 is not. A minimum of kHiddenChapter or more
// keeps a locked gun out at any progress.
bool WeaponListPanel::CheckTLevelShow(int _tlevel, const WeaponBaseData& _gun) {
    if (_gun.saveData.state != WeaponDataState::Lock) return true;
    return _tlevel + 1 >= _gun.chapterLimitedMin && _gun.chapterLimitedMin < kHiddenChapter;
}

// Applies a weapon type to both sets of tags and to the entries; None lists every type.
void WeaponListPanel::SiftGun(WeaponType type) {
    curWeaponType = type;
    for (const Ref<GunSiftTag>& ref : siftBtnList)
        if (GunSiftTag* tag = ref.TryGet()) tag->SetIsOn(tag->weaponType == type);
    for (const Ref<GunSiftTxtTag>& ref : siftBtnTxtList)
        if (GunSiftTxtTag* tag = ref.TryGet()) tag->SetIsOn(tag->weaponType == type);
    const int passChapter = StageDataSystem::GetPassChapter();
    bool selectionShown = false;
    GunListChild* firstShown = nullptr;
    for (const Ref<GunListChild>& ref : gunList) {
        GunListChild* entry = ref.TryGet();
        if (!entry || !entry->gunData) continue;
        const WeaponBaseData& gun = *entry->gunData;
        if (!IsListed(passChapter, gun, type)) {
            entry->Hide();
            continue;
        }
        entry->Show();
        if (!firstShown) firstShown = entry;
        if (entry == curGunChild.TryGet()) selectionShown = true;
    }
    // The selection survives a filter that still lists it; otherwise the first listed gun takes
    // over. If nothing is listed, the old selection stays.
    if (!selectionShown && firstShown) ChoiceGun(firstShown);
}

bool WeaponListPanel::IsListed(int passChapter, const WeaponBaseData& gun, WeaponType type) const {
    return CheckTLevelShow(passChapter, gun) && (type == WeaponType::None || gun.weaponType == type);
}

// Makes an entry the selection everywhere. The upgrade page receives the gun before Chosen
// refreshes it, since a refresh ahead of that would still draw the previous gun.
void WeaponListPanel::ChoiceGun(GunListChild* child) {
    if (!child) return;
    curGunChild = Ref<GunListChild>(child);
    UIGunScene* showroom = weapon_ui::GunScene();
    if (showroom) showroom->SelectGun(child->gunData);
    for (const Ref<GunListChild>& ref : gunList)
        if (GunListChild* entry = ref.TryGet()) entry->OnSelect(entry == child);
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->SetGunData(child->gunData);
    if (showroom && child->gunData) {
        // Read only after SelectGun, so the skin goes to whichever model the showroom then holds.
        if (UIGunModel* model = showroom->curGunModel.TryGet()) {
            const WeaponSkinData* skin = child->gunData->GetSkin();
            model->SetSkin(skin ? skin->img : std::string());
        }
    }
    Chosen(*child);
}

void WeaponListPanel::Chosen(GunListChild& child) {
    if (GunInfo* info = gunInfo.TryGet()) info->SetWeaponData(child.gunData);
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->Refresh();
}

// Selects by item id and does nothing when no entry has it. The filter is not consulted, so a gun
// it hides can be selected too.
void WeaponListPanel::ChoiceGun(int id) {
    for (const Ref<GunListChild>& ref : gunList) {
        GunListChild* entry = ref.TryGet();
        if (entry && entry->gunData && entry->gunData->itemID == id) {
            ChoiceGun(entry);
            return;
        }
    }
}

void WeaponListPanel::Show() {
    // Activated before the entries are examined, because ActiveInHierarchy also depends on an
    // entry's parents.
    Owner().SetActive(true);
    WeaponBaseData* current = weapon_ui::CurrentGun();
    if (current) {
        for (int i = 0; i < static_cast<int>(gunList.size()); ++i) {
            GunListChild* entry = gunList.at(i).TryGet();
            // Compares item ids rather than pointers, so the match does not require the same data
            // object.
            if (!entry || !entry->gunData || entry->gunData->itemID != current->itemID) continue;
            ChoiceGun(entry);
            if (GunSiftPanel* panel = siftPanel.TryGet()) panel->Init();
            ResetListTranPos(i);
            ShownRedraw();
            return;
        }
    } else {
        for (const Ref<GunListChild>& ref : gunList) {
            GunListChild* entry = ref.TryGet();
            if (entry && entry->Owner().ActiveInHierarchy()) {
                ChoiceGun(entry);
                return;
            }
        }
    }
    // Reached when the current gun has no entry, or when there is no current gun and no visible
    // entry; the strip then goes back to its start.
    if (GunSiftPanel* panel = siftPanel.TryGet()) panel->Init();
    ResetListTranPos(0);
    ShownRedraw();
}

void WeaponListPanel::Close() {
    Owner().SetActive(false);
}

void WeaponListPanel::Refresh() {
    for (const Ref<GunListChild>& ref : gunList)
        if (GunListChild* entry = ref.TryGet()) entry->Refresh();
    if (GunInfo* info = gunInfo.TryGet()) info->Refresh();
}

// Asks every entry in gunList, including those the filter has hidden, so the tip does not depend
// on the chosen type.
bool WeaponListPanel::CheckHasRedTip() const {
    return std::any_of(gunList.begin(), gunList.end(), [](const Ref<GunListChild>& ref) {
        const GunListChild* entry = ref.TryGet();
        return entry && entry->CheckNewTipShow();
    });
}

// Scrolls the strip so that the entry at index _list of gunList leads the view. With width 200,
// spacing 10, viewport 1000 and five visible entries before it, the step is 210 and x = 105 - 1050
// - 500 = -1445. The placement offset is then -1445 + 500 - 100 = -1045, which is cut to -800 if
// the strip is 1800 wide.
void WeaponListPanel::ResetListTranPos(int _list) {
    SceneObject* strip = gunListParTran.TryGet();
    if (!strip) return;
    // Hidden entries are skipped, so the index in gunList becomes a count of the places actually
    // taken on the strip.
    int shownBefore = 0;
    for (int i = 0; i < _list && i < static_cast<int>(gunList.size()); ++i) {
        const GunListChild* entry = gunList.at(i).TryGet();
        if (entry && entry->Owner().ActiveInHierarchy()) ++shownBefore;
    }
    // Every entry shares one width.
    float width = 0;
    if (!gunList.empty()) {
        // Capped at the last index, since _list and with it the count may reach the list's size.
        const int probe = std::min(shownBefore, static_cast<int>(gunList.size()) - 1);
        if (const GunListChild* entry = gunList.at(probe).TryGet())
            if (const Placement* place = entry->Owner().GetComponent<Placement>()) width = place->LocalRect().width;
    }
    const LayoutGroup* layout = listLayout.TryGet();
    const float step = width + (layout ? layout->spacing : 0);
    float viewport = 0;
    if (SceneObject* parent = strip->Parent())
        if (const Placement* place = parent->GetComponent<Placement>()) viewport = place->LocalRect().width;
    // Up to three visible entries before the chosen one leave the strip at its start; from the
    // fourth on, it moves by the full count.
    const int lead = shownBefore > kLeadingEntries ? shownBefore : 0;
    // Where the first entry's centre goes, from the viewport's centre.
    const float x = step * 0.5f - lead * step - viewport * 0.5f;
    Placement* place = strip->GetComponent<Placement>();
    // Without a Placement x is used directly as the local position, and no limit is applied to it.
    if (!place) {
        strip->SetLocalPosition(Vec3(x, strip->LocalPosition().y, 0));
        return;
    }
    // The strip hangs from the viewport's left edge by its own left edge, and the scroll view drags its placement;
    // it never scrolls past its far end.
    const float room = std::max(place->LocalRect().width - viewport, 0.0f);
    // Changes x from a centre-based position of the first entry to a left-edge offset. A strip
    // narrower than the viewport has room 0 and stays at 0; at the start, spacing 10 would give
    // +5, which is also cut to 0.
    place->offset.x = std::clamp(x + viewport * 0.5f - width * 0.5f, -room, 0.0f);
}

void WeaponListPanel::GotoUpgradeInfo() {
    weapon_ui::Play(UIEffect::Click);
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->SetPageType(WeaponPageType::GunInfo);
}

void WeaponListPanel::GotoSkinInfo() {
    weapon_ui::Play(UIEffect::Click);
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->SetPageType(WeaponPageType::GunSkin);
}

void WeaponListPanel::GoToModify() {
    weapon_ui::Play(UIEffect::Click);
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->SetPageType(WeaponPageType::GunRefit);
}

// Toggles the filter panel by its visible state, so the same button opens and closes it.
void WeaponListPanel::SiftBtnClick() {
    GunSiftPanel* panel = siftPanel.TryGet();
    if (!panel) return;
    if (panel->Owner().ActiveInHierarchy())
        panel->Close();
    else
        panel->Show();
}

}  // namespace mortwake
