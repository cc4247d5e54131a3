#pragma once

#include "menu/store/store_item_base.h"

namespace mortwake {

/// The box pages' buy button: pays the box row and gives the box, then tells its caller, which opens it.
class BoxStoreItemBtn : public StoreItemBase {
public:
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;

    void Init(StoreData* data, Action<bool> callback = {}) override;
    void BuySuccess() override;
};

}  // namespace mortwake
