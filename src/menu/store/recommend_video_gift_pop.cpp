/*
 * Shows how many videos were watched for one slot and plays the next one. Init looks up the row
 * and draws everything from RecommendVideoSlot, which does the counting and gives the rewards.
 * After a watched video the page simply runs Init again with the same row and slot.
 */
#include "menu/store/recommend_video_gift_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_text.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "menu/store/recommend_video_slot.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(RecommendVideoGiftPop, GamePage,
         FIELDS(storeID, index, img, storeName, storeDes, videoBtn, videoNum, maxVideo, imgSlider),
         METHODS(ClickWatchVideo, ClickClose));

void RecommendVideoGiftPop::Init(int id, int index_) {
    storeID = id;
    index = index_;
    store = StoreDataSystem::GetData(id);
    if (store) {
        store_ui::SetKey(storeName, store->name);
        store_ui::SetKey(storeDes, store->describe);
    }
    // The counts come from the slot, not the row, so they are drawn even if the id finds no row.
    store_ui::SetText(videoNum, RecommendVideoSlot::LeftText(index));
    store_ui::SetInteractable(videoBtn, RecommendVideoSlot::Today(index) < RecommendVideoSlot::kDailyVideos);
    store_ui::SetText(maxVideo, RecommendVideoSlot::ProgressText(index));
    if (UiImage* slider = imgSlider.TryGet()) slider->SetFillAmount(RecommendVideoSlot::Progress(index));
    Refresh();
}

// Redraws only the picture; a change in the counts needs Init.
void RecommendVideoGiftPop::Refresh() {
    GamePage::Refresh();
    if (store && img.TryGet()) store_ui::SetSprite(img, store_ui::NamedSprite(store->img));
}

void RecommendVideoGiftPop::ClickWatchVideo() {
    store_ui::Play(UIEffect::Click);
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowADS(RecommendVideoSlot::kAdvertPosition, {this, &RecommendVideoGiftPop::OnVideo});
}

void RecommendVideoGiftPop::OnVideo(bool watched) {
    if (!watched) {
        store_ui::Tip("WATCH_FAILED");
        return;
    }
    // The video is counted before the redraw, so that Init reads the new totals.
    if (store) RecommendVideoSlot::Watched(index, *store);
    Init(storeID, index);
}

void RecommendVideoGiftPop::ClickClose() {
    store_ui::Play(UIEffect::Cancel);
    Close();
}

}  // namespace mortwake
