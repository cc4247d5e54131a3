#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class UIText;
class UiImage;
class WeaponRefitData;
class WeaponRefitInfo;

/// The refit tab's upgrade view: the chosen refit's card and its upgrade button with the currency held against the
/// price, or the mark of its top level. The showroom hides the gun meanwhile.
class RefitUpgradePanel : public Component {
public:
    WeaponRefitData* curRefitData = nullptr;
    Ref<WeaponRefitInfo> refitInfo;
    Ref<Button> upgradeBtn;
    Ref<UIText> upgradeBtnTxt;
    Ref<UIText> maxTxt;  ///< Shown through its holder.
    Ref<Label> priceTxt;
    Ref<UiImage> priceImg;

    void Show();
    void Hide();
    void SetRefitData(WeaponRefitData* data);
    void Refresh();
    void UpgradeClick();

protected:
    void OnWake() override;
};

}  // namespace mortwake
