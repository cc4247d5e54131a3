#include "battle/player.h"

#include "battle/snipe_mode_path.h"
#include "engine/core/describe.h"
#include "engine/render/renderer.h"

namespace mortwake {

DESCRIBE_ENUM(PlayerType, Player1, Player2, Player3);
DESCRIBE(Player, Component, FIELDS(playerType));

PlayerType Player::GetPlayerType(int roleID) {
    switch (roleID) {
        case 18002: return PlayerType::Player2;
        case 18003: return PlayerType::Player3;
        default: return PlayerType::Player1;
    }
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

void Player::SetVisiable(bool visible) {
    visible_ = visible;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(visible);
}

}  // namespace mortwake
