#pragma once

#include "armoury/weapon/gun_part_panel_base.h"

namespace mortwake {

class Button;
class GunPartInfo;
class Label;
class UIText;
class UiImage;

/// The older gun page's property panel: the part entries and detail box of the parts view, with the buy, craft
/// and making buttons of a gun not yet owned.
class GunPropertyPanel : public GunPartPanelBase {
public:
    static constexpr int kMakingAdvert = -1;  ///< The advert position that skips a crafting.

    Ref<GunPartInfo> gunPartInfo;
    Ref<Button> buyBtn;
    Ref<UIText> buyBtnTxt;
    Ref<UiImage> buyTypeImg;
    Ref<Label> buyPriceTxt;
    Ref<Button> getBtn;
    Ref<UIText> getBtnTxt;
    Ref<UiImage> getBtnDebrisImg;
    Ref<Label> getBtnDebrisNumTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Label> adsBtnTimeTxt;
    Ref<Button> producingBtn;
    Ref<UIText> producingBtnTxt;
    Ref<Label> producingBtnTimeTxt;
    Ref<Button> madeBtn;
    Ref<UIText> madeBtnTxt;
    Ref<Label> madeDesbrisTxt;
    Ref<UiImage> madeDesbrisImg;
    Ref<Label> madePriceTxt;
    Ref<UiImage> madePriceType;
    bool isAds = false;

    void Init();
    void TeachInit();
    void Show();
    void SetGunData();
    void ShowPartInfo(GunPartInfoChild* child) override;
    void Close();
    void Refresh();
    void BtnRefresh();
    void TimeRefresh();
    void BuyClick();
    void ADSBtnClick();
    void MadeClick();
    void GetClick();

private:
    void Obtained();
};

}  // namespace mortwake
