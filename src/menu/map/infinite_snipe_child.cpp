/*
 * Gates the sniper ladder's entrance in two steps, by stage in Show and by chapter in Refresh, and
 * labels it with the current sniper's name.
 */
#include "menu/map/infinite_snipe_child.h"

#include "app/ui_text.h"
#include "data/data_manager.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "menu/map/ui_map_scene.h"
#include "menu/modes/sniper_activity.h"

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
    // Show tests only the stage, so an entrance let through at stage 7 is still taken off here
    // while the passed chapter is 1.
    if (Owner().ActiveSelf() && PassedChapter() <= 1) Owner().SetActive(false);
    if (!Owner().ActiveSelf()) return;
    DataManager* hub = DataManager::Instance();
    if (UIText* name = stageNameTxt.TryGet(); name && hub) name->SetText(hub->sniperActivity().CurSniperName());
}

void InfiniteSnipeChild::ChoiceThis() {
    PlayClick();
    ShowPop("SniperActivityPop");
}

}  // namespace mortwake
