#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class PVPStoreData;
class UiImage;
class UIText;

/// One good of the PVP store: the item, its count and its price in PVP coins, bought once a draw.
class PVPStoreItem : public Component {
public:
    PVPStoreData* storeData = nullptr;  ///< A row of the PVP store table.
    Ref<Button> buyBtn, boughtBtn;
    Ref<UiImage> buyType, itemImg;
    Ref<Label> buyPriceTxt, itemCount;
    Ref<UIText> buyBtnTxt, boughtBtnTxt, itemName;

    void Init(PVPStoreData* data);
    void Refresh();
    void Buy();

private:
    void OnBought(bool paid);
};

}  // namespace mortwake
