/*
 * Carries a start through the fade: BeginStart sets starting_, locks Back and gives EnterStage to
 * the black panel as its callback, and EnterStage undoes both locks, closes the menu pages and
 * loads the stage named by StageToEnter.
 */
#include "menu/modes/mode_start_pop.h"

#include "app/game_audio_manager.h"
#include "app/ui_manager.h"
#include "data/stages/stage_data.h"
#include "engine/core/describe.h"
#include "menu/map/map_page.h"
#include "stage/fighting_data_manager.h"
#include "stage/loading_page.h"

namespace mortwake {

DESCRIBE(ModeStartPop, GamePage, METHODS(CloseClick));

// Back shares the close button's path, so both obey starting_ and play the same sound.
void ModeStartPop::OnBack() {
    CloseClick();
}

void ModeStartPop::CloseClick() {
    if (starting_) return;
    if (GameAudioManager* audio = GameAudioManager::Instance()) audio->PlaySound(UIEffect::Cancel);
    Close();
}

void ModeStartPop::BeginStart() {
    UIManager* pages = UIManager::Instance();
    if (!pages || starting_) return;
    starting_ = true;
    pages->isCanBack = false;
    pages->ShowBlackPanel(true, "", {this, &ModeStartPop::EnterStage}, 0);
}

void ModeStartPop::EnterStage() {
    // Cleared before anything that can return early, so the pop-up never stays locked.
    starting_ = false;
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    pages->isCanBack = true;
    Close();
    if (MapPage* map = pages->GetPage<MapPage>()) map->Close();
    StageData* stage = StageToEnter();
    if (!stage) return;
    if (FightingDataManager* battle = FightingDataManager::Instance()) battle->StageInit(*stage);
    if (LoadingPage* loading = pages->ShowLoadingPage({})) loading->UIToGame(stage->scenesStr, stage->id);
}

}  // namespace mortwake
