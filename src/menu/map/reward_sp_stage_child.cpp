/*
 * Keeps the map's entrance to the reward stage in step with that stage's saved clear state.
 * Showing or refreshing it fetches the row again, then either tints the entrance gray and puts the
 * time in the name label, or tints it white and writes the stage's name. While enabled,
 * `CountDown` is registered with the clock, and a tap on a cleared stage ends in a tip instead of
 * a choice.
 */
#include "menu/map/reward_sp_stage_child.h"

#include "app/local_move_tool.h"
#include "app/time_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(RewardSpStageChild, SpStageChild, FIELDS(imgMove, image));

bool RewardSpStageChild::PassedToday() {
    StageData* stage = StageDataSystem::GetRewardData();
    return stage && stage->saveData.clearState == StageState::Clear;
}

void RewardSpStageChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchReward);
}

void RewardSpStageChild::Show() {
    SpStageChild::Show();
    // Comes last because the base writes the name from the row held so far, which `Refresh` then
    // replaces with the countdown if the stage is clear.
    Refresh();
}

void RewardSpStageChild::Refresh() {
    SpStageChild::Refresh();
    curStageData = StageDataSystem::GetRewardData();
    const bool passed = curStageData && curStageData->saveData.clearState == StageState::Clear;
    Tint(image, passed);
    if (passed) {
        CountDown();
        return;
    }
    if (curStageData)
        if (UIText* label = stageNameTxt.TryGet()) label->SetText(curStageData->name);
}

void RewardSpStageChild::SetChoice(bool choice) {
    SpStageChild::SetChoice(choice);
    if (LocalMoveTool* move = imgMove.TryGet()) move->StartMove();
}

void RewardSpStageChild::ChoiceThis() {
    if (PassedToday()) {
        PlayClick();
        if (UIManager* pages = UIManager::Instance()) pages->ShowTip("TimeIsNotOver");
        return;
    }
    SpStageChild::ChoiceThis();
}

void RewardSpStageChild::OnEnable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RegisterAction({this, &RewardSpStageChild::CountDown});
}

void RewardSpStageChild::OnDisable() {
    if (TimeManager* clock = TimeManager::Instance()) clock->RemoveAction({this, &RewardSpStageChild::CountDown});
}

void RewardSpStageChild::CountDown() {
    // The clock may call this while the stage is not yet won, when the label must keep its name.
    if (!PassedToday()) return;
    UIText* label = stageNameTxt.TryGet();
    TimeManager* clock = TimeManager::Instance();
    if (label && clock) label->SetText(clock->GetNextDay());
}

}  // namespace mortwake
