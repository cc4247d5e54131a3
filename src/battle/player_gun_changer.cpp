#include "battle/player_gun_changer.h"

#include "battle/game_scene.h"
#include "battle/player.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"

namespace mortwake {

DESCRIBE(PlayerGunChanger, Component, FIELDS(gunName));

void PlayerGunChanger::OnTriggerEnter(Collider& other) {
    GameScene* scene = GameScene::Self();
    Player* player = scene ? scene->player.TryGet() : nullptr;
    if (!player || other.Owner().Tag() != "Player" || &other.Owner() != &player->Owner()) return;
    // A reload, a blow or death would swallow the swap; a later walk-in tries again.
    StateKey state = player->upperState;
    if (state == StateKey::RELOAD || state == StateKey::HURT || state == StateKey::DEAD) return;
    player->DoInvincible(kInvincibleSeconds);
    player->DoTryWeapon(gunName);
    if (auto* trigger = Owner().GetComponent<Collider>()) trigger->SetEnabled(false);
    Owner().SetActive(false);
}

}  // namespace mortwake
