/*
 * Starts the hurt reaction over the full body on entry and undoes both on exit.
 */
#include "battle/player_hurt.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerHurt::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
    // Without an ActionController only the animation call is skipped; the full-body setting is
    // still made and later restored.
    if (ActionController* driver = player.actionController.TryGet()) driver->OnHurt();
}

void PlayerHurt::OnExit(Player& player) {
    if (ActionController* driver = player.actionController.TryGet()) driver->ResetHurt();
    FullBody(player, 0);
}
}  // namespace mortwake
