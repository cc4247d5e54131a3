/*
 * Starts the roll animation over the full body and drops the camera zoom at once.
 */
#include "battle/player_roll.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerRoll::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    if (ActionController* driver = player.actionController.TryGet()) driver->OnRoll();
    // Passes 1 where PlayerIdleState passes the frame time, so the zoom gets a whole second's
    // step.
    player.ZoomOut(1);
    FullBody(player, 1);
}

void PlayerRoll::OnExit(Player& player) {
    FullBody(player, 0);
}
}  // namespace mortwake
