#pragma once

#include "menu/store/store_item_base.h"

namespace mortwake {

class Button;

/// The detail of a recommended gift: its picture, and a buy or bought button.
class StoreGiftPanel : public StoreItemBase {
public:
    Ref<Button> closeBtn, buyBtn;
    Ref<UiImage> priceImg;
    Ref<Label> priceTxt;
    Ref<Button> boughtBtn;
    Ref<UIText> boughtTxt;

    void Init(StoreData* data, Action<bool> callback = {}) override;
    void Refresh() override;
    void BuySuccess() override;
    void Close();
};

}  // namespace mortwake
