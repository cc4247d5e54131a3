/*
 * Turns shooting on at entry and decides on each step whether to keep firing or fall back to
 * aiming; OnExit turns it off again.
 */
#include "battle/player_shoot_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerShootState::OnEnter(Player& player) {
    player.SetActionParams(1, 1, 1, 1);
    player.SetStateActions(true, true);
    player.DoShootState(true);
}

void PlayerShootState::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    PlayerState::NextState(player, deltaTime, inputInfo);
    player.ZoomIn(deltaTime);
    WeaponBase* gun = player.CurWeapon();
    // Both counts must be 0 to stop here; with curCapacity 0 and magazine 30 the checks below
    // decide.
    if (!gun || (gun->curCapacity == 0 && gun->magazine == 0)) {
        player.SetState(Player::AIM_STATE());
    } else if (player.OnShoot()) {
        return;
    } else if (player.CurControlMode() == PlayerControlMode::MANUAL) {
        // Manual control stops as soon as fire is released, without the delay below.
        player.SetState(Player::AIM_STATE());
    } else {
        // The probe lost its target: the gun's quit-shooting delay keeps the burst going a little.
        player.DoShootState(false);
        if (!(player.WeaponCanShoot() && player.StillShoot())) player.SetState(Player::AIM_STATE());
    }
}

void PlayerShootState::OnExit(Player& player) {
    // Repeated here because most ways out leave shooting still switched on.
    player.DoShootState(false);
    player.ClearShootState();
}
}  // namespace mortwake
