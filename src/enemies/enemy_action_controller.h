#pragma once

#include <string>
#include <vector>

#include "battle/state_key.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mortwake {

class Animator;
class BaseEnemy;
class SceneObject;
class WeaponBase;

/// The upper body of an armed soldier: it blends aiming and moving, bends the spine and head towards the target,
/// points the gun hand at it and keeps the left hand on the gun's fore-grip.
class EnemyActionController : public Component {
public:
    static constexpr const char* AIM_BNEND = "AimBlend";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* DIR_X = "MoveDirX";
    static constexpr const char* DIR_Z = "MoveDirZ";
    static constexpr const char* ATTACK = "Attack";
    static constexpr const char* AIM = "Aim";
    static constexpr const char* PARAMFULLBODY = "FullBody";
    static constexpr const char* PATROL = "Patrol";
    static constexpr const char* COVER = "Cover";
    static constexpr const char* CLIMB = "OnClimb";
    static constexpr const char* CLIMBID = "ClimbID";
    static constexpr const char* ONSKILL = "OnSkill";
    static constexpr int FULL_BODY = 2;

    Ref<Animator> animator;
    Ref<BaseEnemy> ranger;  ///< The soldier it drives.
    float fullBodyWeight = 0;
    float aimWeight = 0;
    float leftHandWeight = 1;
    float aimParam = 0, idleParam = 0;
    float curAimParam = 0, curIdleParam = 0, curFullBodyWeight = 0, curAimWeight = 0;
    float paramX = 0, paramZ = 0;
    float curParamX = 0, curParamZ = 0;
    Ref<SceneObject> aimReference;
    Ref<SceneObject> handIKTarget;
    Ref<SceneObject> head, leftHand, rightHand, rightUpperArm;
    Quat handRotation{1, 0, 0, 0};
    float xAngle = 0, yAngle = 0;
    float _xAngle = 0, _yAngle = 0;
    std::vector<Ref<SceneObject>> spines;
    float smooth = 12;
    Vec2 offsetSpine{0};
    float minAngleX = -90, maxAngleX = 90, minAngleY = -90, maxAngleY = 90;

    /// Takes the gun's aiming reference and left-hand grip.
    void SetWeapon(WeaponBase* weapon);
    void SetAction(StateKey key, int actionID);
    void DoAttackAction(bool attack);
    void DoAimAction(bool aim);
    void ResetPatrol();
    void DoHurtAction();
    void OnCover(bool cover);
    /// The link's area picks the climb.
    void DoClimb(int climbID);
    void DoSkill();
    void SetMoveParam(float x, float z);
    static float NormalizeAngle(float angle);
    void UpdateAnimatorParameters(float dt);
    /// Bends the spine towards `point`, the body taking `bodyWeight` of the bend and the head the rest by
    /// `headWeight`.
    void SetLookAtPosition(const Vec3& point, float headWeight, float bodyWeight);
    void RotateRightHand();
    void UpdateLeftHandIK();

private:
    void OnWake() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    Animator* Body() const;
    /// Turns a bone by `turn` after its animated rotation. The animator writes only what changed, so a bone it
    /// left alone still holds last frame's turn, which is taken off first.
    void TurnBone(SceneObject& bone, const Quat& turn);

    struct Turned {
        Ref<SceneObject> bone;
        Quat animated{1, 0, 0, 0};
        Quat written{1, 0, 0, 0};
    };
    std::vector<Turned> turned_;
};

}  // namespace mortwake
