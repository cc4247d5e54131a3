/*
 * Turns the boss challenge's state into buttons, reward cells and times, and clicks into starts.
 * Show reloads the model, hands it three callbacks and draws once; after that the model's tick
 * updates the texts, and a new day redraws everything. The free start goes straight to BeginStart,
 * the paid one gets there only through OnPaid, and a watched advert just puts the model back to
 * FreeStart. Close withdraws the callbacks, whereas Hide leaves them in place.
 */
#include "menu/modes/boss_challenge_pop.h"

#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "battle_ui/guide_manager.h"
#include "data/data_manager.h"
#include "data/items/consume_data.h"
#include "data/items/consume_data_system.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/modes/boss_challenge.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(BossChallengePop, ModeStartPop,
         FIELDS(timeTxt, skipTimeTxt, extraTime, startBtn, finishBtn, skipBtn, costStartBtn, randDebris, rewards),
         METHODS(StartClick, ADClick, CostClick));

namespace {

using State = BossChallenge::BossChallengeState;

void PlaySound(UIEffect effect) {
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(effect);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (Button* widget = button.TryGet()) widget->Owner().SetActive(shown);
}

void SetShown(const Ref<UIText>& label, bool shown) {
    if (UIText* text = label.TryGet()) text->Owner().SetActive(shown);
}

void ShowRemaining(const Ref<UIText>& label, int seconds) {
    if (UIText* text = label.TryGet()) text->SetText("Reamin_Time", " : " + TimeManager::SecondToTime(seconds, false));
}

}  // namespace

void BossChallengePop::Init() {
    GamePage::Init();
    // The hub owns the model. The pointer stays null without a hub, so the methods that use it
    // check it first.
    if (DataManager* hub = DataManager::Instance()) model_ = &hub->bossChallenge();
}

void BossChallengePop::Show() {
    GamePage::Show();
    // Nothing opens under the tutorial's veil; the pop-up leaves the queue too, so the next one's close and the
    // page manager's reopening do not meet it.
    if (GuideManager* guide = GuideManager::Self(); guide && guide->IsMaskShown()) GamePage::Close();
    if (!model_) return;
    // Reloading comes first because everything below is drawn from the model's fields. Refresh
    // comes last because it sets the buttons for all five states, while RefershSkipTimeTxt handles
    // two.
    model_->SetChallengeData();
    model_->SetCallBack({this, &BossChallengePop::RefreshTimeTxt}, {this, &BossChallengePop::Refresh},
                        {this, &BossChallengePop::RefershSkipTimeTxt});
    RefreshTimeTxt(model_->refreshTimeTick());
    RefershSkipTimeTxt(model_->skipRefreshTimeTick());
    Refresh();
}

void BossChallengePop::Hide() {
    GamePage::Hide();
}

void BossChallengePop::Close() {
    GamePage::Close();
    // Without the skip callback OnTick stops watching the wait, so a wait that runs out meanwhile
    // becomes a free start only on a tick after the pop-up is shown again.
    if (model_) model_->SetCallBack({}, {}, {});
}

void BossChallengePop::RefreshTimeTxt(int sec) {
    ShowRemaining(timeTxt, sec);
}

// The model calls this on each tick of the wait, and on the tick that ends it the state is already
// FreeStart, so that call swaps the skip button for the start button without a full Refresh.
void BossChallengePop::RefershSkipTimeTxt(int skipSec) {
    if (!model_) return;
    switch (model_->currentState()) {
        case State::Wait:
            SetShown(skipBtn, true);
            SetShown(finishBtn, false);
            SetShown(startBtn, false);
            SetShown(costStartBtn, false);
            ShowRemaining(skipTimeTxt, skipSec);
            break;
        case State::FreeStart:
            SetShown(startBtn, true);
            SetShown(finishBtn, false);
            SetShown(skipBtn, false);
            SetShown(costStartBtn, false);
            break;
        default: break;
    }
}

void BossChallengePop::Refresh() {
    GamePage::Refresh();
    if (!model_) return;
    const std::vector<int>& ids = model_->rewardIDs();
    const std::vector<int>& counts = model_->rewardCounts();
    // Ids and counts pair up by position, and the shorter list sets the limit. With two rewards
    // and three cells, the third cell is hidden.
    const size_t listed = std::min(ids.size(), counts.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        CommonItem* cell = rewards[i].TryGet();
        if (!cell) continue;
        cell->Owner().SetActive(i < listed);
        if (i >= listed) continue;
        // ResetReward puts the gold box first, so this cell is the one that shows its real item
        // and count.
        if (i == 0) {
            cell->Init(ids[i], counts[i], 0, true);
            continue;
        }
        // The debris is a surprise: a stand-in picture and no count.
        if (UiImage* icon = cell->icon.TryGet()) {
            icon->sprite = randDebris;
            icon->SetDirty();
        }
        if (Label* count = cell->count.TryGet()) {
            count->text = "X?";
            count->SetDirty();
        }
    }
    RefreshBtnState();
}

void BossChallengePop::RefreshBtnState() {
    if (!model_) return;
    const State state = model_->currentState();
    SetShown(startBtn, state == State::FreeStart);
    SetShown(skipBtn, state == State::Wait);
    SetShown(costStartBtn, state == State::CostStart1 || state == State::CostStart2);
    SetShown(finishBtn, state == State::Finish);
    if (state == State::FreeStart || state == State::Wait) SetShown(timeTxt, false);
    if (state == State::Finish) SetShown(timeTxt, true);
    Label* left = extraTime.TryGet();
    if (left && (state == State::CostStart1 || state == State::CostStart2)) {
        // Attempts left out of two: both in CostStart1, the last one in CostStart2.
        left->text = state == State::CostStart1 ? "2/2" : "1/2";
        left->SetDirty();
    }
}

void BossChallengePop::StartClick() {
    BeginStart();
}

// Null without a model, and also when the stage table has no boss challenge row.
StageData* BossChallengePop::StageToEnter() {
    return model_ ? model_->CurChallengeData() : nullptr;
}

void BossChallengePop::ADClick() {
    if (Starting()) return;
    PlaySound(UIEffect::Click);
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->ShowADS(kSkipAdvert, {this, &BossChallengePop::OnAdvert});
    } else {
        // Without an SDK manager the click ends like an unwatched advert: a tip, and the wait goes
        // on.
        OnAdvert(false);
    }
}

void BossChallengePop::OnAdvert(bool watched) {
    if (!watched) {
        if (UIManager* pages = UIManager::Instance()) pages->ShowTip("WATCH_FAILED");
        return;
    }
    // ChangeState also saves the new state. The attempt gained is an ordinary free one, so
    // NextState answers another loss with another wait.
    if (model_) model_->ChangeState(State::FreeStart);
    Refresh();
}

void BossChallengePop::CostClick() {
    if (Starting()) return;
    PlaySound(UIEffect::Click);
    // The start hangs on the answer to the payment: OnPaid begins it, and a refusal leads to the
    // notice about missing diamonds instead.
    ConsumeDataSystem::ReduceData(ConsumeType::Diamond, kCostDiamonds, 0, {this, &BossChallengePop::OnPaid});
}

void BossChallengePop::OnPaid(bool paid) {
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (!paid) {
        pages->ShowLackOfMoney(ConsumeType::Diamond, kCostDiamonds);
        return;
    }
    pages->RefreshTopBar();
    // From here a paid start runs exactly as a free one, into the same stage. The challenge's
    // state is not moved by paying.
    StartClick();
}

}  // namespace mortwake
