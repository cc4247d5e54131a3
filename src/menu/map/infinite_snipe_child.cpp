#include "menu/map/infinite_snipe_child.h"

#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "menu/map/ui_map_scene.h"

namespace mortwake {

DESCRIBE(InfiniteSnipeChild, SpStageChild);

namespace {

/// The ladder opens once this stage is the one to play.
constexpr int kOpensAt = 7;

}  // namespace

void InfiniteSnipeChild::ReInitTran() {
    FindAnchor(&UIMapScene::SearchInfiteSniper);
}

void InfiniteSnipeChild::Show() {
    if (PassedStage() < kOpensAt) {
        Hide();
        return;
    }
    SpStageChild::Show();
}

void InfiniteSnipeChild::Refresh() {
    SpStageChild::Refresh();
    if (Owner().ActiveSelf() && PassedChapter() <= 1) Owner().SetActive(false);
    // TODO: the label names the ladder's current stage (SniperActivity.CurSniperName), once the sniper ladder's
    // model is in; until then it keeps the template's name of the mode.
}

void InfiniteSnipeChild::ChoiceThis() {
    PlayClick();
    ShowPop("SniperActivityPop");
}

}  // namespace mortwake
