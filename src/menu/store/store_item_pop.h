#pragma once

#include "app/game_page.h"
#include "data/items/consume_data.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class CommonItem;
class Label;
class UIText;

/// Confirms a purchase of some of one item for a price in a currency, such as a versus ticket for diamonds.
class StoreItemPop : public GamePage {
public:
    ConsumeType curPriceType = ConsumeType::Diamond;
    int priceNum = 0;
    int getItemId = 0;
    int getNum = 0;
    Ref<UIText> titleTxt;
    Ref<Label> tipTxt;
    Ref<Button> buyBtn;
    Ref<UIText> buyBtnTxt;
    Ref<CommonItem> commitem;
    Ref<Button> cancelBtn;
    Ref<UIText> cancelBtnTxt;
    Action<bool> _buyBack;

    void SetStore(int getID, int num, ConsumeType priceType, int price, Action<bool> back);
    void Show() override;
    void Refresh() override;
    void BuyClick();
    void OnBack() override;

private:
    void OnPaid(bool paid);
    void BuySuccess();
    void BuyFailed();

    bool paying_ = false;
};

}  // namespace mortwake
