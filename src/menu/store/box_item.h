#pragma once

#include "data/items/consume_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class StoreData;
class UiImage;
class UIText;

/// A box on the store's panels: opens an owned box, or buys one (with coins, diamonds or a video) and opens it.
class BoxItem : public Component {
public:
    ConsumeType curBoxType = ConsumeType::WoodenBox;
    ConsumeData* curBoxData = nullptr;
    StoreData* curStoreData = nullptr;
    Ref<UIText> nameTxt, desTxt;
    Ref<UiImage> priceTypeImg;
    Ref<UIText> priceTxt;
    Ref<Button> buyBtn, openBtn;
    Ref<UIText> openBtnTxt, haveBoxTxt;
    Ref<Label> boxNumTxt;
    Ref<UIText> boughtTxt;

    void Refresh();
    void Buy();
    void OpenBox();

protected:
    void OnWake() override;
    void OnEnable() override { Refresh(); }

private:
    void BuySuccess();
    void BuyFailed();
    void OnBoxSpent(bool spent);
    static bool AtBoxLesson();
};

}  // namespace mortwake
