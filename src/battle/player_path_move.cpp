/*
 * Clears the action and full-body settings on entry, then moves the player along the input's
 * direction on each step.
 */
#include "battle/player_path_move.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerPathMove::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 0);
}

void PlayerPathMove::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    PlayerState::NextState(player, deltaTime, inputInfo);
    // Read after the base step, so a direction changed by that step is the one used.
    player.DoPathMove(inputInfo.moveDirection, deltaTime);
}
}  // namespace mortwake
