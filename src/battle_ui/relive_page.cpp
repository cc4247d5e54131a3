/*
 * Runs the revive offer: a countdown in unscaled time, an advert or a coin payment, and one common
 * way out. Show restarts the clock and OnFrame counts it down; a timeout, giving up, and a
 * successful advert or payment all end in CloseWith, which closes the page before it runs the
 * callback. While an answer is pending, waiting_ makes the button and Back handlers return early.
 */
#include "battle_ui/relive_page.h"

#include <cmath>
#include <string>

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/fighting_page.h"
#include "data/items/consume_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(RelivePage, GamePage,
         FIELDS(timeBar, adsBtn, adsBtnTxt, exChangeBtn, exChangeBtnTxt, reliveCoinNumTxt, titleTxt, reliveTip,
                timeTxt),
         METHODS(ADSBtnClick, ExchangeClick, Quick, Relive, Dead));

namespace {
void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}
void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void RelivePage::SetCallBack(Action<> success, Action<> failed) {
    reliveBack_ = std::move(success);
    failedBack_ = std::move(failed);
}

void RelivePage::Init() {
    GamePage::Init();
    SetKey(adsBtnTxt, "Watch_AD");
    SetKey(exChangeBtnTxt, "Relive");
    SetKey(titleTxt, "RELIVE_PAGE_TITLE");
    SetKey(reliveTip, "RelivePop_tip");
}

void RelivePage::Show() {
    GamePage::Show();
    waiting_ = false;
    isTimeCD_ = true;
    timer_ = reliveTime;
    if (Slider* bar = timeBar.TryGet()) {
        SetShown(&bar->Owner(), true);
        bar->SetValue(1);
    }
    if (Label* seconds = timeTxt.TryGet()) {
        SetShown(&seconds->Owner(), true);
        seconds->text = std::to_string(static_cast<int>(reliveTime));
    }
    Refresh();
}

void RelivePage::Refresh() {
    GamePage::Refresh();
    // Each refresh shows the advert button and hides the coin button, whatever the coin stock is.
    if (Button* advert = adsBtn.TryGet()) SetShown(&advert->Owner(), true);
    if (Button* coins = exChangeBtn.TryGet()) SetShown(&coins->Owner(), false);
    if (Label* stock = reliveCoinNumTxt.TryGet()) {
        stock->text =
            std::to_string(reliveNum) + "/" + std::to_string(ConsumeDataSystem::GetCount(ConsumeType::ReliveCoin));
    }
}

void RelivePage::OnFrame() {
    if (!isTimeCD_) return;
    if (timer_ > 0) {
        timer_ -= Time::UnscaledDelta();
        // The bar shows the share of time left: 7.5 of 15 seconds gives 0.5.
        if (Slider* bar = timeBar.TryGet()) bar->SetValue(timer_ / reliveTime);
        // Whole seconds are cut, not rounded: 14.9 shows as 14, and the last second shows as 0.
        if (Label* seconds = timeTxt.TryGet()) seconds->text = std::to_string(static_cast<int>(std::trunc(timer_)));
        return;
    }
    // Reached on the frame after the timer falls to zero or below. It counts as giving up.
    isTimeCD_ = false;
    CloseWith(failedBack_);
}

void RelivePage::ADSBtnClick() {
    // While an answer is pending the battle's fate is open: a second click or Back would settle it twice.
    if (waiting_) return;
    // Only Show starts the clock again, so after a failed advert the page stays open with no time
    // limit.
    Stop();
    waiting_ = true;
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->ShowADS(kReliveAdvert, {this, &RelivePage::OnAdvert});
    } else {
        // Without an SDK the advert counts as not watched, which clears waiting_ and shows the
        // message.
        OnAdvert(false);
    }
}

void RelivePage::OnAdvert(bool watched) {
    waiting_ = false;
    if (!watched) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowMessagePop("Watch_Failed");
        return;
    }
    if (UIManager* pages = UIManager::Instance()) {
        // Lowered before the callback runs, so the callback already sees the reduced count.
        if (FightingPage* fight = pages->GetPage<FightingPage>()) --fight->reliveNum;
    }
    CloseWith(reliveBack_);
}

void RelivePage::ExchangeClick() {
    if (waiting_) return;
    // Set before the request, so an answer that arrives during the call can still clear it.
    waiting_ = true;
    ConsumeDataSystem::ReduceData(ConsumeType::ReliveCoin, reliveNum, 0, {this, &RelivePage::OnPaid});
}

void RelivePage::OnPaid(bool paid) {
    waiting_ = false;
    if (paid) {
        CloseWith(reliveBack_);
        return;
    }
    Stop();
    // The store's offer of revive coins; the count is redrawn once some were bought.
    Action<bool> bought{this, [this](bool gained) {
                            if (gained) Refresh();
                        }};
    if (UIManager* pages = UIManager::Instance()) pages->ShowLackOfMoney(ConsumeType::ReliveCoin, 1, bought, {});
}

void RelivePage::Quick() {
    // A timer under one second is left alone, so a tap cannot push it below zero: 1.4 becomes 0.4,
    // and 0.4 stays.
    if (waiting_ || timer_ < 1) return;
    timer_ -= 1;
}

void RelivePage::Stop() {
    isTimeCD_ = false;
    if (Slider* bar = timeBar.TryGet()) SetShown(&bar->Owner(), false);
    if (Label* seconds = timeTxt.TryGet()) SetShown(&seconds->Owner(), false);
}

void RelivePage::Relive() {
    if (waiting_) return;
    CloseWith(reliveBack_);
}

void RelivePage::Dead() {
    if (waiting_) return;
    CloseWith(failedBack_);
}

void RelivePage::OnBack() {
    Dead();
}

void RelivePage::Close() {
    GamePage::Close();
}

void RelivePage::CloseWith(Action<>& callback) {
    // Stopping the clock first keeps OnFrame from settling the offer again after the page has
    // closed.
    isTimeCD_ = false;
    Close();
    if (callback) callback();
}

}  // namespace mortwake
