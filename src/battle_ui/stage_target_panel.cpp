/*
 * Shows the running stage's targets as rows of text, progress and star. The panel binds row i to
 * target i and hides the rows left over; each row then asks its target for progress and paints
 * itself as met or not met. Rows redraw when the panel refreshes, except time limits, which redraw
 * on every update.
 */
#include "battle_ui/stage_target_panel.h"

#include "app/ui_text.h"
#include "data/stages/stage_target_data.h"
#include "data/stages/stage_target_system.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace mortwake {

DESCRIBE(FightingTargetChild, UIUpdateBase, FIELDS(starImg, starSprArr, des, valueTxt, finishColor, unfinishColor));
DESCRIBE(StageTargetPanel, Component, FIELDS(list));

namespace {

constexpr int kNotMet = 0;
constexpr int kMet = 1;

}  // namespace

void FightingTargetChild::Init(StageTargetData* data) {
    targetData = data;
    if (UIText* label = des.TryGet()) label->SetText(data ? data->describe : "");
    Refresh();
}

void FightingTargetChild::Refresh() {
    // A hidden row is skipped, so Init of the panel activates a row before binding it.
    if (!targetData || !Owner().ActiveInHierarchy()) return;
    if (Label* value = valueTxt.TryGet()) value->text = "(" + targetData->GetValueTxt() + ")";
    if (targetData->Check())
        SetSuccess();
    else
        SetNormal();
}

void FightingTargetChild::SetSuccess() {
    Paint(kMet, finishColor);
}

void FightingTargetChild::SetNormal() {
    Paint(kNotMet, unfinishColor);
}

void FightingTargetChild::Paint(int star, const Color& colour) {
    if (UiImage* image = starImg.TryGet()) {
        // A missing sprite leaves the star's old picture in place, but the colour still changes.
        if (star < static_cast<int>(starSprArr.size()) && starSprArr.at(star)) image->sprite = starSprArr.at(star);
        image->color = colour;
    }
    if (UIText* label = des.TryGet()) label->SetColor(colour);
    if (Label* value = valueTxt.TryGet()) value->color = colour;
}

void FightingTargetChild::OnUpdate() {
    if (targetData && targetData->targetType == StageTargetType::LimtedTime) Refresh();
}

void StageTargetPanel::Init() {
    const std::vector<StageTargetData*>& targets = StageTargetSystem::GetCurMissionTargets();
    for (size_t i = 0; i < list.size(); ++i) {
        FightingTargetChild* row = list[i].TryGet();
        if (!row) continue;
        // A stage with fewer targets than rows leaves the rest empty.
        bool bound = i < targets.size() && targets[i];
        row->Owner().SetActive(bound);
        // Unused rows are bound to null, which clears the description and the target of an earlier
        // stage.
        row->Init(bound ? targets[i] : nullptr);
    }
    Refresh();
}

void StageTargetPanel::Refresh() {
    for (const Ref<FightingTargetChild>& row : list) {
        if (FightingTargetChild* shown = row.TryGet()) shown->Refresh();
    }
}

}  // namespace mortwake
