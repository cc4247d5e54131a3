/*
 * Moves the legs from standing to running or walking as the input asks.
 */
#include "battle/player_down_idle.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerDownIdle::NextState(Player& player, float, InputInfo& inputInfo) {
    // Tested first, so running wins over walking; OpenRun forces it without input.
    if (inputInfo.IsRunning() || player.OpenRun) {
        player.SetDownState(Player::DOWN_RUN());
    } else if (inputInfo.IsMoving()) {
        player.SetDownState(Player::DOWN_WALK());
    }
}
}  // namespace mortwake
