#include "armoury/weapon/weapon_list_child.h"

#include "app/ui_text.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_system.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(WeaponListChild, Component,
         FIELDS(tLVTxt, gunIcon, gunNameTxt, choice, starImgs, starSprArr, bgImg, BgSprArr, isNewImg),
         METHODS(ChoiceGun));

namespace {

constexpr int kStarToHave = 0;
constexpr int kEarnedStar = 1;

}  // namespace

void WeaponListChild::Init(WeaponBaseData* data) {
    gunData = data;
    if (!data) return;
    std::string tier = "T" + std::to_string(data->chapterLimitedMin);
    if (data->chapterLimitedMax != data->chapterLimitedMin) tier += "-" + std::to_string(data->chapterLimitedMax);
    weapon_ui::SetText(tLVTxt, tier);
    weapon_ui::SetSprite(bgImg, weapon_ui::At(BgSprArr, static_cast<int>(data->quality) - 1));
}

void WeaponListChild::ChoiceGun() {
    weapon_ui::Play(UIEffect::Click);
    if (!isSelect && choiceBack) choiceBack(this);
}

void WeaponListChild::Show() {
    Owner().SetActive(true);
    Refresh();
}

void WeaponListChild::Hide() {
    Owner().SetActive(false);
}

void WeaponListChild::OnSelect(bool _isSelect) {
    if (_isSelect && gunData && gunData->saveData.isNew == 1) {
        gunData->saveData.isNew = 0;
        weapon_ui::Show(isNewImg, false);
        gunData->Save();
    }
    weapon_ui::Show(choice, _isSelect);
    isSelect = _isSelect;
}

void WeaponListChild::Refresh() {
    if (!gunData) return;
    const WeaponBaseData& gun = *gunData;
    if (UIText* name = gunNameTxt.TryGet()) name->SetText(gun.name);
    weapon_ui::SetSprite(gunIcon, weapon_ui::Sprite(gun.icon));
    const int stars = gun.saveData.starLevel;
    for (int i = 0; i < static_cast<int>(starImgs.size()); ++i) {
        weapon_ui::Show(starImgs.at(i), i < stars);
        if (i < stars) weapon_ui::SetSprite(starImgs.at(i), weapon_ui::At(starSprArr, kEarnedStar));
    }
    const bool reachable = gun.saveData.state == WeaponDataState::Normal && gun.CheckPartsIsAllMax() &&
                           !gun.CheckWeaponStarIsMax() && stars >= 0 &&
                           stars < static_cast<int>(gun.starsUpDebrisCount.size()) &&
                           DebrisSystem::GetCount(gun.starsUpDebrisID) >= gun.starsUpDebrisCount.at(stars) &&
                           stars < static_cast<int>(starImgs.size());
    if (reachable) {
        weapon_ui::Show(starImgs.at(stars), true);
        weapon_ui::SetSprite(starImgs.at(stars), weapon_ui::At(starSprArr, kStarToHave));
    }
    weapon_ui::Show(isNewImg, gun.saveData.isNew == 1);
}

}  // namespace mortwake
