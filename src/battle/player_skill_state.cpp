/*
 * Runs the skill animation over the full body and forces the gun change, then lets the player
 * clean up on exit.
 */
#include "battle/player_skill_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerSkillState::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
    if (ActionController* driver = player.actionController.TryGet()) {
        driver->OnSkill();
        driver->OnForceChangeGun();
    }
}

void PlayerSkillState::OnExit(Player& player) {
    FullBody(player, 0);
    // Runs even without an ActionController, so the player's clean-up does not depend on the
    // animation.
    player.DoExitSkillState();
}
}  // namespace mortwake
