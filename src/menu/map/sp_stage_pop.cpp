/*
 * Runs the chooser of special stages: cards report taps through a callback, and `Choice` moves the
 * highlight and points the map page's stage panel at the card's stage. `Init` has to run before
 * cards can report, since it hands them the callback. `Close` gives the panel back, because the
 * map's own stage buttons use the same one.
 */
#include "menu/map/sp_stage_pop.h"

#include "app/ui_manager.h"
#include "app/ui_text.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "menu/map/map_page.h"
#include "menu/map/sp_stage_pop_card.h"
#include "menu/map/stage_child.h"
#include "menu/map/stage_info.h"

namespace mortwake {

DESCRIBE(SpStagePop, Component, FIELDS(cardlist, normalTxt, difficultTxt, rewardTxt), METHODS(Show, Close));

namespace {

MapPage* Map() {
    UIManager* pages = UIManager::Instance();
    return pages ? pages->GetPage<MapPage>() : nullptr;
}

}  // namespace

void SpStagePop::Init() {
    constexpr StagePlayType kinds[] = {StagePlayType::Random, StagePlayType::LimitedGun};
    // Cards take their kind by position: the first is random, the second has a set weapon, and a
    // third would get neither kind nor callback.
    for (size_t i = 0; i < cardlist.size() && i < std::size(kinds); ++i)
        if (SpStagePopCard* card = cardlist.at(i).TryGet()) card->Init(kinds[i], {this, &SpStagePop::Choice});
    if (UIText* label = rewardTxt.TryGet()) label->SetText("Target_Award");
    if (UIText* label = normalTxt.TryGet()) label->SetText("NORMAL");
    if (UIText* label = difficultTxt.TryGet()) label->SetText("DIFFICLUT");
}

void SpStagePop::Show() {
    Owner().SetActive(true);
    Refresh();
    if (!cardlist.empty())
        if (SpStagePopCard* first = cardlist.front().TryGet()) Choice(*first);
}

void SpStagePop::Refresh() {
    for (const auto& entry : cardlist)
        if (SpStagePopCard* card = entry.TryGet()) card->Refresh();
}

void SpStagePop::Choice(SpStagePopCard& card) {
    // Comes before the new highlight, so tapping the chosen card again leaves it highlighted.
    if (SpStagePopCard* previous = curStageChild.TryGet()) previous->SetChoice(false);
    curStageChild = Ref<SpStagePopCard>(&card);
    card.SetChoice(true);
    MapPage* map = Map();
    if (!map) return;
    StageInfo* info = map->stageInfo.TryGet();
    if (!info) return;
    // A card without a stage has nothing to start: the panel stays away rather than show the last stage.
    info->Owner().SetActive(card.curStageData != nullptr);
    if (card.curStageData) info->Init(card.curStageData);
}

void SpStagePop::Close() {
    Owner().SetActive(false);
    MapPage* map = Map();
    if (!map) return;
    // A card without a stage may have hidden the panel, so it is shown again before the map's
    // stage is chosen.
    if (StageInfo* info = map->stageInfo.TryGet()) info->Owner().SetActive(true);
    if (StageChild* current = map->curStageChild.TryGet()) map->ChoiceStage(*current);
}

}  // namespace mortwake
