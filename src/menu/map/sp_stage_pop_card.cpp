/*
 * Carries one special-stage kind, colours itself by choice and passes taps on to the callback it
 * was given.
 */
#include "menu/map/sp_stage_pop_card.h"

#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(SpStagePopCard, Component, FIELDS(cardImg, choiceColor), METHODS(Click));

void SpStagePopCard::OnWake() {
    SetChoice(false);
}

void SpStagePopCard::Init(StagePlayType _playType, Action<SpStagePopCard&> choiceBack) {
    curPlayType = _playType;
    choiceCallback = std::move(choiceBack);
    // Comes last, so an overriding `Refresh` sees the new kind and callback.
    Refresh();
}

void SpStagePopCard::SetChoice(bool choice) {
    if (UiImage* image = cardImg.TryGet()) {
        image->color = choiceColor.at(choice ? 0 : 1);
        image->SetDirty();
    }
}

void SpStagePopCard::Click() {
    // Before `Init` the callback is empty and a tap does nothing.
    if (choiceCallback) choiceCallback(*this);
}

}  // namespace mortwake
