#include "battle/player.h"

#include "battle/action_controller.h"
#include "battle/input_controller.h"
#include "battle/player_cannon.h"
#include "battle/player_state.h"
#include "battle/snipe_mode_path.h"
#include "battle/weapon_base.h"
#include "engine/core/describe.h"
#include "engine/render/renderer.h"

namespace mortwake {

DESCRIBE_ENUM(PlayerType, Player1, Player2, Player3);
DESCRIBE(Player, Component, FIELDS(playerType, inputController, curWeapon, canReload));

// TODO: the bodies below land with the player's record, actions, damage and states.

PlayerType Player::GetPlayerType(int roleID) {
    switch (roleID) {
        case 18002: return PlayerType::Player2;
        case 18003: return PlayerType::Player3;
        default: return PlayerType::Player1;
    }
}

void Player::DoReload() {
    if (WeaponBase* gun = curWeapon.TryGet()) gun->ReloadBullet();
}

void Player::Init(const std::string&, const std::string&, WeaponType) {}
void Player::StartPathMove(SnipeModePath& path) {
    movePath = &path;
    path.Reset();
}
void Player::OnActionEnd(StateKey) {}
SceneObject* Player::GetTransform() {
    return &Owner();
}
void Player::OnHit(float, PlayerHurtType, const Vec3&, HurtEffect) {}
bool Player::IsDead() const {
    return upperState == StateKey::DEAD;
}
void Player::OnGetDot(std::shared_ptr<PlayerDot>) {}
void Player::OnGetDotArea(bool) {}
SceneObject* Player::GetAimPoint() {
    return aimPoint ? aimPoint.TryGet() : &Owner();
}
const WeaponDmgAddition& Player::GetWeaponDmgAddition() const {
    return addition_;
}
void Player::OnWake() {}
void Player::OnFrame() {}
void Player::OnDestroy() {}
bool Player::IsAiming() const {
    return actionController && actionController->IsAiming();
}
Quat Player::ClimbRotation() const {
    return math::FromEuler(climbRotationEuler);
}
WeaponBase* Player::CurWeapon() const {
    return curWeapon.TryGet();
}
PlayerCannon* Player::Cannon() const {
    return cannon_.TryGet();
}
void Player::SetCannon(PlayerCannon* cannon) {
    cannon_ = cannon;
}
void Player::SetControlMode(ControlMode mode) {
    touchMode_ = mode;
}
ControlMode Player::GetControlMode() const {
    return touchMode_;
}

void Player::SetVisiable(bool visible) {
    visible_ = visible;
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(visible);
}

}  // namespace mortwake

namespace mortwake {

// TODO: the shared state objects.
namespace {
class StandInState : public PlayerState {
public:
    StateKey Key() const override { return StateKey::IDLE; }
};
StandInState standIn;
}  // namespace

PlayerState& Player::IDLE_STATE() {
    return standIn;
}
void Player::SetState(PlayerState& upper) {
    state_ = &upper;
    upperState = upper.Key();
}

}  // namespace mortwake
