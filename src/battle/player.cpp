#include "battle/player.h"

#include "battle/input_controller.h"
#include "battle/player_cannon.h"
#include "battle/snipe_mode_path.h"
#include "battle/weapon_base.h"
#include "engine/core/describe.h"
#include "engine/render/renderer.h"

namespace mortwake {

DESCRIBE_ENUM(PlayerType, Player1, Player2, Player3);
DESCRIBE(Player, Component, FIELDS(playerType, inputController, curWeapon, canReload));

PlayerType Player::GetPlayerType(int roleID) {
    switch (roleID) {
        case 18002: return PlayerType::Player2;
        case 18003: return PlayerType::Player3;
        default: return PlayerType::Player1;
    }
}

void Player::DoReload() {
    // TODO: the reload action and its animation; the clip fills at once until then.
    ++reloadRequests;
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ReloadBullet();
}

void Player::Init(const std::string& first, const std::string& second, WeaponType forced) {
    firstGun = first;
    secondGun = second;
    forcedType = forced;
}

void Player::StartPathMove(SnipeModePath& path) {
    movePath = &path;
    path.Reset();
}

void Player::OnHit(int, PlayerHurtType, const Vec3&, HurtEffect) {
    // TODO: defence, invincibility, hurt reactions, death and revive come with the player's damage.
}

PlayerCannon* Player::Cannon() const {
    return cannon_.TryGet();
}

void Player::SetCannon(PlayerCannon* cannon) {
    cannon_ = cannon;
}

void Player::SetVisiable(bool visible) {
    visible_ = visible;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(visible);
}

// TODO: the showroom and the outfit binder's needs, until the player's own versions land.
int Player::RoleID() const {
    return 18001 + static_cast<int>(playerType);
}

void Player::SetWeaponParent() {}

void Player::SetWeaponVisible(int) {}

void Player::EquipGun(const std::string& gunName) {
    firstGun = gunName;
}

void Player::DoUIIdleState() {}

void Player::DoUIShowState(int) {}

}  // namespace mortwake
