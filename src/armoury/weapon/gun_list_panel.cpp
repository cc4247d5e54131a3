/*
 * Supplies the rules by which the older gun page lists, orders and redraws its guns, on top of the
 * shared list panel. Init takes the weapon rows before the base class sets itself up, and the
 * overrides then answer whether a gun is listed and where it sorts. Refresh starts from the
 * selected entry, draws the debris progress if that gun still has to be made, and passes the
 * redraw on to the entries and the info panel.
 */
#include "armoury/weapon/gun_list_panel.h"

#include <cstdint>

#include "app/ui_text.h"
#include "armoury/weapon/gun_info.h"
#include "armoury/weapon/gun_list_child.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_data.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunListPanel, WeaponListPanel,
         FIELDS(gunDebrisImg, gunMadeBar, gunMadeProcessTxt, skinBtn, modifyBtn, modifyBtnTxt), METHODS());

namespace {

// One quality step weighs as much as ten chapters. Listed guns stay below chapter 8, so quality
// decides first, then chapter, then fight power, as long as the power stays under a million.
constexpr std::int32_t kChapterWeight = 1'000'000;
constexpr std::int32_t kQualityWeight = 10'000'000;

}  // namespace

void GunListPanel::Init() {
    DataInit();
    if (UIText* label = modifyBtnTxt.TryGet()) label->SetText("GUN_MODIFY");
    WeaponListPanel::Init();
}

void GunListPanel::DataInit() {
    // Copies the shared pointers, so the rows stay alive with this panel; a table filled anew is
    // seen only after another call.
    weaponDatas = WeaponDataSystem::WeaponDatas();
}

// Chapter 3, quality 4 and a power of 1200 give 43,001,200. A sum above 2,147,483,647 comes out
// negative, and widening to 64 bits keeps the sign.
std::int64_t GunListPanel::ComputeWeight(const WeaponBaseData& gun) {
    // Summed in 32 bits as the older list did; wrapping is done in unsigned arithmetic so it stays defined.
    const auto sum = static_cast<std::uint32_t>(gun.chapterLimitedMin) * kChapterWeight +
                     static_cast<std::uint32_t>(gun.quality) * kQualityWeight +
                     static_cast<std::uint32_t>(gun.GetFightPower(false, false));
    return static_cast<std::int32_t>(sum);
}

bool GunListPanel::CheckTLevelShow(int _tlevel, const WeaponBaseData& _gun) {
    // Having passed chapter 2 lists guns of chapter 3 but not yet those of chapter 4.
    return _tlevel + 1 >= _gun.chapterLimitedMin && _gun.chapterLimitedMin < kHiddenChapter;
}

bool GunListPanel::IsListed(int passChapter, const WeaponBaseData& gun, WeaponType type) const {
    return CheckTLevelShow(passChapter, gun) && (type == WeaponType::None || gun.weaponType == type);
}

void GunListPanel::Chosen(GunListChild&) {
    weapon_ui::RefreshPage();
}

void GunListPanel::Refresh() {
    const GunListChild* chosen = curGunChild.TryGet();
    const WeaponBaseData* gun = chosen ? chosen->gunData : nullptr;
    // A gun for sale needs no debris, so it gets no progress, and neither does an empty selection.
    // With 15 of 60 owned the bar stands at 0.25 and the text reads "15/60".
    if (gun && gun->saveData.state == WeaponDataState::Lock && !gun->isBuy) {
        const DebrisData* debris = DebrisSystem::GetData(gun->debrisID);
        const int owned = DebrisSystem::GetCount(gun->debrisID);
        weapon_ui::Show(gunDebrisImg, true);
        weapon_ui::SetSprite(gunDebrisImg, debris ? weapon_ui::Sprite(debris->img) : nullptr);
        if (Slider* bar = gunMadeBar.TryGet())
            bar->SetValueWithoutNotify(gun->requireDebrisNum > 0 ? static_cast<float>(owned) / gun->requireDebrisNum
                                                                 : 0);
        weapon_ui::SetText(gunMadeProcessTxt, std::to_string(owned) + "/" + std::to_string(gun->requireDebrisNum));
    } else {
        weapon_ui::Show(gunDebrisImg, false);
    }
    for (const Ref<GunListChild>& ref : gunList)
        if (GunListChild* entry = ref.TryGet()) entry->Refresh();
    // Runs after the entries because an entry's Refresh can end a making that has run out.
    if (GunInfo* info = gunInfo.TryGet()) info->Refresh();
    weapon_ui::Show(modifyBtn, gun && gun->saveData.starLevel > 0);
}

}  // namespace mortwake
