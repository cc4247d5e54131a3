/*
 * Plays the pick-up animation over the full body, which stays on until the state is left.
 */
#include "battle/player_pick_up.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerPickUp::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    if (ActionController* driver = player.actionController.TryGet()) driver->OnPickUp();
    FullBody(player, 1);
}

// Must run however the state ends, or the full-body setting would stay at 1.
void PlayerPickUp::OnExit(Player& player) {
    FullBody(player, 0);
}
}  // namespace mortwake
