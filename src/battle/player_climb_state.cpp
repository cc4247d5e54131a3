/*
 * Runs a climb as a player state: entry prepares the climb data before the driver starts, the
 * frame step advances it, and exit ends it.
 */
#include "battle/player_climb_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerClimbState::OnEnter(Player& player) {
    // Cleared on entry because the end of an earlier climb left it true.
    canBreak = false;
    player.PreprocessClimbData();
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    if (ActionController* driver = player.actionController.TryGet()) {
        driver->OnClimb();
        driver->SetFullbodyLayerWeight(1);
    }
}

void PlayerClimbState::NextState(Player& player, float deltaTime, InputInfo&) {
    player.ZoomZero(deltaTime);
    player.CaculateClimb(deltaTime);
}

void PlayerClimbState::OnExit(Player& player) {
    FullBody(player, 0);
    player.ExitClimb();
}
}  // namespace mortwake
