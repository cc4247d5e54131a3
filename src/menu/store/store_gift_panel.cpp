/*
 * Shows one store row with either a buy button and its price or a bought button. The base class
 * binds the row and runs the purchase; its Init and BuySuccess call Refresh here, which picks the
 * button from CheckIsCanBuy. A sale also closes the panel.
 */
#include "menu/store/store_gift_panel.h"

#include "data/store/store_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(StoreGiftPanel, StoreItemBase, FIELDS(closeBtn, buyBtn, priceImg, priceTxt, boughtBtn, boughtTxt),
         METHODS(Close));

void StoreGiftPanel::Init(StoreData* data, Action<bool> callback) {
    StoreItemBase::Init(data, std::move(callback));
    // Runs after the base has set the sprite and puts the picture back at its parent's origin,
    // even when data is null.
    if (UiImage* picture = rewardImg.TryGet()) picture->Owner().SetLocalPosition(Vec3(0));
}

void StoreGiftPanel::Refresh() {
    if (!storeData) return;
    const bool buyable = storeData->CheckIsCanBuy();
    store_ui::SetShown(boughtBtn, !buyable);
    store_ui::SetShown(buyBtn, buyable);
    if (buyable) {
        store_ui::SetShown(priceImg, true);
        store_ui::SetSprite(priceImg, store_ui::CurrencySprite(storeData->priceType));
        store_ui::SetText(priceTxt, storeData->mPriceNum());
    } else {
        store_ui::SetKey(boughtTxt, "BOUGHT");
    }
}

void StoreGiftPanel::BuySuccess() {
    StoreItemBase::BuySuccess();
    Close();
}

void StoreGiftPanel::Close() {
    Owner().SetActive(false);
}

}  // namespace mortwake
