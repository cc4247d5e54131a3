/*
 * Plays a timed banner: Init stores the callback, shows the object and rewinds the clock, and
 * OnUpdate works out the alpha from the time passed. When the time is up the object is switched
 * off, and OnClose runs the callback.
 */
#include "battle_ui/swtich_task_effect_child.h"

#include <string>

#include "app/ui_text.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/fade_group.h"
#include "stage/fighting_data_manager.h"

namespace mortwake {

DESCRIBE(SwtichTaskEffectChild, UIUpdateBase, FIELDS(showTxt, showTime, stayTime, closeTime, canvas));

namespace {

bool EndlessStage() {
    const StageData* stage = FightingDataManager::PlayingStage();
    return stage && (stage->stagePlayType == StagePlayType::InfinitiSniper ||
                     stage->stagePlayType == StagePlayType::UNLIMITED_HUNTING);
}

}  // namespace

void SwtichTaskEffectChild::OnWake() {
    UIUpdateBase::OnWake();
    SetTxt(kTaskComplete);
}

void SwtichTaskEffectChild::Init(Action<> callback) {
    callback_ = std::move(callback);
    Owner().SetActive(true);
    if (FadeGroup* group = canvas.TryGet()) group->alpha = 0;
    // Rewinding the clock is what makes OnUpdate run again; after a finished banner it returns at
    // once.
    tempTime_ = 0;
}

void SwtichTaskEffectChild::SetTxt(std::string_view key) {
    for (const Ref<UIText>& label : showTxt) {
        if (UIText* text = label.TryGet()) text->SetText(key);
    }
}

void SwtichTaskEffectChild::OnShow() {
    FightingDataManager* battle = FightingDataManager::Instance();
    if (EndlessStage() && battle)
        SetTxt(kWaveCompletePrefix + std::to_string(battle->EnemyWaves() + 1));
    else
        SetTxt(kTaskComplete);
}

void SwtichTaskEffectChild::OnUpdate() {
    float total = showTime + stayTime + closeTime;
    if (tempTime_ >= total) return;
    tempTime_ += Time::Delta();
    float alpha = 1;
    // With the default times, alpha is 0.4 at 0.1 s, 1 from 0.25 s to 1.15 s, and 0.5 at 1.325 s.
    // A showTime of 0 skips this branch and its division.
    if (tempTime_ < showTime)
        alpha = tempTime_ / showTime;
    else if (tempTime_ >= showTime + stayTime)
        alpha = closeTime > 0 ? 1 - (tempTime_ - showTime - stayTime) / closeTime : 0;
    if (FadeGroup* group = canvas.TryGet()) group->alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (tempTime_ >= total) Owner().SetActive(false);
}

void SwtichTaskEffectChild::OnClose() {
    // Held until the next Init, so every end of the banner lets the page bring its task view back.
    if (callback_) callback_();
}

}  // namespace mortwake
