#pragma once

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class StarWeaponInfo;
class UIText;
class UiImage;
class WeaponBaseData;

/// The pop-up that raises a gun by one star (paid in its own debris) or one break-through stage (paid in
/// break-through debris and currency), with the gun now and after side by side.
class WeaponStarUpPop : public GamePage {
public:
    static constexpr int kStarUp = 0;
    static constexpr int kBreakThrough = 1;
    static constexpr int kTimerAdvert = -1;            ///< The advert position that skips a timed star-up.
    static constexpr int kBreakThroughItemFor = 3000;  ///< Paying for a stage: gun id x 10000 + 3000.
    static constexpr int kItemForScale = 10000;

    Ref<UIText> gunNameTxt, gunTypeTxt;
    Ref<UiImage> gunImg;
    Ref<StarWeaponInfo> curValueInfo, nextValueInfo;
    WeaponBaseData* weaponBaseData = nullptr;
    int state = kStarUp;
    Ref<Button> Btn2;
    Ref<UiImage> debrisImg2;
    Ref<Label> debrisTxt2;
    Ref<UIText> upStarBtnTxt2;
    Ref<Button> upStarBtn;
    Ref<UIText> upStarBtnTxt;
    Ref<UiImage> debrisImg;
    Ref<Label> debrisTxt;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceNumTxt;
    Ref<Button> upStarConfirmBtn;
    Ref<UIText> upStarConfirmBtnTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Button> producingBtn;
    Ref<UIText> producingBtnTxt;
    Ref<Label> timeTxt;
    Ref<Button> maxBtn;
    Ref<UIText> maxBtnTxt;
    Ref<Label> priceTimeTxt;
    bool isNeedTimeRefresh = false;

    void SetData(WeaponBaseData* _data, int _state);
    void Init() override;
    void Show() override;
    void TimeRefresh() override;
    void Refresh() override;
    void UpStarClick();
    void ConfirmUpStar();
    void ADSBtnClick();

private:
    void DrawBreakThrough();
    void DrawStarUp();
    /// The timed star-up of the test switch, in either state.
    void DrawTimer();
    int SecondsLeft() const;
    void StarUp();
    void BreakThrough();
    void Succeeded();
    /// Ends a timed star-up; nothing unless the gun is still Updating, and never past the top star.
    void FinishTimedStar();
};

}  // namespace mortwake
