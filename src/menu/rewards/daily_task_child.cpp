/*
 * Draws one daily task and acts on its button according to the task's saved state. Init binds a
 * table row and Refresh redraws from it. A tap claims a finished task, starts an advert or jumps
 * to another page, and a claim ends by refreshing the whole pop-up.
 */
#include "menu/rewards/daily_task_child.h"

#include <string>

#include "app/image_manager.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/items/item_base_data_manage.h"
#include "data/task/daily_task_data.h"
#include "data/task/daily_task_data_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "menu/rewards/daily_task_pop.h"
#include "menu/rewards/reward_ui.h"
#include "menu/store/store_ui.h"
#include "sdk/manager/sdk_manager.h"

namespace mortwake {

DESCRIBE(DailyTaskChild, UIUpdateBase,
         FIELDS(rewardImg, countTxt, decTxt, processTxt, btnTxtColor, getBtn, getBtnTxt, finishTxt, timeTxt, adsBtn,
                adsBtnTxt, adsTxt, testBtn),
         METHODS(GetClick, TestClick));

using store_ui::SetKey;
using store_ui::SetShown;
using store_ui::SetText;

void DailyTaskChild::OnWake() {
    SetKey(adsBtnTxt, "Watch_AD");
    SetKey(adsTxt, "ADS");
}

void DailyTaskChild::Init(DailyTaskData* data) {
    curdata = data;
    // A null task switches the row off, so a row left without a task does not show the previous
    // one.
    Owner().SetActive(data != nullptr);
    if (!data) return;
    SetKey(finishTxt, "Got");
    store_ui::SetSprite(rewardImg, ItemBaseDataManage::GetImg(data->GetRewardID()));
    SetText(countTxt, "X" + std::to_string(data->GetRewardCount()));
    SetKey(decTxt, data->dec);
    Refresh();
}

void DailyTaskChild::Refresh() {
    SetShown(testBtn, reward_ui::DebugAllowed());
    if (!curdata) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    // Progress is written as stored, with no clamping here: 3 of 10 reads "3/10".
    SetText(processTxt, std::to_string(curdata->saveData.curNum) + "/" + std::to_string(curdata->targetNum));
    // Shared by the go-to and claim looks, which differ in caption, sprite and the index into
    // btnTxtColor.
    auto drawButton = [this](const char* caption, ButtonType sprite, size_t colour) {
        SetShown(getBtn, true);
        SetKey(getBtnTxt, caption);
        reward_ui::SetButtonSprite(getBtn, sprite);
        reward_ui::TintButton(getBtn, getBtnTxt, reward_ui::PickColor(btnTxtColor, colour));
    };
    switch (curdata->saveData.state) {
        case DailyTaskState::Unfinish:
            if (curdata->taskType == DailyTaskType::WatchADS) {
                // A watch-advert task swaps the ordinary button for the advert one until its state
                // changes.
                SetShown(adsBtn, true);
                SetShown(getBtn, false);
            } else {
                SetShown(adsBtn, false);
                drawButton("GoFinish", ButtonType::Function, 0);
                SetShown(finishTxt, false);
            }
            break;
        case DailyTaskState::CanGet:
            SetShown(adsBtn, false);
            drawButton("Recieve", ButtonType::Consume, 1);
            SetShown(finishTxt, false);
            break;
        case DailyTaskState::Got:
            SetShown(adsBtn, false);
            SetShown(getBtn, false);
            SetShown(finishTxt, true);
            break;
        case DailyTaskState::Lock:
        case DailyTaskState::UnfinishLock: SetShown(adsBtn, false); break;
    }
}

void DailyTaskChild::OnUpdate() {
    if (TimeManager* clock = TimeManager::Instance()) SetText(timeTxt, clock->GetNextDay());
}

void DailyTaskChild::GetClick() {
    if (!curdata) return;
    // Only two states react to a tap; a claimed or locked task falls through to the default and
    // does nothing.
    switch (curdata->saveData.state) {
        case DailyTaskState::CanGet: Claim(); break;
        case DailyTaskState::Unfinish:
            if (curdata->taskType == DailyTaskType::WatchADS) {
                if (SDKManager* sdk = SDKManager::Instance())
                    sdk->ShowADS(static_cast<int>(VideoADSType::DailyTask), {this, &DailyTaskChild::OnAdvert});
            } else {
                // The target is read before the pop-up closes, and the jump comes last, so the new
                // page opens after this one has gone.
                const int target = curdata->jumpPage;
                if (UIManager* pages = UIManager::Instance())
                    if (auto* pop = pages->GetPage<DailyTaskPop>()) pop->Close();
                reward_ui::JumpTo(target);
            }
            break;
        default: break;
    }
}

void DailyTaskChild::TestClick() {
    if (curdata && reward_ui::DebugAllowed()) Claim();
}

// Does not check curdata or the state itself; GetClick and TestClick make sure there is a row
// before calling it.
void DailyTaskChild::Claim() {
    // Marked and saved before anything is given, so a claim can never be paid twice.
    curdata->saveData.state = DailyTaskState::Got;
    curdata->Save();
    const int id = curdata->GetRewardID();
    const int count = curdata->GetRewardCount();
    ItemBaseDataManage::CollectData(id, count);
    if (UIManager* pages = UIManager::Instance()) pages->ShowAward(id, count, 0);
    // Runs after the state is saved, and the pop-up's Refresh follows it, so both work with the
    // claimed state.
    DailyTaskDataSystem::SetShowTask();
    if (UIManager* pages = UIManager::Instance())
        if (auto* pop = pages->GetPage<DailyTaskPop>()) pop->Refresh();
}

// Watching does not pay the reward. It only redraws the row, and if the task has become claimable
// the claim button replaces the advert one and needs its own tap.
void DailyTaskChild::OnAdvert(bool watched) {
    if (!watched) {
        store_ui::Tip("Watch_Failed");
        return;
    }
    // The advert service has already counted the play towards the watch-advert tasks.
    Refresh();
}

}  // namespace mortwake
