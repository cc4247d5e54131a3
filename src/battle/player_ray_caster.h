#pragma once

#include <vector>

#include "battle/aim_state.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace mortwake {

class BaseCameraScript;
class Collider;
class IPlayerHitAble;
class Player;

/// The aim probe on the player: a few times a second it tells the player whether an enemy is under the reticle
/// and in range, hands a near enemy to the camera to turn to, advances the ammo station looked at, and keeps the
/// climb button's switch.
class PlayerRayCaster : public Component {
public:
    static constexpr float kCheckColliderDistance = 1000;  ///< Metres.
    static constexpr float kAimProbeLengthFactor = 2;      ///< The aim ray reaches twice the gun's range.
    static constexpr float kAssistLengthFactor = 1.1f;     ///< The assist and the ammo station's reach, in ranges.
    static constexpr float kAssistTurnSpeed = 10;
    static constexpr int kCheckHits = 32;

    float raycastInterval = 0.2f;  ///< Seconds between probes.
    Ref<Player> player;
    Ref<BaseCameraScript> camera;  ///< The battle's camera rig, fetched at the first probe.
    AimState aimState = AimState::Missed;
    RaycastHit raycastHit;
    float duration = 0;  ///< Seconds until the next probe.
    bool isStop = false;
    bool canClimb = false;
    bool canCheckClimbAble = false;
    Ref<IPlayerHitAble> raycastTarget;

    /// One frame of the player: probes when the interval has run out.
    void DoRaycast(float dt);
    void DoStop(bool stop) { isStop = stop; }
    AimState GetAimState() const { return aimState; }
    bool CanCheckClimbAble() const { return canCheckClimbAble; }
    /// Also tells the interface to show or hide its climb button.
    void SetCanCheckClimbAble(bool can);
    /// Unmarks the old target and marks the new one; nullptr only unmarks.
    void SetRayCastTarget(IPlayerHitAble* target);
    /// Whether the camera looks straight at one of `colliders`, through anything in front of them.
    bool DoCheckColliderAble(const std::vector<Collider*>& colliders);

private:
    void OnWake() override;
    void DoPlayerRaycast(float sinceLastProbe);
    BaseCameraScript* Camera();
    void AssistAim(Player& hero, const Vec3& origin, const Vec3& forward, float range);
    void CheckArmorBox(Player& hero, const Vec3& origin, const Vec3& forward, float range, float sinceLastProbe);

    float sinceProbe_ = 0;  ///< Seconds of game time since the last probe.
};

}  // namespace mortwake
