/*
 * Ends aiming or firing when the legs start to run, and returns to walking or standing once
 * neither the input nor OpenRun asks for running.
 */
#include "battle/player_down_run.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerDownRun::OnEnter(Player& player) {
    if (player.InState(Player::AIM_STATE()) || player.InState(Player::SHOOT_STATE())) {
        player.SetState(Player::IDLE_STATE());
        // Reached only if aiming or firing was cut short; OnExit lifts the stop in either case.
        player.StopRaycast(true);
    }
}

void PlayerDownRun::NextState(Player& player, float, InputInfo& inputInfo) {
    if (inputInfo.IsRunning() || player.OpenRun) return;
    player.SetDownState(inputInfo.IsMoving() ? Player::DOWN_WALK() : Player::DOWN_IDLE());
}

void PlayerDownRun::OnExit(Player& player) {
    player.StopRaycast(false);
}
}  // namespace mortwake
