#pragma once

#include "app/game_page.h"
#include "engine/core/action.h"
#include "engine/core/ref.h"

namespace mortwake {

class Button;
class Label;
class Slider;
class UIText;

/// Offers one way back into a lost battle: a real-time countdown beside a rewarded advert. It leaves the battle to
/// the fighting page, running exactly one of the two callbacks it was given when it closes.
class RelivePage : public GamePage {
public:
    static constexpr float reliveTime = 15;  ///< Seconds of real time.
    static constexpr int reliveNum = 1;      ///< Revive coins one revive costs.
    static constexpr int kReliveAdvert = -3;

    Ref<Slider> timeBar;
    Ref<Button> adsBtn;
    Ref<UIText> adsBtnTxt;
    Ref<Button> exChangeBtn;
    Ref<UIText> exChangeBtnTxt;
    Ref<Label> reliveCoinNumTxt;
    Ref<UIText> titleTxt;
    Ref<UIText> reliveTip;
    Ref<Label> timeTxt;

    /// Run on a revive and when the player gives up; kept until the next call.
    void SetCallBack(Action<> success, Action<> failed);
    void Init() override;
    void Show() override;
    void Close() override;
    void Refresh() override;
    void OnBack() override;

    void ADSBtnClick();
    void ExchangeClick();
    /// Takes a second off the countdown.
    void Quick();
    void Stop();
    void Relive();
    void Dead();

    bool IsTimeCD() const { return isTimeCD_; }
    float TimeLeft() const { return timer_; }
    /// An advert or a payment has been asked for and has not answered yet.
    bool IsWaiting() const { return waiting_; }

protected:
    void OnFrame() override;

private:
    void OnAdvert(bool watched);
    void OnPaid(bool paid);
    void CloseWith(Action<>& callback);

    bool isTimeCD_ = false;
    float timer_ = 0;
    bool waiting_ = false;
    Action<> reliveBack_;
    Action<> failedBack_;
};

}  // namespace mortwake
