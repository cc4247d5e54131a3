#include "battle/player.h"

#include "battle/input_controller.h"
#include "battle/weapon_base.h"
#include "engine/core/describe.h"

namespace mortwake {

DESCRIBE(Player, Component, FIELDS(inputController, curWeapon, canReload));

void Player::DoReload() {
    // TODO: the reload action and its animation; the clip fills at once until then.
    ++reloadRequests;
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ReloadBullet();
}

}  // namespace mortwake
