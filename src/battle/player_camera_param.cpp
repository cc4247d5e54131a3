/*
 * Reacts to the player's own object entering the area: with `repeat` off it first switches its
 * collider off, then passes the camera set-up and gun range on.
 */
#include "battle/player_camera_param.h"

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake {

DESCRIBE(PlayerCameraParam, Component, FIELDS(repeat, useDefault, param, weaponRange));

void PlayerCameraParam::OnTriggerEnter(Collider& other) {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!player || &other.Owner() != &player->Owner()) return;
    if (!repeat) {
        if (auto* trigger = Owner().GetComponent<Collider>()) trigger->SetEnabled(false);
    }
    // The scene is non-null here, since the player was found through it.
    if (BaseCameraScript* camera = scene->mainCamera.TryGet()) camera->SetPlayerCameraParam(useDefault, param);
    if (weaponRange != 1) player->SetWeaponRange(weaponRange);
}

}  // namespace mortwake
