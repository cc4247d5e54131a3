/*
 * Gives the full body to the prop action and forces the gun change on entry, then hands over to
 * the player's own clean-up on exit.
 */
#include "battle/player_prop_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerPropState::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
    if (ActionController* driver = player.actionController.TryGet()) driver->OnForceChangeGun();
}

void PlayerPropState::OnExit(Player& player) {
    FullBody(player, 0);
    // Called after the full-body setting is back at 0.
    player.DoExitPropState();
}
}  // namespace mortwake
