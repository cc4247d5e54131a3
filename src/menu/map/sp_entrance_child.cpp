#include "menu/map/sp_entrance_child.h"

#include "engine/core/describe.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(SpEntranceChild, SpStageChild);

namespace {

/// The daily challenge opens once this stage is the one to play.
constexpr int kOpensAt = 6;

}  // namespace

void SpEntranceChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchSpEntrance);
}

void SpEntranceChild::Show() {
    if (PassedStage() < kOpensAt) {
        Hide();
        return;
    }
    SpStageChild::Show();
}

void SpEntranceChild::ChoiceThis() {
    ShowPop("DailyChallengePop");
}

}  // namespace mortwake
