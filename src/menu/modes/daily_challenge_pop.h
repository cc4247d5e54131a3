#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/game_page.h"
#include "data/battle_kinds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class CommonItem;
class DailyChallenge;
class Label;
class SceneObject;
class Sprite;
class UIText;
class UiImage;

/// The daily challenge's pop-up: the three slots with their weapon conditions and rewards, the countdown to the
/// next hourly renewal, the paid refresh and each slot's start.
class DailyChallengePop : public GamePage {
public:
    static constexpr int refreshDiamondNum = 10;
    static constexpr int kSlots = 3;

    Ref<Label> timeTxt;  ///< Plain: the countdown is not a key.
    Ref<Button> refreshBtn;
    Ref<UIText> refreshBtnTxt;
    Ref<UiImage> priceTypeImg;
    Ref<Label> priceTxt;
    Ref<UIText> titleTxt;
    std::vector<Ref<CommonItem>> first, second, third;  ///< Each slot's reward cells.
    std::vector<Ref<Button>> startbtns;
    std::vector<Ref<UIText>> startBtnTxts;
    std::vector<Ref<Button>> wariningBtns;  ///< Shown instead of the start while the player lacks the gun.
    std::vector<Ref<UIText>> warningBtnTxts;
    std::vector<Ref<UIText>> limitedGunTxts;
    std::vector<Ref<UiImage>> limitedGunImgs;
    std::vector<Ref<UIText>> spRewardAddTxts;
    std::vector<std::shared_ptr<Sprite>> limitedGunSprs;  ///< By WeaponType value.
    Color allowedColor = Color::White();
    Color refusedColor{0.9f, 0.25f, 0.2f, 1};
    bool isClick = true;  ///< False from the paid start until the battle loads.

    void Init() override;
    void Show() override;
    void Refresh() override;
    void Hide() override;
    void Close() override;
    void OnBack() override;

    void RefreshTime(int _seconds);
    void RefreshGun(std::array<WeaponType, kSlots> _gunTypes);
    void RefreshClick();
    void StartGame(int index);
    void GotoWeaponPage();

private:
    const std::vector<Ref<CommonItem>>& RewardCells(int slot) const;
    void OnRefreshPaid(bool paid);
    void EnterStage();
    DailyChallenge* model_ = nullptr;
    int startingSlot_ = 0;
};

}  // namespace mortwake
