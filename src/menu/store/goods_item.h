#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class RandomStoreData;
class Sprite;
class UiImage;
class UIText;

/// One good of the exchange store, paid in coins, diamonds or versus coins, or earned by a number of videos.
class GoodsItem : public Component {
public:
    enum class BuyBtnState { CantBuy = 0, CanBuy = 1, Bought = 2 };

    Ref<UiImage> goodsImg, priceTypeImg;  ///< The price icon's parent is the price block.
    Ref<Label> goodsNumTxt, priceNumTxt;
    Ref<UIText> itemName, boughtTxt;
    Ref<Label> adsBtnTxt;
    Ref<Button> buyBtn;
    std::shared_ptr<Sprite> coinImg, diamondImg, pvpCoinImg;
    BuyBtnState buyBtnState = BuyBtnState::CantBuy;
    RandomStoreData* curRandomData = nullptr;

    void Init(RandomStoreData* data);
    void BuyBtnClick();
    void BuyResult(bool _isSuccess);

private:
    void DrawAdsProgress();
};

}  // namespace mortwake
