/*
 * Shows the run's rewards and price and takes the payment for a start. Show registers Refresh with
 * the model, so a rebuilt stage or a newly armed run redraws the page, and Close takes it off
 * again. StartClick picks the payment by the day's step: energy is spent at once, while diamonds
 * pass through a confirmation and a spending callback. Both ways meet in StartGame, and
 * StageToEnter arms the run and returns its stage.
 */
#include "menu/modes/unlimited_hunting_pop.h"

#include <string>

#include "app/common_item.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/items/energy_system.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/modes/unlimited_hunting.h"

namespace mortwake {

DESCRIBE(UnlimitedHuntingPop, ModeStartPop,
         FIELDS(titleTxt, desTxt, startBtnTxt, unStartBtnTxt, rewardTxt, timeTxt, consumTypeImg, consumeTypeSpArr,
                consumeNumTxt, rewards),
         METHODS(StartClick));

namespace {

using Step = UnlimitedHunting::HuntingChallgeType;

/// The button a label sits on.
void ShowButtonOf(const Ref<UIText>& label, bool shown) {
    // The label must be a direct child of its button, since the parent object is what gets
    // switched; a label without a parent is passed over.
    UIText* text = label.TryGet();
    SceneObject* button = text ? text->Owner().Parent() : nullptr;
    if (button) button->SetActive(shown);
}

void SetKey(const Ref<UIText>& label, std::string_view key) {
    if (UIText* text = label.TryGet()) text->SetText(key);
}

}  // namespace

void UnlimitedHuntingPop::Init() {
    GamePage::Init();
    SetKey(titleTxt, "UNLIMITED_HUNTING");
    SetKey(desTxt, "UNLIMITED_HUNTING_DES");
    SetKey(startBtnTxt, "Start_Game");
    SetKey(rewardTxt, "Reward_List");
    SetKey(unStartBtnTxt, "Activity_End");
    if (DataManager* hub = DataManager::Instance()) model_ = &hub->unlimitedHunting();
}

void UnlimitedHuntingPop::Show() {
    GamePage::Show();
    if (!model_) return;
    // Registered first, so the rebuild that follows already reaches this page. A repeated Show
    // adds no second entry, as the model refuses an equal callback.
    model_->ResiterRefresh({this, &UnlimitedHuntingPop::Refresh});
    model_->SetChallengeData();
    Refresh();
}

void UnlimitedHuntingPop::Hide() {
    // The refresh callback stays registered while the page is hidden; Close removes it.
    GamePage::Hide();
}

void UnlimitedHuntingPop::Close() {
    GamePage::Close();
    if (model_) model_->RemoveRefresh({this, &UnlimitedHuntingPop::Refresh});
}

void UnlimitedHuntingPop::Refresh() {
    GamePage::Refresh();
    // Both buttons go off first, so just the one for the present step comes back, and neither does
    // without a model.
    ShowButtonOf(startBtnTxt, false);
    ShowButtonOf(unStartBtnTxt, false);
    if (!model_) return;
    switch (model_->ChallageConsumeType()) {
        case Step::Energy: ShowPrice(0, ENERGY_POINT); break;
        case Step::Diamond: ShowPrice(1, DIAMOND_POINT); break;
        case Step::End: ShowButtonOf(unStartBtnTxt, true); break;
    }
    const StageData* stage = model_->CurChallengeData();
    // The shorter list sets the count, so an ID without an amount is not shown. With 3 rewards and
    // 5 cells, cells 0 to 2 are filled and 3 and 4 hidden.
    const size_t shown = stage ? std::min(stage->showRewardID.size(), stage->showRewardCount.size()) : 0;
    for (size_t i = 0; i < rewards.size(); ++i) {
        CommonItem* cell = rewards[i].TryGet();
        if (!cell) continue;
        cell->Owner().SetActive(i < shown);
        if (i < shown) cell->Init(stage->showRewardID[i], stage->showRewardCount[i], 0, true);
    }
}

void UnlimitedHuntingPop::ShowPrice(int sprite, int price) {
    // A missing sprite keeps the old icon, while the price and the button still appear.
    if (UiImage* icon = consumTypeImg.TryGet(); icon && sprite < static_cast<int>(consumeTypeSpArr.size())) {
        icon->sprite = consumeTypeSpArr.at(sprite);
        icon->SetDirty();
    }
    if (Label* number = consumeNumTxt.TryGet()) {
        number->text = std::to_string(price);
        number->SetDirty();
    }
    ShowButtonOf(startBtnTxt, true);
}

void UnlimitedHuntingPop::OnUpdate() {
    UIText* time = timeTxt.TryGet();
    TimeManager* clock = TimeManager::Instance();
    if (!time || !clock) return;
    time->SetText("Reamin_Time", " : " + clock->GetNextDay(), "");
}

void UnlimitedHuntingPop::StartClick() {
    UIManager* pages = UIManager::Instance();
    // A tap during a start already under way is dropped before it can pay again.
    if (!model_ || !pages || Starting()) return;
    switch (model_->ChallageConsumeType()) {
        case Step::Energy:
            if (EnergySystem::UseEnergyPoint(ENERGY_POINT)) {
                StartGame();
            } else if (UIManager::HasPage("EnergyPop")) {
                pages->ShowPage("EnergyPop", false);
            }
            break;
        case Step::Diamond:
            if (ConsumeDataSystem::GetCount(ConsumeType::Diamond) < DIAMOND_POINT) {
                pages->ShowLackOfMoney(ConsumeType::Diamond, DIAMOND_POINT);
                return;
            }
            pages->ShowMessagePop("UNLIMITED_HUNTING_SURE", {this, &UnlimitedHuntingPop::OnDiamondsConfirmed});
            break;
        case Step::End: pages->ShowTip("TimeIsNotOver"); break;
    }
}

void UnlimitedHuntingPop::OnDiamondsConfirmed() {
    // The answer comes later than the tap, so a start may have begun in the meantime.
    if (Starting()) return;
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, DIAMOND_POINT, kSpendLogCode,
                                  {this, &UnlimitedHuntingPop::OnDiamondsPaid});
}

void UnlimitedHuntingPop::OnDiamondsPaid(bool paid) {
    if (paid) StartGame();
}

void UnlimitedHuntingPop::StartGame() {
    UIManager* pages = UIManager::Instance();
    if (!pages || Starting()) return;
    // Paid: the top bar shows the new balance while the screen fades.
    pages->RefreshTopBar();
    BeginStart();
}

StageData* UnlimitedHuntingPop::StageToEnter() {
    if (!model_) return nullptr;
    // This call has effects: it moves the price step on and draws the reward, so it belongs after
    // the payment and once per run. After the energy run the next one costs 100 diamonds, and
    // after that the mode stays closed until ResetChallageNum.
    model_->DoChallage();
    return model_->CurChallengeData();
}

}  // namespace mortwake
