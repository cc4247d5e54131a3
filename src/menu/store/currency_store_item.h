#pragma once

#include "menu/store/store_item_base.h"

namespace mortwake {

class Button;

/// A pack of a currency, bought with another.
class CurrencyStoreItem : public StoreItemBase {
public:
    Ref<Button> buyBtn;
    Ref<UiImage> priceType;
    Ref<Label> priceNum;

    void Init(StoreData* data, Action<bool> callback = {}) override;
};

}  // namespace mortwake
