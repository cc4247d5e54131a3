#pragma once

#include <functional>
#include <vector>

#include "battle/camera_shaker.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace mortwake {

class Animator;
class AudioClip;
class IPlayerHitAble;
class ParticleSystem;
enum class PlayerType;

/// A mounted rapid-fire cannon at a station of the route: the operator's copy of the character works it, the camera
/// rig steers it within the station's limits, each shot is a thin sphere cast that takes a share of the target's
/// health, and firing heats it until it overheats and must cool down.
class PlayerCannon : public Component {
public:
    static constexpr uint32_t kShotMask = (1u << 9) | (1u << 14) | (1u << 28) | (1u << 29);
    static constexpr float kMissDistance = 1000;           ///< Metres of the tracer of a shot that meets nothing.
    static constexpr float kMinTracerLength = 5;           ///< Metres; shorter tracers are not drawn.
    static constexpr float kTakeOverSeconds = 1.5f;        ///< From DoActive until the operator steers.
    static constexpr float kMaxDefence = 0.8f;             ///< A target's defence counts at most this much.
    static constexpr float kShareOfHealth = 0.3f;          ///< Of the target's maximum health per shot, before defence.
    static constexpr float kShareOfHeavyBoss = 0.004332f;  ///< The same for the two heaviest bosses.

    // Template parts.
    Ref<SceneObject> horizontalAxis;
    Ref<SceneObject> verticalAxis;
    Ref<SceneObject> verticalAxisCopy;
    Ref<Animator> animator;      ///< Its bool "IsShooting" runs the firing loop, whose event fires each shot.
    Ref<Animator> handAnimator;  ///< The operator's arms; "OnHold" when taken over.
    std::vector<Ref<SceneObject>> playerMesh;  ///< One operator per character model, by PlayerType.
    Ref<ParticleSystem> shootParticle;         ///< The muzzle flash; its object is the muzzle.
    Ref<SceneObject> cameraAnchor;             ///< The camera's place and aiming line.
    /// Takes over from cameraAnchor when the cannon rides a helicopter's door: close over the breech, so that
    /// pitching the guns down at a target below turns the view about the gun rather than lifting it over the rotor.
    Ref<SceneObject> doorCameraAnchor;
    Asset<AudioClip> shootAudio;

    // Template values.
    float shootDistance = 100;  ///< Metres.
    float bulletRadius = 0.1f;  ///< Metres.
    float hitForce = 5;
    float hurtFreezeTime = 1;  ///< Seconds.
    float hurtSpeedLerpParam = 0.2f;
    float shotEnergy = 5;
    float reduceEnergy = 10;    ///< Heat lost per second while not overheated.
    float overheatEnergy = 20;  ///< Heat lost per second while overheated.
    float maxEnergy = 100;
    float limitEnergy = 50;  ///< An overheated cannon fires again at or below this.
    CameraShakeArgs shakeArgs;
    float smooth = 5;       ///< Per second: how fast the barrel follows the wanted angles.
    float rotRatio = 0.8f;  ///< Degrees of wanted angle per unit of turn input.
    float damage = 300;     ///< Carried by the template; shots take a share of the target's health instead.

    // State.
    float rH = 0, rV = 0;        ///< Wanted angles, degrees.
    float curRH = 0, curRV = 0;  ///< Shown angles, degrees.
    float minAngleV = 0, maxAngleV = 0, minAngleH = 0, maxAngleH = 0;
    bool canControl = false;
    bool isShooting = false;  ///< The fire button is held.
    float curEnergy = 0;
    bool overHeat = false;
    /// The heat display: fraction of the full meter, and whether overheated.
    std::function<void(float, bool)> displayEnergyAction;

    void Init(float rH, float rV);
    /// Rides along on a container's platform; a helicopter's crows then aim at the cannon, and its camera moves to
    /// the door's point.
    void SetContainer(SceneObject* root);
    /// The operator of this character model takes over; steering follows after kTakeOverSeconds.
    void DoActive(PlayerType playerType, float minH, float maxH, float minV, float maxV);
    /// Hides the operators and lets go of the trigger; the cannon stays steerable.
    void DoInactive();
    void SetCameraRangeInfo(float minH, float maxH, float minV, float maxV);
    void BindDisplayEnergyAction(std::function<void(float, bool)> action) { displayEnergyAction = std::move(action); }
    void DoShoot(bool shooting);
    /// Steers by this frame's turn input, once the operator has taken over.
    void SetRotation(float inputH, float inputV);
    /// One shot: the firing loop's event.
    void OnCannonFire();
    virtual void PlayFireLine(const Vec3& start, const Vec3& end);

    /// The damage one shot hands to a target of this health, defence and kind, before its random spread.
    static float ShotShare(float maxHp, float defencePercent, bool heavyBoss);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Routine TakeOver();
    void UpdateFiringLoop();
    void ApplyAngles();
    void HitEffect(const RaycastHit& hit);
    void Damage(IPlayerHitAble& target, const RaycastHit& hit);
    Vec3 MuzzlePosition() const;
};

}  // namespace mortwake
