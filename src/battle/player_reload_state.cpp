/*
 * Blocks a further reload while one runs, and announces its start and end by message.
 */
#include "battle/player_reload_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerReloadState::OnEnter(Player& player) {
    SendMessage(GameMessageType::StartReload);
    player.canReload = false;
    // Aiming is kept as it was on entry, while the second flag, set when shooting, is off.
    player.SetStateActions(player.IsAiming(), false);
    player.SetAction2Reload();
}

void PlayerReloadState::OnExit(Player& player) {
    SendMessage(GameMessageType::EndReload);
    // Pairs with OnEnter; without it canReload would stay false.
    player.canReload = true;
    player.OnExitReload();
}
}  // namespace mortwake
