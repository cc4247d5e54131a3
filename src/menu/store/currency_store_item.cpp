/*
 * Adds the price, as a currency icon and an amount, to a store item whose row and callback go to
 * the base.
 */
#include "menu/store/currency_store_item.h"

#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(CurrencyStoreItem, StoreItemBase, FIELDS(buyBtn, priceType, priceNum));

void CurrencyStoreItem::Init(StoreData* data, Action<bool> callback) {
    StoreItemBase::Init(data, std::move(callback));
    // A null row leaves the price controls untouched.
    if (!data) return;
    if (priceType.TryGet()) {
        store_ui::SetShown(priceType, true);
        store_ui::SetSprite(priceType, store_ui::CurrencySprite(data->priceType));
    }
    store_ui::SetText(priceNum, data->mPriceNum());
}

}  // namespace mortwake
