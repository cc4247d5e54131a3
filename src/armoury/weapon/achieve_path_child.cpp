/*
 * Runs one row of the acquisition pop-up, which is either a place to go to or an advert that pays
 * one debris. Setting up the row fixes its type, and that type then decides which half is visible,
 * which daily count is read and which debris is given. A place tap only reports the type to the
 * pop-up. A video tap checks the count, plays the advert and pays out in the callback, which ends
 * by closing the pop-up and redrawing the weapon list and the upgrade page.
 */
#include "armoury/weapon/achieve_path_child.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "armoury/weapon/achieve_path_pop.h"
#include "armoury/weapon/weapon_list_panel.h"
#include "armoury/weapon/weapon_up_page.h"
#include "armoury/weapon/weapon_widgets.h"
#include "data/data_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/weapon/weapon_base_data.h"
#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(AchievePathChild, Component,
         FIELDS(curType, normalObj, pathTxt, pathBtn, pathBtnTxt, videoObj, debrisIcon, videoNum, redTip),
         METHODS(Click, ClickVideo));

namespace {

// Without a DataManager this answers 0, which hides the red tip and makes a tap end in the message
// about no videos left.
int BreakVideosLeft(const WeaponBaseData& gun) {
    DataManager* data = DataManager::Instance();
    return data ? data->GetDebrisDailyVideoCount(gun.starsUpDebrisID) : 0;
}

}  // namespace

void AchievePathChild::OnWake() {
    if (UIText* label = pathBtnTxt.TryGet()) label->SetText("PATH_GO");
}

bool AchievePathChild::IsVideoRow() const {
    return curType == GoToPageType::WatchVideo || curType == GoToPageType::WatchVideo2;
}

// WatchVideo2 gives the gun's break-through debris; any other type falls to the gun's ordinary
// debris.
int AchievePathChild::DebrisID() const {
    if (!curWeapon) return 0;
    return curType == GoToPageType::WatchVideo2 ? curWeapon->starsUpDebrisID : curWeapon->debrisID;
}

void AchievePathChild::Init(GoToPageType _type, Action<GoToPageType> _cb, WeaponBaseData* weapon) {
    // The type has to be stored first, because IsVideoRow and DebrisID both read it.
    curType = _type;
    if (!IsVideoRow()) {
        weapon_ui::Show(normalObj, true);
        weapon_ui::Show(videoObj, false);
        clickBack = std::move(_cb);
        if (UIText* label = pathTxt.TryGet()) label->SetText("PATH_" + text::EnumName(_type));
        return;
    }
    // Stored ahead of the null check, so setting the row up without a gun also drops the previous
    // one, and ClickVideo then returns at once.
    curWeapon = weapon;
    weapon_ui::Show(normalObj, false);
    weapon_ui::Show(videoObj, true);
    if (!weapon) return;
    weapon_ui::SetSprite(debrisIcon, ItemBaseDataManage::GetIcon(DebrisID()));
    if (curType == GoToPageType::WatchVideo) {
        const int left = weapon->saveData.todayHaveVideoNum;
        weapon_ui::SetText(videoNum, "(" + std::to_string(weapon->dailyVideoNum - left) + "/" +
                                         std::to_string(weapon->dailyVideoNum) + ")");
        weapon_ui::Show(redTip, left > 0);
    } else {
        const int left = BreakVideosLeft(*weapon);
        weapon_ui::SetText(videoNum, "(" + std::to_string(left) + "/" + std::to_string(kDailyBreakVideos) + ")");
        weapon_ui::Show(redTip, left > 0);
    }
}

void AchievePathChild::Click() {
    weapon_ui::Play(UIEffect::Click);
    if (clickBack) clickBack(curType);
}

void AchievePathChild::ClickVideo() {
    if (!curWeapon || !IsVideoRow()) return;
    // The two video types draw on separate counts: one is kept in the gun's own save data, the
    // other in DataManager under the break-through debris ID.
    const int left =
        curType == GoToPageType::WatchVideo ? curWeapon->saveData.todayHaveVideoNum : BreakVideosLeft(*curWeapon);
    if (left <= 0) {
        weapon_ui::Tip("今日剩余广告次数不足");
        return;
    }
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowADS(kDebrisAdvert, {this, &AchievePathChild::OnVideo});
}

void AchievePathChild::OnVideo(bool watched) {
    if (!watched) {
        weapon_ui::Tip("WATCH_FAILED");
        return;
    }
    if (!curWeapon) return;
    if (curType == GoToPageType::WatchVideo) {
        // The count is tested again because time has passed since the tap. It is lowered and saved
        // before the debris is handed out, so a count of 1 pays once and then stands at 0.
        if (curWeapon->saveData.todayHaveVideoNum <= 0) return;
        curWeapon->saveData.todayHaveVideoNum -= 1;
        curWeapon->Save();
    } else {
        // Read again: the count may have changed while the video played.
        const int left = BreakVideosLeft(*curWeapon);
        if (left <= 0) return;
        if (DataManager* data = DataManager::Instance())
            data->SetDebrisDailyVideoCount(curWeapon->starsUpDebrisID, left - 1);
    }
    const int debris = DebrisID();
    ItemBaseDataManage::CollectData(debris, 1);
    UIManager* pages = UIManager::Instance();
    if (pages) pages->ShowAward(debris, 1, 0);
    if (pages)
        if (AchievePathPop* pop = pages->GetPage<AchievePathPop>()) pop->Close();
    if (WeaponListPanel* list = weapon_ui::ListPanel()) list->InitShow();
    if (WeaponUpPage* up = weapon_ui::UpPage()) up->Refresh();
}

}  // namespace mortwake
