/*
 * Starts the change action after handing on the driver's present target head and body weights, or
 * 0 for both without a driver; leaving the state cancels the driver's upper action.
 */
#include "battle/player_change_gun.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerChangeGun::OnEnter(Player& player) {
    ActionController* driver = player.actionController.TryGet();
    player.SetActionParams(1, 0, driver ? driver->targetHeadWeight : 0, driver ? driver->targetBodyWeight : 0);
    player.SetAction2ChangeGun();
}

void PlayerChangeGun::OnExit(Player& player) {
    if (ActionController* driver = player.actionController.TryGet()) driver->CancelUpperAction();
}

}  // namespace mortwake
