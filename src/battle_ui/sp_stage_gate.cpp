/*
 * A click asks the page manager for the pause pop-up; without a page manager it does nothing.
 */
#include "battle_ui/sp_stage_gate.h"

#include "app/ui_manager.h"
#include "battle_ui/pause_pop.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(SpStageGate, Component, METHODS(OnClick));

void SpStageGate::OnClick() {
    if (UIManager* pages = UIManager::Instance()) pages->ShowPage<PausePop>();
}

}  // namespace mortwake
