/*
 * Shows a box row's price on the buy button and, once bought, gives the box before calling back,
 * so that a caller opening it finds it already owned.
 */
#include "menu/store/box_store_item_btn.h"

#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(BoxStoreItemBtn, StoreItemBase, FIELDS(priceTypeImg, priceNumTxt));

void BoxStoreItemBtn::Init(StoreData* data, Action<bool> callback) {
    StoreItemBase::Init(data, std::move(callback));
    if (!storeData) return;
    store_ui::SetSprite(priceTypeImg, store_ui::CurrencySprite(storeData->priceType));
    store_ui::SetText(priceNumTxt, storeData->mPriceNum());
}

// The callback runs only on this successful path here.
void BoxStoreItemBtn::BuySuccess() {
    if (storeData) GiveRewards();
    if (buyBack) buyBack(true);
}

}  // namespace mortwake
