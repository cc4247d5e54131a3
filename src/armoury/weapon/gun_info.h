#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Button;
class ChoiceEquipPos;
class GunInfoChild;
class Label;
class ParticleSystem;
class Slider;
class UIText;
class UiImage;
class WeaponBaseData;

/// The panel beside the weapon list: the selected gun's rows and fight power, and what can be done with it next by
/// its state: buy, make or get a locked gun, watch a making run, star up, upgrade parts and choose a slot.
class GunInfo : public Component {
public:
    /// The rewarded advert that skips a running timer, and the one that gives one debris.
    static constexpr int kSkipAdvert = -1;
    static constexpr int kDebrisAdvert = -26;

    WeaponBaseData* weaponData = nullptr;
    Ref<UIText> gunName, gunTypeTxt;
    Ref<GunInfoChild> gPCPre;  ///< The row template, kept inactive.
    std::vector<Ref<GunInfoChild>> gPCList;
    Ref<SceneObject> gPCListTran;
    Ref<Slider> fightPowerSlider, fightPowerNextSlider;
    Ref<Label> fightPowerNumTxt;
    Ref<UIText> startUpgradeTxt;
    Ref<Button> starUpgradeBtn;
    Ref<Label> starUpTimeTxt;
    Ref<UiImage> buyTypeImg;
    Ref<Label> buyPriceTxt;
    Ref<UIText> buyBtnTxt;
    Ref<Button> buyBtn;
    Ref<UIText> equipBtnTxt;
    Ref<Button> equipBtn;
    Ref<UIText> getBtnTxt;
    Ref<Button> getBtn;
    Ref<SceneObject> Tip_getBtn;
    Ref<UiImage> getBtnDebrisImg;
    Ref<Label> getBtnDebrisNumTxt;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Label> adsBtnTimeTxt;
    Ref<Button> producingBtn;
    Ref<UIText> producingBtnTxt;
    Ref<Label> producingBtnTimeTxt;
    Ref<Button> canMakeBtn;
    Ref<Button> lvUpBtn;
    Ref<UIText> lvUpTxt;
    Ref<ChoiceEquipPos> choiceEquipPos;
    float fillBarTime = 0.4f;  ///< Seconds the fight-power bars take to fill.
    Ref<ParticleSystem> barEffect;
    std::vector<Ref<ParticleSystem>> effects;
    Ref<UiImage> starUpRedTip;
    Ref<UiImage> Img_starUpDebris;
    Ref<Label> debrisCount;
    Ref<UIText> needFightPowerTxt;
    Ref<Label> needFightPowerNumTxt;
    Ref<SceneObject> videoInfo;
    Ref<Label> videoNum;

    void Init();
    void SetWeaponData(WeaponBaseData* data);
    void Refresh();
    void BtnRefresh();
    void TimeRefresh();
    void ShowEffect();
    void SetVideoInfo();
    bool CheckNewTipShow() const;

    // Buttons.
    void BuyClick();
    void MadeClick();
    void GetClick();
    void GoMake();
    void EquipBtn();
    void UpStarClick();
    void LevelUpClick();
    void ADSBtnClick();
    void ClickVideo();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void DrawBars();
    void DrawOwned();
    void DrawLocked();
    void Obtained();
    void OnSkipVideo(bool watched);
    void OnDebrisVideo(bool watched);

    float fillTime_ = 0;
    float curFillValue_ = 0;
    float curNextFillValue_ = 0;
    bool isShow_ = false;
};

}  // namespace mortwake
