/*
 * Holds the player in a full-body pose with the action parameters zeroed, runs the base's input
 * and then DoSnipe each frame, and on exit takes the full-body weight back to 0 unless the game is
 * still in SnipeMode.
 */
#include "battle/player_snipe.h"

#include "battle/action_controller.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"

namespace mortwake {

void PlayerSnipe::OnEnter(Player& player) {
    player.SetActionParams(0, 0, 0, 0);
    player.SetStateActions(false, false);
    FullBody(player, 1);
}

void PlayerSnipe::NextState(Player& player, float deltaTime, InputInfo& inputInfo) {
    PlayerState::NextState(player, deltaTime, inputInfo);
    player.DoSnipe(deltaTime);
}

void PlayerSnipe::OnExit(Player& player) {
    // A reload inside sniper mode keeps the whole-body pose.
    GameScene* scene = GameScene::Self();
    if (!scene || scene->GetGameMode() != GameMode::SnipeMode) FullBody(player, 0);
}
}  // namespace mortwake
