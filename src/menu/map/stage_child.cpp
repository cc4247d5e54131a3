/*
 * Shows one story stage as a button that follows its 3D anchor, with its looks drawn from the
 * stage's saved state. `Init` binds the row and the anchor, and `Refresh` repaints from the row
 * through `SetState` and `SetTarget`, so changed save data needs a refresh to show. The tap leaves
 * the highlight to the map page, which gets the button through `ChoiceStage`.
 */
#include "menu/map/stage_child.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "menu/map/map_anchor.h"
#include "menu/map/map_page.h"

namespace mortwake {

DESCRIBE(StageChild, Component,
         FIELDS(standImg, standSprite, flagImg, clearSprite, targetImg, nameTxt, choice, choiceBtn, targetStarImg,
                stagePosTran),
         METHODS(ChoiceThis));

namespace {

/// The buttons stand this far in front of the page, in canvas units.
constexpr float kButtonDepth = -50;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.TryGet()) target->SetActive(shown);
}

}  // namespace

void StageChild::Init(StageData* data, SceneObject* stagePos) {
    stageData = data;
    stagePosTran = Ref<SceneObject>(stagePos);
    if (!data || !stagePos) {
        Owner().SetActive(false);
        return;
    }
    // Clears a highlight that a reused button may still carry from its last stage.
    SetChoice(false);
    if (UIText* label = nameTxt.TryGet()) label->SetText(data->name);
    Refresh();
}

void StageChild::SetChoice(bool isthis) {
    SetShown(choice, isthis);
}

void StageChild::Refresh() {
    if (!stagePosTran || !stageData) return;
    SetState(stageData->saveData.clearState, stageData->stagePlayType);
    SetTarget();
}

void StageChild::SetState(StageState state, StagePlayType) {
    // Two sprites are needed before either is used, because the index can be 0 or 1.
    if (UiImage* stand = standImg.TryGet(); stand && standSprite.size() >= 2)
        stand->sprite = standSprite.at(state == StageState::Lock ? 0 : 1);
    switch (state) {
        case StageState::Unclear:
            if (UiImage* flag = flagImg.TryGet()) flag->Owner().SetActive(false);
            SetShown(targetImg, true);
            break;
        case StageState::Clear:
            if (UiImage* flag = flagImg.TryGet()) {
                flag->Owner().SetActive(true);
                if (clearSprite) flag->sprite = clearSprite;
            }
            SetShown(targetImg, false);
            break;
        case StageState::Lock:
            SetShown(targetImg, false);
            Owner().SetActive(false);  // locked stages are not on the map
            break;
    }
}

void StageChild::SetTarget() {
    if (!stageData) return;
    const auto& met = stageData->saveData.targetIDIsPass;
    for (size_t i = 0; i < targetStarImg.size(); ++i) {
        UiImage* star = targetStarImg.at(i).TryGet();
        // Stars past the end of the saved list are hidden: with saved values 1 and 0 and three
        // stars, only the first is shown.
        if (star) star->Owner().SetActive(i < met.size() && met.at(i) == 1);
    }
}

void StageChild::ChoiceThis() {
    UIManager* pages = UIManager::Instance();
    // `isClickBtn` holds back the sound too, while `stageIsClick` only holds back the choice, so a
    // tap refused there still clicks.
    if (!pages || !pages->isClickBtn) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Click);
    MapPage* map = pages->GetPage<MapPage>();
    if (map && map->stageIsClick) map->ChoiceStage(*this);
}

void StageChild::OnAfterFrame() {
    // `FollowAnchor` dereferences the anchor unchecked, so the test has to stay here.
    if (stagePosTran && stageData) FollowAnchor();
}

void StageChild::FollowAnchor() {
    FollowMapAnchor(Owner(), *stagePosTran, kButtonDepth);
}

}  // namespace mortwake
