#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "menu/modes/mode_start_pop.h"

namespace mortwake {

class BossChallenge;
class Button;
class CommonItem;
class Label;
class Sprite;
class UIText;

/// The boss challenge's pop-up: the day's rewards (the gold box shown, the debris kept hidden), the time left in
/// the day, and by the challenge's state the free start, the wait with its video skip, the paid start or the
/// finished mark.
class BossChallengePop : public ModeStartPop {
public:
    static constexpr int kCostDiamonds = 200;
    static constexpr int kSkipAdvert = -21;  ///< The advert position of the wait's skip.

    Ref<UIText> timeTxt, skipTimeTxt;
    Ref<Label> extraTime;  ///< The paid attempts left.
    Ref<Button> startBtn, finishBtn, skipBtn, costStartBtn;
    std::shared_ptr<Sprite> randDebris;  ///< Stands for a debris whose kind is not told.
    std::vector<Ref<CommonItem>> rewards;

    void Init() override;
    void Show() override;
    void Refresh() override;
    void Hide() override;
    void Close() override;

    void RefreshTimeTxt(int sec);
    void RefershSkipTimeTxt(int skipSec);
    void RefreshBtnState();

    void StartClick();
    void ADClick();
    void CostClick();

private:
    void OnAdvert(bool watched);
    void OnPaid(bool paid);
    StageData* StageToEnter() override;

    BossChallenge* model_ = nullptr;
};

}  // namespace mortwake
