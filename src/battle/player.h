#pragma once

#include <string>

#include "battle/aim_state.h"
#include "battle/control_mode.h"
#include "battle/i_enemy_hit_able.h"
#include "battle/state_key.h"
#include "data/battle_kinds.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class InputController;
class PlayerBagHold;
class PlayerCannon;
class WeaponBase;
struct SnipeModePath;

/// The character model a player uses.
enum class PlayerType { Player1 = 0, Player2 = 1, Player3 = 2 };

/// The player's character in a battle: its states, its guns and the flags the camera and the guns read.
// TODO: the record, set-up, frame loop, actions, input, damage, states and path moves of the player; here is
// what the battle root, the camera and the guns hand it and ask of it.
class Player : public Component, public IEnemyHitAble {
public:
    PlayerType playerType = PlayerType::Player1;
    StateKey upperState = StateKey::IDLE;
    StateKey lowerState = StateKey::DOWN_IDLE;
    AimState aimState = AimState::Missed;
    bool formRoll = false;             ///< A roll has just ended; the camera glides back from it.
    bool canReload = true;             ///< The reticle shows while set.
    bool hasShootedEnemy = false;      ///< A shot hit an enemy; the camera starts a hit marker.
    bool hasShootedEnemyDead = false;  ///< That hit killed.
    bool isAiming = false;
    Quat climbRotation{1, 0, 0, 0};
    Ref<SceneObject> curContainer;  ///< The moving container the player stands in, if any.
    Ref<InputController> inputController;
    Ref<WeaponBase> curWeapon;
    int reloadRequests = 0;  ///< Automatic reloads asked for by the gun.
    /// The gun names Init received; an empty name is an empty slot.
    std::string firstGun;
    std::string secondGun;
    WeaponType forcedType = WeaponType::None;
    /// The path being followed, or nullptr.
    SnipeModePath* movePath = nullptr;

    /// 18001, 18002 and 18003 give Player1, Player2 and Player3; any other id Player1.
    static PlayerType GetPlayerType(int roleID);

    bool IsAiming() const { return isAiming; }
    Quat ClimbRotation() const { return climbRotation; }
    WeaponBase* CurWeapon() const { return curWeapon.TryGet(); }
    /// Starts a reload.
    void DoReload();
    void Init(const std::string& first, const std::string& second, WeaponType forced);
    /// Starts following `path` from its start.
    void StartPathMove(SnipeModePath& path);
    /// Hands the mode to the touch input.
    void SetControlMode(ControlMode mode) { controlMode_ = mode; }
    ControlMode GetControlMode() const { return controlMode_; }
    /// A blow from an enemy.
    void OnHit(int damage, PlayerHurtType type, const Vec3& position, HurtEffect effect) override;
    /// Shows or hides every renderer of the character.
    void SetVisiable(bool visible);
    bool Visible() const { return visible_; }
    // TODO: the showroom and the outfit binder's needs, until the player's own versions land.
    Ref<PlayerBagHold> playerBagHold;  ///< Holds the guns not in hand; set by the outfit binder.
    /// The role id of the model: 18001, 18002 or 18003 by playerType.
    int RoleID() const;
    void SetWeaponParent();
    void SetWeaponVisible(int visible);
    void EquipGun(const std::string& gunName);
    void DoUIIdleState();
    void DoUIShowState(int actionID);
    /// The mounted cannon the player works, in CannonMode.
    PlayerCannon* Cannon() const;
    void SetCannon(PlayerCannon* cannon);

private:
    ControlMode controlMode_ = ControlMode::NONE;
    bool visible_ = true;
    Ref<PlayerCannon> cannon_;
};

}  // namespace mortwake
