/*
 * Looks the player up on each event instead of keeping a reference; without a scene or player the
 * press is dropped.
 */
#include "battle/player_shoot_control.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(PlayerShootControl, Component);

void PlayerShootControl::Hold(bool pressed) {
    GameScene* scene = GameScene::Self();
    if (Player* player = scene ? scene->player.TryGet() : nullptr) player->SetShootBtnPressed(pressed);
}

}  // namespace mortwake
