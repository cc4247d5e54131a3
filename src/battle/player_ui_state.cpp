/*
 * Puts the player in a full-body pose for the interface: OnEnterUIShow comes before the pose is
 * set, and leaving drops the weight before OnExitUIShow.
 */
#include "battle/player_ui_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerUIState::OnEnter(Player& player) {
    player.OnEnterUIShow();
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
}

void PlayerUIState::OnExit(Player& player) {
    FullBody(player, 0);
    player.OnExitUIShow();
}
}  // namespace mortwake
