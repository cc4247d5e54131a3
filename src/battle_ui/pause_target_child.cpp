/*
 * Turns one stage target into a line of the pause pop-up, choosing its star and colours by whether
 * the target already counts as met.
 */
#include "battle_ui/pause_target_child.h"

#include "app/ui_text.h"
#include "data/stages/stage_target_data.h"
#include "engine/core/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(PauseTargetChild, Component, FIELDS(starImg, starSprArr, des, value, finishColor, unfinishColor));

namespace {
/// Counting targets can be met during the battle; the others are judged only at its end.
bool CountsDuringBattle(StageTargetType type) {
    return type == StageTargetType::HeadShotNum || type == StageTargetType::DoubleKill ||
           type == StageTargetType::KillNum;
}
}  // namespace

bool PauseTargetChild::Init(const StageTargetData& data) {
    // A passing check is not enough: a KillNum target that passes shows as met, while a passing
    // target of a type outside the three above still shows as unmet.
    const bool met = data.Check() && CountsDuringBattle(data.targetType);
    if (UIText* text = des.TryGet()) text->SetText(data.describe);
    if (Label* progress = value.TryGet()) progress->text = "(" + data.GetValueTxt() + ")";
    const size_t index = met ? 1 : 0;
    // An index past the sprite list leaves the star's present picture; with one sprite, a met
    // target (index 1) does that.
    if (UiImage* star = starImg.TryGet(); star && index < starSprArr.size()) star->sprite = starSprArr.at(index);
    const Color& colour = met ? finishColor : unfinishColor;
    if (UIText* text = des.TryGet()) text->SetColor(colour);
    if (Label* progress = value.TryGet()) progress->style.color = colour;
    return met;
}

}  // namespace mortwake
