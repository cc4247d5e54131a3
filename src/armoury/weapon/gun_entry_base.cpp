/*
 * Draws the parts that gun list entries share, for derived entries to combine. The drawing helpers
 * dereference the gun without checking it, so gunData must be set before they run. Only clearing
 * the new mark writes to the gun's save data.
 */
#include "armoury/weapon/gun_entry_base.h"

#include <string>

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunEntryBase, Component,
         FIELDS(tLVTxt, gunIcon, gunNameTxt, choice, starImgs, starSprArr, bgImg, BgSprArr, isNewImg));

namespace {

constexpr int kStarToHave = 0;
constexpr int kEarnedStar = 1;

}  // namespace

void GunEntryBase::Hide() {
    Owner().SetActive(false);
}

void GunEntryBase::DrawTier() {
    std::string tier = "T" + std::to_string(gunData->chapterLimitedMin);
    // A span is written only when the ends differ: chapters 3 to 3 give "T3", chapters 3 to 5 give
    // "T3-5".
    if (gunData->chapterLimitedMax != gunData->chapterLimitedMin)
        tier += "-" + std::to_string(gunData->chapterLimitedMax);
    weapon_ui::SetText(tLVTxt, tier);
}

std::shared_ptr<Sprite> GunEntryBase::QualityBack() const {
    return weapon_ui::At(BgSprArr, static_cast<int>(gunData->quality) - 1);
}

void GunEntryBase::DrawStars() {
    const WeaponBaseData& gun = *gunData;
    const int stars = gun.saveData.starLevel;
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        weapon_ui::Show(starImgs.at(i), i < stars);
        if (i < stars) weapon_ui::SetSprite(starImgs.at(i), weapon_ui::At(starSprArr, kEarnedStar));
    }
    if (gun.saveData.state != WeaponDataState::Normal || !gun.CheckPartsIsAllMax() || gun.CheckWeaponStarIsMax())
        return;
    // The star level indexes the price list, so a level outside it ends here without a next star.
    // At level 2 with a price of 30, the third image shows the star to be had once 30 debris are
    // owned; with 29 it stays hidden.
    if (stars < 0 || stars >= static_cast<int>(gun.starsUpDebrisCount.size())) return;
    if (DebrisSystem::GetCount(gun.starsUpDebrisID) < gun.starsUpDebrisCount.at(stars)) return;
    if (stars < static_cast<int>(starImgs.size())) {
        weapon_ui::Show(starImgs.at(stars), true);
        weapon_ui::SetSprite(starImgs.at(stars), weapon_ui::At(starSprArr, kStarToHave));
    }
}

bool GunEntryBase::ClearNewMark(bool selected) {
    if (!selected || !gunData || gunData->saveData.isNew != 1) return false;
    gunData->saveData.isNew = 0;
    weapon_ui::Show(isNewImg, false);
    gunData->Save();
    return true;
}

void GunEntryBase::ShowSelected(bool selected) {
    weapon_ui::Show(choice, selected);
    isSelect = selected;
}

}  // namespace mortwake
