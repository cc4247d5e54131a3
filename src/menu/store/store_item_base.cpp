/*
 * Binds a widget to a store row, draws it and runs its purchase. A template with a storeID binds
 * itself on waking; otherwise a panel calls Init. BuyClick hands the row two callbacks, and the
 * outcome returns through BuySuccess or BuyFaild, both of which end in Refresh so that a derived
 * kind can redraw its buttons.
 */
#include "menu/store/store_item_base.h"

#include <string>

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "data/store/store_data.h"
#include "data/store/store_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(StoreItemBase, Component, FIELDS(storeID, nameTxt, desTxt, rewardImg, rewardCountTxt),
         METHODS(BuyClick, Refresh));

void StoreItemBase::OnWake() {
    if (storeID == 0) return;
    if (StoreData* row = StoreDataSystem::GetData(storeID)) Init(row);
}

void StoreItemBase::Init(StoreData* data, Action<bool> callback) {
    if (!data) return;
    storeData = data;
    if (callback) buyBack = std::move(callback);
    store_ui::SetKey(nameTxt, data->name);
    store_ui::SetSprite(rewardImg, store_ui::NamedSprite(data->img));
    if (!data->rewardCount.empty()) store_ui::SetText(rewardCountTxt, std::to_string(data->rewardCount.front()));
    store_ui::SetKey(desTxt, data->describe);
    // Comes last because overrides read storeData.
    Refresh();
}

void StoreItemBase::BuyClick() {
    store_ui::Play(UIEffect::Click);
    if (!storeData) return;
    // Bound through the object, so that a kind's override answers.
    storeData->Buy({this, [this] { BuySuccess(); }}, {this, [this] { BuyFaild(); }});
}

void StoreItemBase::GiveRewards() const {
    // Pairs ids with counts and ignores an unpaired tail: three ids with two counts give two
    // rewards. The caller must have checked storeData.
    const size_t n = std::min(storeData->rewardID.size(), storeData->rewardCount.size());
    for (size_t i = 0; i < n; ++i) ItemBaseDataManage::CollectData(storeData->rewardID[i], storeData->rewardCount[i]);
}

void StoreItemBase::BuySuccess() {
    // The listener hears of the sale before the rewards are collected, so it can't count on them
    // yet.
    if (buyBack) buyBack(true);
    store_ui::RefreshTopBar();
    if (storeData) {
        GiveRewards();
        if (UIManager* pages = UIManager::Instance()) pages->ShowAward(storeData->rewardID, storeData->rewardCount);
    }
    Refresh();
}

void StoreItemBase::BuyFaild() {
    if (buyBack) buyBack(false);
    Refresh();
}

}  // namespace mortwake
