#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Label;
class StoreData;
class UiImage;
class UIText;

/// The base of every widget bound to one store row: fills the row's name, picture and count, and buys it. The
/// row only takes the price and records the sale; the widget gives the goods and shows them.
class StoreItemBase : public Component {
public:
    int storeID = 0;  ///< The row, set on the template; 0 when the panel binds it.
    Ref<UIText> nameTxt, desTxt;
    Ref<UiImage> rewardImg;
    Ref<Label> rewardCountTxt;
    StoreData* storeData = nullptr;
    Action<bool> buyBack;  ///< Hears each purchase's result; may be empty.

    /// Binds a row; a null row changes nothing, an empty callback keeps the earlier one.
    virtual void Init(StoreData* data, Action<bool> callback = {});
    virtual void Refresh() {}
    virtual void BuySuccess();
    virtual void BuyFaild();
    void BuyClick();

protected:
    void OnWake() override;
    /// Gives every reward of the row.
    void GiveRewards() const;
};

}  // namespace mortwake
