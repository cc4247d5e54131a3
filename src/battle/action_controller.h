#pragma once

#include <array>
#include <vector>

#include "battle/i_enemy_hit_able.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Animator;
class BaseCameraScript;
class Player;
class WeaponBase;
enum class PlayerType;
struct InputInfo;

/// The names of the player animator's parameters.
struct PlayerAnimatorKey {
    static constexpr const char* ActionID = "ActionID";
    static constexpr const char* MoveDirX = "MoveDirX";
    static constexpr const char* MoveDirZ = "MoveDirZ";
    static constexpr const char* Speed = "Speed";
    static constexpr const char* MoveSet_ID = "MoveSet_ID";
    static constexpr const char* UpperBody_ID = "UpperBody_ID";
    static constexpr const char* IsAiming = "IsAiming";
    static constexpr const char* OnReload = "OnReload";
    static constexpr const char* OnSnipeReload = "OnSnipeReload";
    static constexpr const char* IsShooting = "IsShooting";
    static constexpr const char* OnShoot = "OnShoot";
    static constexpr const char* LeftHandIK = "LeftHandIK";
    static constexpr const char* LeftHandIK1 = "LeftHandIK1";
    static constexpr const char* LeftHandIK2 = "LeftHandIK2";
    static constexpr const char* HeadWeight = "HeadWeight";
    static constexpr const char* RightHandWeight = "RightHandWeight";
    static constexpr const char* WeaponType = "WeaponType";
    static constexpr const char* OnDead = "OnDead";
    static constexpr const char* OnRebirth = "OnRebirth";
    static constexpr const char* OnSnipe = "OnSnipe";
    static constexpr const char* OnChangeGun = "OnChangeGun";
    static constexpr const char* OnHurt = "OnHurt";
    static constexpr const char* HurtType = "HurtType";
    static constexpr const char* ShootSpeed = "ShootSpeed";
    static constexpr const char* OnBreak = "OnBreak";
    static constexpr const char* OnClimb = "OnClimb";
    static constexpr const char* ClimbUp = "ClimbUp";
    static constexpr const char* OnUIShow = "OnUIShow";
    static constexpr const char* OnSkill = "OnSkill";
    static constexpr const char* OnForceChangeWeapon = "OnForceChangeWeapon";
    static constexpr const char* ReloadSpeed = "ReloadSpeed";
    static constexpr const char* OnPickUp = "OnPickUp";
    static constexpr const char* OnRoll = "OnRoll";
    static constexpr const char* RollInt = "RollInt";
    static constexpr const char* PropInt = "PropInt";
    static constexpr const char* OnProp = "OnProp";
};

/// Drives the player's animator: the gait from the move input, the one-shot actions' triggers, the full-body
/// layer's weight against the upper body's, and after each frame the spine and head turned to the camera's look
/// point, the right hand aiming the gun there and the left hand held on the gun's grip.
class ActionController : public Component {
public:
    static constexpr int BASE_LAYER = 0;
    static constexpr int UPPER_BODY = 1;
    static constexpr int ONLY_ARMS = 2;
    static constexpr int FULL_BODY = 3;
    static constexpr int kLayers = 4;
    static constexpr const char* aniLayerName[kLayers] = {"BaseLayer", "UpperBody", "OnlyArms", "FullBody"};
    static constexpr float kMoveDamp = 0.15f;      ///< Seconds.
    static constexpr float kSpeedDamp = 0.2f;      ///< Seconds.
    static constexpr float kBackSpeedDamp = 0.4f;  ///< Seconds.
    static constexpr float kLayerFadeRate = 10;    ///< Per second.
    static constexpr float kSnipeReloadWeight = 0.9f;
    static constexpr float kCutActionTime = 0.95f;  ///< An action left before this share of its clip reports no end.

    // Template values.
    Ref<Animator> animator;
    float minAngleX = -90, maxAngleX = 90;  ///< Degrees of pitch.
    float minAngleY = -90, maxAngleY = 90;  ///< Degrees of yaw.
    Vec2 curWeaponOffsetSpine{0};           ///< Degrees added to the spine's bend while aiming.
    Ref<Player> player;
    float distanceToLook = 100;  ///< Metres.
    float smooth = 12;           ///< Per second.
    float headLookWeight = 0;

    // Run-time values.
    Ref<BaseCameraScript> mainCamera;
    Vec2 offsetSpine{0};
    Ref<SceneObject> aimReference;
    Ref<SceneObject> handIKTarget, handIKTarget1, handIKTarget2;
    float targetHeadWeight = 0, targetBodyWeight = 0, targetIKWeight = 0, targetHandWeight = 0;
    float IKWeight = 0, rightHandWeight = 0;
    bool isMoving = false;
    Ref<SceneObject> head, leftHand, rightHand;
    Quat handRotation{0, 0, 0, 0};
    float headHeight = 0;  ///< Metres from the character's origin to its head.
    float currentHeadWeight = 0, currentBodyWeight = 0;
    float xRotation = 0, yRotation = 0;  ///< Degrees of the eased look angles.
    float xAngle = 0, yAngle = 0;        ///< Degrees of the spine's bend.
    float _xAngle = 0, _yAngle = 0;      ///< Degrees of the head's share.
    std::vector<Ref<SceneObject>> spines;
    bool isAiming = true;
    bool isShooting = false;
    float ikWeight = 0, ikWeight1 = 0, ikWeight2 = 0, headWeight = 0;
    std::array<float, kLayers> layerWeight{}, targetLayerWeight{};
    Vec3 lookPoint{0};  ///< World point the body turns to this frame.

    void Init(Player& owner);
    void SetWeapon(WeaponBase* weapon, PlayerType playerType);
    void SetAnimatorShootSpeed(float speed);
    /// Every frame after the lower state: the gait parameters.
    void SetAction(const InputInfo& info, float speed, float dt);
    void SetActionParams(float ikWeight, float rightHandWeight, float headWeight, float bodyWeight);
    void SetStateActions(bool aiming, bool shooting);
    void SetFullbodyLayerWeight(float weight) { targetLayerWeight[FULL_BODY] = weight; }
    void OnHurt();
    void ResetHurt();
    void OnPickUp();
    void OnClimb();
    void OnSkill();
    void OnForceChangeGun();
    void OnChangeGun();
    void OnDead();
    void OnRebirth();
    void BreakReload();
    /// Leaves a reload or gun-change animation that has not reached its end, so that it reports none.
    void CancelUpperAction();
    void OnRoll();
    void OnReload();
    void OnSnipe(int actionID);
    void OnUIShow(int actionID);
    void SetHurtType(PlayerHurtType type);
    void SetTrigger(const char* name);
    void SetInt(const char* name, int value);
    void SetBool(const char* name, bool value);

    bool IsMoving() const { return isMoving; }
    bool IsAiming() const { return isAiming; }
    bool IsShooting() const { return isShooting; }
    SceneObject* LeftHand() const { return leftHand.TryGet(); }
    Vec3 HeadPoint() const;
    Animator* GetAnimator();

private:
    void OnAfterFrame() override;
    void FadeLayers(float dt);
    void ReadCurves();
    bool UpdateLookPoint(float dt);
    void BendSpineAndHead(float dt);
    void AimRightHand(float dt);
    void HoldLeftHand();

    Vec3 lastMove_{0};
};

}  // namespace mortwake
