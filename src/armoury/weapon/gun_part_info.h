#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class Label;
class NextValueChild;
class UIText;
class UiImage;
class WeaponBaseData;
class WeaponPartData;

/// The detail box of the chosen part: its attribute and fight power now and at the next level, and the one action
/// that fits its state: upgrade at a price, follow the running upgrade and skip it by a video or diamonds, or the
/// level-cap marker.
class GunPartInfo : public Component {
public:
    static constexpr int kSkipAdvert = -6;     ///< The advert position of a part upgrade's skip.
    static constexpr int kSkipDiamonds = 50;   ///< Whatever time is left.
    static constexpr int kPartItemFor = 1000;  ///< Paying for a part level: gun id x 10000 + part id + 1000.
    static constexpr int kItemForScale = 10000;

    Ref<UIText> partInfoname;
    Ref<NextValueChild> property, fightNum;
    Ref<Button> UpgradePartBtn;
    Ref<Label> priceTxt;
    Ref<UiImage> priceTypeImg;
    Ref<Button> upgradeTimeBtn;
    Ref<UIText> upgradeTimeBtnTxt;
    Ref<Label> upgradeTimeTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Label> adsTimeTxt;
    Ref<Button> speedUpBtn;
    Ref<Label> adsTimeTxt2;
    Ref<Button> maxBtn;
    Ref<UIText> maxBtnTxt;
    Ref<UIText> needFightPowerTxt;
    Ref<Label> needFightPowerNumTxt;

    WeaponPartData* curPartData = nullptr;
    WeaponBaseData* curGunData = nullptr;
    bool isUpgrade = false;
    bool isAds = false;  ///< The skip on offer is the video.

    void Init(WeaponBaseData* gundata) { curGunData = gundata; }
    void DisplayPartInfo(WeaponPartData* data);
    void Refresh();
    void TimeRefresh();
    void OnePartUpgradeClick();
    void ADSClick();
    void SpeedUpClick();
    void TuPoClick();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Ends the chosen part's upgrade, unless something else already did.
    void Finish();
    void ClearTimes();
};

}  // namespace mortwake
