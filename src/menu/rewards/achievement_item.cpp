/*
 * Shows one achievement's stage and acts on its button. Init binds a table row, Refresh turns the
 * row's state into captions, colours and a progress bar, and GetReward claims the stage or leaves
 * for the page where it is pursued. Selection goes through the pop-up, which calls SetChoice on
 * its items, so that one highlight at a time remains.
 */
#include "menu/rewards/achievement_item.h"

#include <algorithm>
#include <string>

#include "app/common_item.h"
#include "app/game_audio_manager.h"
#include "app/image_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "data/task/achievement_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/achievement_pop.h"
#include "menu/rewards/reward_ui.h"
#include "menu/store/store_ui.h"

namespace mortwake {

DESCRIBE(AchievementItem, Component,
         FIELDS(icon, descirbe, achieveName, valueBar, value, choice, rewardItemPre, getBtn, getBtnTxt, recivedTxt,
                fontColorArr, isChoice),
         METHODS(ChoiceThis, GetReward));

using store_ui::SetKey;
using store_ui::SetShown;

namespace {

// Looked up at each use, so an item holds no pointer to its pop-up; null without a UI manager, and
// callers test for it.
AchievementPop* ShownPop() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<AchievementPop>() : nullptr;
}

}  // namespace

void AchievementItem::OnWake() {
    SetKey(recivedTxt, "Recieved");
}

void AchievementItem::Init(AchievementData* data) {
    achieveData = data;
    if (data) {
        store_ui::SetSprite(icon, store_ui::NamedSprite(data->icon));
        SetKey(descirbe, data->describe);
        SetKey(achieveName, data->name);
    }
    SetChoice(false);
    Refresh();
}

void AchievementItem::SetChoice(bool chosen) {
    isChoice = chosen;
    SetShown(choice, chosen);
}

void AchievementItem::Refresh() {
    if (!achieveData) return;
    const AchievementData& data = *achieveData;
    if (CommonItem* cell = rewardItemPre.TryGet()) cell->Init(data.GetCurRewardID(), data.GetCurRewardCount(), 0, true);
    // Hidden first, so the claimed case alone has to show it again.
    SetShown(recivedTxt, false);
    switch (data.saveData.state) {
        case AchieveState::Recieved:
            SetShown(recivedTxt, true);
            SetShown(getBtn, false);
            if (UIText* caption = getBtnTxt.TryGet()) caption->SetColor(reward_ui::PickColor(fontColorArr, 0));
            break;
        case AchieveState::CanGet:
            SetShown(getBtn, true);
            SetKey(getBtnTxt, "Recieve");
            reward_ui::SetButtonSprite(getBtn, ButtonType::Consume);
            reward_ui::TintButton(getBtn, getBtnTxt, reward_ui::PickColor(fontColorArr, 1));
            break;
        case AchieveState::Unfinish:
            SetShown(getBtn, true);
            SetKey(getBtnTxt, "GoFinish");
            reward_ui::SetButtonSprite(getBtn, ButtonType::Function);
            reward_ui::TintButton(getBtn, getBtnTxt, reward_ui::PickColor(fontColorArr, 0));
            break;
    }
    // The last stage's target stands for a ladder that is done.
    int target = 0;
    if (!data.targetNum.empty()) {
        // For targets 10, 50 and 100, stage 1 gives 50; stage 3, past the end, is held to the last
        // and gives 100. A negative stage counts as 0.
        const size_t stage = static_cast<size_t>(std::max(0, data.saveData.list));
        target = data.targetNum.at(std::min(stage, data.targetNum.size() - 1));
    }
    store_ui::SetText(value, std::to_string(data.saveData.curnum) + " / " + std::to_string(target));
    // A target of 0 would mean dividing by zero, so such a row shows a full bar.
    if (Slider* bar = valueBar.TryGet())
        bar->SetValueWithoutNotify(target > 0 ? static_cast<float>(data.saveData.curnum) / static_cast<float>(target)
                                              : 1.0f);
}

void AchievementItem::ChoiceThis() {
    // An item already chosen plays no second click sound and keeps its highlight.
    if (isChoice) return;
    store_ui::Play(UIEffect::Click);
    if (AchievementPop* pop = ShownPop()) pop->Choice(*this);
}

void AchievementItem::GetReward() {
    ChoiceThis();
    if (!achieveData) return;
    AchievementData& data = *achieveData;
    switch (data.saveData.state) {
        case AchieveState::CanGet: {
            // Both are read before data.GetReward(), so the player gets and sees the reward of the
            // stage being claimed, even if that call moves the row on.
            const int id = data.GetCurRewardID();
            const int count = data.GetCurRewardCount();
            ItemBaseDataManage::CollectData(id, count);
            if (UIManager* pages = UIManager::Instance()) pages->ShowAward(id, count, 0);
            data.GetReward();
            store_ui::RefreshTopBar();
            // The pop-up sorts again and refreshes its items, this one among them, which redraws
            // the button.
            if (AchievementPop* pop = ShownPop()) pop->Refresh();
            break;
        }
        case AchieveState::Unfinish: {
            const int target = data.jumpPage;
            if (AchievementPop* pop = ShownPop()) pop->Close();
            reward_ui::JumpTo(target);
            break;
        }
        case AchieveState::Recieved: break;
    }
}

}  // namespace mortwake
