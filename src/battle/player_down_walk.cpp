/*
 * Moves the legs from walking to standing or running.
 */
#include "battle/player_down_walk.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerDownWalk::NextState(Player& player, float, InputInfo& inputInfo) {
    if (!inputInfo.IsMoving()) player.SetDownState(Player::DOWN_IDLE());
    // Checked last so that running wins: with OpenRun set and no movement, the run request follows
    // the idle one.
    if (inputInfo.IsRunning() || player.OpenRun) player.SetDownState(Player::DOWN_RUN());
}
}  // namespace mortwake
