/*
 * Keeps the player in the full-body death pose: entry zeroes the action parameters, turns both
 * state actions off and sets FullBody to 1, frames only zoom out, and exit resets FullBody to 0.
 */
#include "battle/player_dead_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerDeadState::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
}

void PlayerDeadState::NextState(Player& player, float deltaTime, InputInfo&) {
    player.ZoomOut(deltaTime);
}

void PlayerDeadState::OnExit(Player& player) {
    FullBody(player, 0);
}
}  // namespace mortwake
