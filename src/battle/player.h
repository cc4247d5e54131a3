#pragma once

#include "battle/aim_state.h"
#include "battle/state_key.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class InputController;
class WeaponBase;

/// The player's character in a battle: its states, its guns and the flags the camera and the guns read.
// TODO: the record, set-up, frame loop, actions, damage and states of the player; here is only what the camera
// and the guns read and write.
class Player : public Component {
public:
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

    bool IsAiming() const { return isAiming; }
    Quat ClimbRotation() const { return climbRotation; }
    WeaponBase* CurWeapon() const { return curWeapon.TryGet(); }
    /// Starts a reload.
    void DoReload();
};

}  // namespace mortwake
