/*
 * Keeps the gun raised between shots: entering refills the countdown, and each frame without the
 * fire condition spends it.
 */
#include "battle/player_aim_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerAimState::OnEnter(Player& player) {
    lastDuration = player.aimLastDuration;
    player.SetActionParams(1, 1, 1, 1);
    player.SetStateActions(true, false);
}

void PlayerAimState::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    PlayerState::NextState(player, deltaTime, inputInfo);
    player.ZoomIn(deltaTime);
    const bool shoot = player.OnShoot();
    if (!shoot) lastDuration -= deltaTime;
    // With the fire condition met but the clip empty, neither branch runs, so the player keeps
    // aiming and the countdown stands still.
    if (shoot && player.WeaponCanShoot()) {
        player.SetState(Player::SHOOT_STATE());
    } else if (!shoot && lastDuration <= 0) {
        player.SetState(Player::IDLE_STATE());
    }
}
}  // namespace mortwake
