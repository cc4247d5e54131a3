#pragma once

#include <memory>
#include <vector>

#include "app/game_page.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class SceneObject;
class SniperActivity;
class SniperActivityChild;
class Sprite;
class TryWeaponChild;
class TryWeaponPoolChild;
class UIText;
class UiImage;
class WeaponBaseData;

/// The sniper ladder's pop-up: the six rungs with their rewards, the window's time left, the rifle the next battle
/// is played with (owned, or tried for a video) and the paid start of the current rung.
class SniperActivityPop : public GamePage {
public:
    static constexpr int kTopTier = 6;  ///< The highest tier whose rifles are offered first.

    Ref<UIText> titleTxt, desTxt, timeTxt;
    std::vector<Ref<SniperActivityChild>> stageList;                  ///< In ladder order.
    std::vector<std::shared_ptr<Sprite>> pointSpr, lineSpr, cardSpr;  ///< 0 ahead of the current rung, 1 else.
    Ref<UIText> tryWeaponTitleTxt, curGunTitleTxt;
    Ref<Button> startBtn;
    Ref<UIText> startBtnTxt;
    Ref<UiImage> starPriceTypeImg;
    Ref<Label> startPriceTxt;
    Ref<TryWeaponChild> firstTry, sceondTry;
    Ref<UiImage> curWeaponImg;  ///< Its parent shows or hides the chosen rifle.
    Ref<UIText> fightPowerTxt, noGunTxt;
    std::vector<Ref<TryWeaponPoolChild>> tryWeaponList;
    Ref<SceneObject> tryWeaponListObj, tryListBtn, finishObj;

    WeaponBaseData* curWeaponData = nullptr;  ///< The rifle chosen; a row of the weapon table.
    std::vector<WeaponBaseData*> tryWeaponDataList;
    bool isClick = true;  ///< False from the paid start until the battle loads.

    void Init() override;
    void Show() override;
    void Refresh() override;
    void Hide() override;
    void Close() override;
    void OnBack() override;

    void RefreshTimeTxt(int _sec);
    void RefreshGun();
    void StartGame();
    void BuyWeapon(WeaponBaseData& rifle);
    void TryWeapon(WeaponBaseData& rifle);
    void OpenTryWeaponList();
    void CloseTryWeaponList();

private:
    void OnPaid(bool paid);
    void EnterStage();
    void AddRifle(WeaponBaseData& rifle);
    SniperActivity* model_ = nullptr;
};

}  // namespace mortwake
