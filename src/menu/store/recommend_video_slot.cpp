/*
 * Counts recommended videos per slot and gives a row's rewards once the target is met. The class
 * keeps no state: the counts and targets live in DataManager, so the store card and the video page
 * show the same numbers.
 */
#include "menu/store/recommend_video_slot.h"

#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "data/data_manager.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/store_data.h"
#include "menu/store/store_page.h"

namespace mortwake {

int RecommendVideoSlot::Today(int slot) {
    DataManager* hub = DataManager::Instance();
    return hub ? hub->GetTodayWatchRecommendVideo(slot) : 0;
}

int RecommendVideoSlot::Total(int slot) {
    DataManager* hub = DataManager::Instance();
    return hub ? hub->GetWatchRecommendVideo(slot) : 0;
}

int RecommendVideoSlot::Target(int slot) {
    DataManager* hub = DataManager::Instance();
    // The fallback is 1 rather than 0 because Progress divides by this value.
    if (!hub || slot < 0 || slot >= static_cast<int>(hub->MaxVideo.size())) return 1;
    return hub->MaxVideo.at(static_cast<size_t>(slot));
}

std::string RecommendVideoSlot::LeftText(int slot) {
    return LanguageManager::Translate("今日剩余次数") + ":" + std::to_string(kDailyVideos - Today(slot));
}

std::string RecommendVideoSlot::ProgressText(int slot) {
    return LanguageManager::Translate("观看视频可以获得") + "(" + std::to_string(Total(slot)) + "/" +
           std::to_string(Target(slot)) + ")";
}

float RecommendVideoSlot::Progress(int slot) {
    // Both sides are cast, as an integer division would give 0 until the target is met: 3 of 4
    // gives 0.75.
    return static_cast<float>(Total(slot)) / static_cast<float>(Target(slot));
}

void RecommendVideoSlot::Watched(int slot, const StoreData& row) {
    DataManager* hub = DataManager::Instance();
    if (!hub) return;
    hub->SetWatchRecommendVideo(slot);
    // Every video at or past the target gives the row again, as the offer has always done.
    if (Total(slot) < Target(slot)) return;
    // Ids and counts are paired by position, and the shorter list sets the end.
    const size_t n = std::min(row.rewardID.size(), row.rewardCount.size());
    for (size_t i = 0; i < n; ++i) ItemBaseDataManage::CollectData(row.rewardID[i], row.rewardCount[i]);
    // The rewards are already given here, so without a UIManager only the pop-up and the store's
    // redraw are left out.
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    pages->ShowAward(row.rewardID, row.rewardCount);
    if (StorePage* store = pages->GetPage<StorePage>()) store->Refresh();
}

}  // namespace mortwake
