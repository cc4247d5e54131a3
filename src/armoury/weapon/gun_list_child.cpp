/*
 * Draws one gun's entry in the weapon list and keeps its timer text current. Init binds the gun
 * and draws what follows from its quality; Refresh redraws everything that depends on its saved
 * state, and has to be called after Init. While the entry is enabled, the clock calls TimeRefresh,
 * which also unlocks a gun whose making has run out and then asks for a redraw of the whole page.
 * A tap goes to the list panel, which does the choosing.
 */
#include "armoury/weapon/gun_list_child.h"

#include "app/image_manager.h"
#include "app/language_manager.h"
#include "app/time_manager.h"
#include "app/ui_text.h"
#include "armoury/ui_gun_scene.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/items/debris_system.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_skin_data.h"
#include "data/weapon/weapon_skin_sysytem.h"
#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(GunListChild, GunEntryBase,
         FIELDS(buttomBgImg, buttomBgSprArr, isEquipImg, chapterLockTip, LockTxt, fightNum, ChoiceBtn, producingObj,
                producingTxt, lockObj, unlockTypeImg, unlockTypeSpr, skinIcon, produceTimeTxt, redTip, typeList,
                GunType),
         METHODS(ChoiceGun));

using weapon_ui::At;

namespace {

constexpr int kMakeable = 0;
constexpr int kForSale = 1;

// Quality values count from 1 and the sprites from 0, so quality 3 takes entry 2.
std::shared_ptr<Sprite> ByQuality(const std::vector<std::shared_ptr<Sprite>>& list, QualityType quality) {
    return At(list, static_cast<int>(quality) - 1);
}

bool Timed(const WeaponBaseData& gun) {
    return gun.saveData.state == WeaponDataState::Making || gun.saveData.state == WeaponDataState::Updating;
}

}  // namespace

void GunListChild::OnWake() {
    weapon_ui::Show(redTip, false);
}

void GunListChild::OnEnable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &GunListChild::TimeRefresh});
}

void GunListChild::OnDisable() {
    // Has to name the same object and method as the registration in OnEnable, so that a hidden
    // entry is no longer called by the clock.
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &GunListChild::TimeRefresh});
}

void GunListChild::Init(WeaponBaseData* data) {
    gunData = data;
    if (!data) return;
    DrawTier();
    if (UiImage* back = bgImg.TryGet()) {
        // Without an image manager the background keeps the colour it had, but still gets its
        // sprite.
        if (ImageManager* images = ImageManager::Instance()) back->color = images->GetQuailtyBGColor(data->quality);
        back->sprite = QualityBack();
        back->SetDirty();
    }
    weapon_ui::SetSprite(buttomBgImg, ByQuality(buttomBgSprArr, data->quality));
}

void GunListChild::Show() {
    Owner().SetActive(true);
}

void GunListChild::Refresh() {
    if (!gunData) return;
    const WeaponBaseData& gun = *gunData;
    weapon_ui::SetSprite(GunType, At(typeList, static_cast<int>(gun.weaponType)));
    if (UIText* name = gunNameTxt.TryGet()) name->SetText(gun.name);
    const WeaponSkinData* skin = gun.GetSkin();
    // Both an ID of 0 and the empty skin's ID mean that no skin is worn. The skin picture is shown
    // only if its texture was also found; the plain gun icon below is set either way.
    const bool skinned = skin && skin->itemID != WeaponSkinSysytem::emptySkinID && skin->itemID != 0;
    if (UiImage* picture = skinIcon.TryGet()) {
        picture->texture = skinned ? WeaponSkinSysytem::GetSkin2D(skin->img) : nullptr;
        picture->SetDirty();
        picture->Owner().SetActive(skinned && picture->texture);
    }
    weapon_ui::SetSprite(gunIcon, weapon_ui::Sprite(gun.icon));
    DrawStars();
    DrawLock();
    if (Timed(gun)) {
        weapon_ui::Show(producingObj, true);
        if (UIText* label = producingTxt.TryGet())
            label->SetText(gun.saveData.state == WeaponDataState::Making ? "Producing" : "Updating_Star");
        // Fills in the time at once instead of waiting for the next tick. This can also end a
        // making that has run out, so the lines below read the state as it is after that.
        TimeRefresh();
    } else {
        weapon_ui::Show(producingObj, false);
    }
    weapon_ui::Show(isEquipImg, gun.CheckIsEquip());
    // A locked gun with todayHaveVideoNum above 0 carries the mark even when isNew is 0; once it
    // leaves Lock, isNew alone decides.
    weapon_ui::Show(isNewImg, gun.saveData.isNew == 1 ||
                                  (gun.saveData.todayHaveVideoNum > 0 && gun.saveData.state == WeaponDataState::Lock));
    weapon_ui::SetText(fightNum, std::to_string(gun.GetFightPower(false, false)));
}

void GunListChild::DrawLock() {
    const WeaponBaseData& gun = *gunData;
    if (gun.saveData.state != WeaponDataState::Lock) {
        weapon_ui::Show(lockObj, false);
        return;
    }
    weapon_ui::Show(lockObj, true);
    // With no data for the passed stage the chapter counts as 0. If chapter 2 is reached and the
    // gun needs 3, the tip's text key is "Unlock_Chapter_3".
    const StageData* reached = StageDataSystem::GetData(PlayerDataSystem::Player().passStageID);
    const int chapter = reached ? reached->chapterID : 0;
    if (chapter < gun.chapterLimitedMin) {
        weapon_ui::Show(chapterLockTip, true);
        if (UIText* label = LockTxt.TryGet()) label->SetText("Unlock_Chapter_" + std::to_string(gun.chapterLimitedMin));
    } else {
        weapon_ui::Show(chapterLockTip, false);
    }
    // Being for sale comes first, so such a gun shows the sale mark however much debris is owned.
    // Otherwise, with 30 required, 30 owned shows the makeable mark and 29 shows none.
    if (gun.isBuy) {
        weapon_ui::Show(unlockTypeImg, true);
        weapon_ui::SetSprite(unlockTypeImg, At(unlockTypeSpr, kForSale));
    } else if (DebrisSystem::GetCount(gun.debrisID) >= gun.requireDebrisNum) {
        weapon_ui::Show(unlockTypeImg, true);
        weapon_ui::SetSprite(unlockTypeImg, At(unlockTypeSpr, kMakeable));
    } else {
        weapon_ui::Show(unlockTypeImg, false);
    }
}

void GunListChild::TimeRefresh() {
    if (!gunData || !Timed(*gunData)) return;
    WeaponBaseData& gun = *gunData;
    const bool making = gun.saveData.state == WeaponDataState::Making;
    const int star = gun.saveData.starLevel;
    // A making takes the gun's own produceTime. A star-up takes the entry of starsUpTime at the
    // current star level, so a gun at star 2 uses entry 2; a level outside the table gives 0.
    const int duration =
        making ? gun.produceTime
               : (star >= 0 && star < static_cast<int>(gun.starsUpTime.size()) ? gun.starsUpTime.at(star) : 0);
    TimeManager* clock = TimeManager::Instance();
    const int left = clock ? clock->TimeCalculagraph(gun.saveData.produceTime, duration) : 0;
    if (left > 0) {
        weapon_ui::SetText(produceTimeTxt, TimeManager::SecondToTime(left, false));
        return;
    }
    weapon_ui::SetText(produceTimeTxt, LanguageManager::Translate("SKIP_MAKE"));
    if (!making) return;  // a star-up is finished from the star-up pop-up
    // The unlock comes before the tip and the page redraw, so that both work on the gun as the
    // unlock leaves it.
    gun.UnlockWeaponSuccess();
    if (UIGunScene* showroom = weapon_ui::GunScene()) showroom->ShowGunTip(&gun);
    weapon_ui::RefreshPage();
}

void GunListChild::OnSelect(bool _isSelect) {
    if (ClearNewMark(_isSelect)) weapon_ui::RefreshPage();
    ShowSelected(_isSelect);
}

void GunListChild::ChoiceGun() {
    weapon_ui::Play(UIEffect::Click);
    // A tap on the entry already selected still clicks but changes nothing.
    if (isSelect) return;
    if (WeaponListPanel* list = weapon_ui::ListPanel()) list->ChoiceGun(this);
}

// Not the same test as the mark drawn in Refresh: a completed update counts here, while the day's
// videos do not.
bool GunListChild::CheckNewTipShow() const {
    return gunData && (gunData->saveData.isNew == 1 || gunData->CheckUpdateComplete());
}

}  // namespace mortwake
