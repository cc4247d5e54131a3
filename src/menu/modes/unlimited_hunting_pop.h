#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "menu/modes/mode_start_pop.h"

namespace mortwake {

class CommonItem;
class Label;
class Sprite;
class UIText;
class UiImage;
class UnlimitedHunting;

/// Unlimited hunting's pop-up: the run's rewards, the day's price (energy, then diamonds, then none) with the time
/// left in the day, and the start, which pays and goes into the mode's stage behind a fade to black.
class UnlimitedHuntingPop : public ModeStartPop {
public:
    static constexpr int ENERGY_POINT = 3;
    static constexpr int DIAMOND_POINT = 100;
    static constexpr int kSpendLogCode = 11112;  ///< What the spending log says the diamonds bought.

    Ref<UIText> titleTxt, desTxt, startBtnTxt, unStartBtnTxt, rewardTxt, timeTxt;
    Ref<UiImage> consumTypeImg;
    std::vector<std::shared_ptr<Sprite>> consumeTypeSpArr;  ///< 0 energy, 1 diamonds.
    Ref<Label> consumeNumTxt;
    std::vector<Ref<CommonItem>> rewards;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close() override;
    void Refresh() override;
    void OnUpdate() override;

    void StartClick();
    /// Goes into the run once it is paid.
    void StartGame();

private:
    void OnDiamondsConfirmed();
    void OnDiamondsPaid(bool paid);
    StageData* StageToEnter() override;
    void ShowPrice(int sprite, int price);

    UnlimitedHunting* model_ = nullptr;
};

}  // namespace mortwake
