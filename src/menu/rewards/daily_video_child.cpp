/*
 * Runs one advert reward row: draws it for a given state and pays out its item. VideoClick asks
 * for an advert, OnAdvert takes the outcome and passes a watched one on to GetClick, which pays,
 * stores the claimed state and refreshes the pop-up. Init has to come first, since the payment and
 * the stored state rest on Index, Id and Count.
 */
#include "menu/rewards/daily_video_child.h"

#include <string>

#include "app/ui_manager.h"
#include "data/data_manager.h"
#include "data/items/item_base_data_manage.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/main/main_page.h"
#include "menu/rewards/ads_task_pop.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(DailyVideoChild, Component, FIELDS(Icon, txtCount, Got, canNotGet, VideoBtn, GetBtn, Index, Id, Count),
         METHODS(VideoClick, GetClick));

using store_ui::SetShown;

void DailyVideoChild::Init(int index, int id, int count) {
    Index = index;
    Id = id;
    Count = count;
    store_ui::SetText(txtCount, "X" + std::to_string(count));
    // Today's debris changes by the day, so each row shows its own item's picture over the template's.
    if (auto picture = ItemBaseDataManage::GetImg(id)) store_ui::SetSprite(Icon, picture);
}

// The marks are hidden through their common parent, so an open or watched row needs no switching
// of each mark. A claimed or locked row turns the parent on and then picks one of the two marks. A
// state outside the four leaves the row as it was last drawn.
void DailyVideoChild::RefreshBtns(int state) {
    SceneObject* got = Got.TryGet();
    SceneObject* marks = got ? got->Parent() : nullptr;
    auto showMarks = [marks](bool shown) {
        if (marks) marks->SetActive(shown);
    };
    switch (state) {
        case kOpen:
            showMarks(false);
            SetShown(VideoBtn, true);
            SetShown(GetBtn, false);
            break;
        case kWatched:
            showMarks(false);
            SetShown(VideoBtn, false);
            SetShown(GetBtn, true);
            break;
        case kClaimed:
        case kLocked:
            showMarks(true);
            SetShown(Got, state == kClaimed);
            SetShown(canNotGet, state == kLocked);
            SetShown(VideoBtn, false);
            SetShown(GetBtn, false);
            break;
        default: break;
    }
}

void DailyVideoChild::VideoClick() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowADS(static_cast<int>(VideoADSType::DailyVideo), {this, &DailyVideoChild::OnAdvert});
}

void DailyVideoChild::OnAdvert(bool watched) {
    if (!watched) {
        store_ui::Tip("Watch_Failed");
        return;
    }
    // Claims at once, without storing kWatched in between, so the claim is already recorded when
    // the main page's tip is refreshed.
    GetClick();
    if (UIManager* pages = UIManager::Instance())
        if (auto* main = pages->GetPage<MainPage>()) main->RefreshVideoTip();
}

void DailyVideoChild::GetClick() {
    DataManager* hub = DataManager::Instance();
    // A second answer for the same row (a double tap on a slow advert) finds it claimed.
    if (hub && hub->GetDailyVideoState(Index) == kClaimed) return;
    ItemBaseDataManage::CollectData(Id, Count);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(Id, Count, 0);
    // This is the state the check at the top looks for, and it is stored before the pop-up
    // refreshes.
    if (hub) hub->SetDailyVideoState(Index, kClaimed);
    if (UIManager* pages = UIManager::Instance())
        if (auto* pop = pages->GetPage<AdsTaskPop>()) pop->Refresh();
}

}  // namespace mortwake
