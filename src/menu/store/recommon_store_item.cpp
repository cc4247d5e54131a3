/*
 * Draws one offer card of the store, counts videos towards its row and sells random weapon debris
 * for diamonds. Init and SetID both look up a row by storeID; Init draws the whole card, while
 * Refresh redraws the parts that follow curStoreData. Watched videos go to RecommendVideoSlot, and
 * the card then runs Init again to show the new totals. ClickBuy stands apart from the row and
 * works from the price list and the weapon table.
 */
#include "menu/store/recommon_store_item.h"

#include "app/game_audio_manager.h"
#include "app/language_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data_system.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "data/weapon/weapon_base_data.h"
#include "data/weapon/weapon_data_system.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "menu/store/recommend_video_slot.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(RecommonStoreItem, Component,
         FIELDS(storeID, priceTxt, img, storeName, storeDes, storePanel, Got, index, videoBtn, videoNum, maxVideo,
                imgSlider),
         METHODS(Click, ClickWatchVideo, ClickBuy));

// With dailyLimit false, a row id of kAlwaysVideoRow or higher keeps the button open whatever was
// watched today. In all other cases fewer than three videos must have been watched today.
void RecommonStoreItem::DrawVideoButton(bool dailyLimit) {
    store_ui::SetText(videoNum, RecommendVideoSlot::LeftText(index));
    const bool open = (!dailyLimit && storeID > kAlwaysVideoRow - 1) ||
                      RecommendVideoSlot::Today(index) < RecommendVideoSlot::kDailyVideos;
    store_ui::SetInteractable(videoBtn, open);
    store_ui::SetText(maxVideo, RecommendVideoSlot::ProgressText(index));
}

void RecommonStoreItem::Init() {
    // Both pointers are set: Refresh draws from curStoreData, while OnVideo gives the rewards of
    // store.
    curStoreData = store = StoreDataSystem::GetData(storeID);
    if (store) {
        store_ui::SetKey(storeName, store->name);
        store_ui::SetKey(storeDes, store->describe);
        // The card's picture and price are its row's from the start, not only after SetID.
        if (img.TryGet()) store_ui::SetSprite(img, store_ui::NamedSprite(store->img));
        if (priceTxt.TryGet()) store_ui::SetText(priceTxt, store->mPriceNum());
    }
    DrawVideoButton(false);
    if (UiImage* slider = imgSlider.TryGet()) slider->SetFillAmount(RecommendVideoSlot::Progress(index));
    // The Got mark replaces the video button only if the row can no longer be bought and the slot
    // has met its target; one of the two alone keeps the button.
    const bool earned =
        store && !store->CheckIsCanBuy() && RecommendVideoSlot::Total(index) >= RecommendVideoSlot::Target(index);
    store_ui::SetShown(videoBtn, !earned);
    store_ui::SetShown(Got, earned);
}

void RecommonStoreItem::SetID(int id) {
    storeID = id;
    curStoreData = StoreDataSystem::GetData(id);
    Refresh();
}

void RecommonStoreItem::Refresh() {
    if (StoreData* row = curStoreData) {
        if (priceTxt.TryGet()) store_ui::SetText(priceTxt, row->mPriceNum());
        if (img.TryGet()) store_ui::SetSprite(img, store_ui::NamedSprite(row->img));
        if (storeDes.TryGet()) {
            const std::string key = "STOREPAGE_" + row->describe;
            // A describe of "X" looks for the key STOREPAGE_X; if the language table lacks it, the
            // row's name is shown instead.
            store_ui::SetKey(storeDes, LanguageManager::CheckLanguage(key) ? key : row->name);
        }
    }
    // This row returns before DrawVideoButton, so its button stays open and its count texts are
    // left as they were.
    if (storeID == kAlwaysVideoRow) {
        store_ui::SetInteractable(videoBtn, true);
        return;
    }
    DrawVideoButton(true);
}

void RecommonStoreItem::Click() {
    store_ui::SetShown(storePanel, true);
}

void RecommonStoreItem::ClickWatchVideo() {
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->ShowADS(RecommendVideoSlot::kAdvertPosition, {this, &RecommonStoreItem::OnVideo});
}

void RecommonStoreItem::OnVideo(bool watched) {
    if (!watched) {
        store_ui::Tip("WATCH_FAILED");
        return;
    }
    if (store) RecommendVideoSlot::Watched(index, *store);
    Init();
}

std::vector<int> RecommonStoreItem::GetDebrisIdByTLevel(int level) {
    std::vector<int> ids;
    for (const auto& gun : WeaponDataSystem::WeaponDatas()) {
        // Both ends of the chapter range count: a weapon for chapters 1 to 10 is listed at level 1
        // and at level 10. Weapons that share a debris id list it once each, which raises its
        // chance in ClickBuy.
        if (gun && gun->chapterLimitedMin <= level && level <= gun->chapterLimitedMax) ids.push_back(gun->debrisID);
    }
    return ids;
}

void RecommonStoreItem::ClickBuy(int k) {
    if (k < 0 || k >= static_cast<int>(price.size())) return;
    // The entry k = 0 asks for level 1, and each further entry asks for kDebrisTierStep levels
    // more. An empty list returns before any diamonds are taken.
    std::vector<int> debris = GetDebrisIdByTLevel(kDebrisTierStep * k + 1);
    if (debris.empty()) return;
    ConsumeDataSystem::ReduceData(
        ConsumeType::Diamond, price.at(static_cast<size_t>(k)), 0,
        {this, [debris](bool paid) {
             if (!paid) return;
             std::vector<int> drawn;
             // Each draw is made from the full list, so the same id can come up more than once.
             for (int i = 0; i < kDebrisPerBuy; ++i)
                 drawn.push_back(
                     debris.at(static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(debris.size())))));
             DataManager* hub = DataManager::Instance();
             const int wanted = hub ? hub->storeDebrisID : 0;
             // The debris set in storeDebrisID takes the last place if this tier offers it: draws
             // ending in 7, 9 with 12 wanted end in 7, 12. The number of pieces stays the same,
             // and 0 means that none is wanted.
             if (wanted != 0 && std::find(debris.begin(), debris.end(), wanted) != debris.end()) drawn.back() = wanted;
             for (int id : drawn) ItemBaseDataManage::CollectData(id, 1);
             if (UIManager* pages = UIManager::Instance()) pages->ShowAward(drawn, std::vector<int>(drawn.size(), 1));
         }});
}

}  // namespace mortwake
