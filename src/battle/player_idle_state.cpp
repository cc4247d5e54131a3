/*
 * Clears the action settings on entry, then on each step runs the base step, checks for sniper
 * mode, picks one camera zoom and looks for fire.
 */
#include "battle/player_idle_state.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerIdleState::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
}

void PlayerIdleState::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    PlayerState::NextState(player, deltaTime, inputInfo);
    GameScene* scene = GameScene::Self();
    if (scene && scene->GetGameMode() == GameMode::SnipeMode) player.SetState(Player::SNIPE_STATE());
    // The leg states are shared objects, so comparing addresses tells which one is active.
    const bool running = player.DownState() == &Player::DOWN_RUN();
    if (running) {
        player.ZoomRun(deltaTime);
    } else if (player.formRoll) {
        player.ZoomRollOut(deltaTime);
    } else {
        player.ZoomOut(deltaTime);
    }
    // Fire leads to aiming, not straight to shooting, and is ignored while the legs run.
    if (!running && player.OnShoot()) player.SetState(Player::AIM_STATE());
}
}  // namespace mortwake
