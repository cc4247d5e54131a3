/*
 * Turns a soldier's state changes into animator parameters, then bends the animated skeleton
 * towards the target. SetAction and SetMoveParam only choose goal values; OnFrame eases the
 * current values towards them and writes three of these to the animator. OnAfterFrame then spends
 * the eased aim weight on the spine, the head and the gun hand, and hands the animator a goal for
 * the left hand. SetWeapon supplies the two references those hand steps read. A missing animator,
 * target or weapon makes the step that needs it return early.
 */
#include "enemies/enemy_action_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/i_enemy_hit_able.h"
#include "battle/weapon_base.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_state.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(EnemyActionController, Component,
         FIELDS(animator, ranger, fullBodyWeight, aimWeight, leftHandWeight, aimParam, idleParam, paramX, paramZ,
                smooth, offsetSpine, minAngleX, maxAngleX, minAngleY, maxAngleY));

namespace {

// In a frame of 0.02 s this gives a factor of 0.1, so an aim weight going from 0 to 1 reaches 0.1,
// then 0.19.
constexpr float kAimRate = 5;  ///< Share of the gap closed per second (a Lerp factor).
constexpr float kMoveRate = 3;
constexpr float kHandRate = 15;

// Catches NaN as well as infinity; one bad component is enough to reject the rotation.
bool Finite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

Animator* EnemyActionController::Body() const {
    return animator.TryGet();
}

void EnemyActionController::OnWake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!ranger) ranger = GetComponent<BaseEnemy>();
    Animator* body = Body();
    if (!body) return;
    head = body->HumanBoneObject(HumanBone::Head);
    leftHand = body->HumanBoneObject(HumanBone::LeftHand);
    rightHand = body->HumanBoneObject(HumanBone::RightHand);
    rightUpperArm = body->HumanBoneObject(HumanBone::RightUpperArm);
    SceneObject* chest = body->HumanBoneObject(HumanBone::Chest);
    // The list is rebuilt from empty because its length sets the share of the bend given to a
    // bone, and its last entry is the point the look direction is measured from.
    spines.clear();
    if (SceneObject* spine = body->HumanBoneObject(HumanBone::Spine)) spines.emplace_back(spine);
    if (chest) spines.emplace_back(chest);
    SceneObject* neck = body->HumanBoneObject(HumanBone::Neck);
    // The bone below the neck joins only when it is not the chest, which would otherwise be turned
    // twice.
    if (neck && neck->Parent() && neck->Parent() != chest) spines.emplace_back(neck->Parent());
}

// Passing null drops both references: the gun hand is then left as animated, and the left hand
// gets a default goal.
void EnemyActionController::SetWeapon(WeaponBase* weapon) {
    aimReference = weapon ? weapon->aimReference : Ref<SceneObject>();
    handIKTarget = weapon ? weapon->leftHandIK : Ref<SceneObject>();
}

// Sets goals, not current values, so the aim fades rather than jumps. In SKILL the goal weight is
// 0 while OnAfterFrame still bends the body, so a skill begun straight after an attack lets the
// bend die away.
void EnemyActionController::SetAction(StateKey key, int) {
    aimWeight = key == StateKey::ATTACK || key == StateKey::HIDE_ATTACK ? 1 : 0;
    Animator* body = Body();
    // Cleared ahead of the switch, so a key that does not ask for the full body ends at 0.
    fullBodyWeight = 0;
    switch (key) {
        case StateKey::IDLE: aimParam = 0, idleParam = 0; break;
        case StateKey::ATTACK:
            aimParam = 1;
            DoAimAction(true);
            break;
        case StateKey::HURT:
            if (body) body->SetTrigger("OnHurt");
            fullBodyWeight = 1;
            break;
        case StateKey::CLIMB: fullBodyWeight = 1; break;
        case StateKey::MOVE:
        case StateKey::WALK_HIDE: aimParam = 0, idleParam = 1; break;
        case StateKey::PATROL:
            aimParam = 1;
            // No other case here clears this flag; it stays set until ResetPatrol.
            if (body) body->SetBool(PATROL, true);
            break;
        case StateKey::SKILL:
            DoSkill();
            fullBodyWeight = 1;
            break;
        case StateKey::HIDE_ATTACK: aimParam = 1, idleParam = 1; break;
        default: break;
    }
}

void EnemyActionController::DoAttackAction(bool attack) {
    if (Animator* body = Body()) body->SetBool(ATTACK, attack);
}

void EnemyActionController::DoAimAction(bool aim) {
    if (Animator* body = Body()) body->SetBool(AIM, aim);
}

void EnemyActionController::ResetPatrol() {
    if (Animator* body = Body()) {
        body->SetBool(PATROL, false);
        body->SetBool("PatrolWalk", false);
    }
}

void EnemyActionController::DoHurtAction() {
    if (Animator* body = Body()) body->SetTrigger("OnHurt");
}

void EnemyActionController::OnCover(bool cover) {
    if (Animator* body = Body()) body->SetBool(COVER, cover);
}

void EnemyActionController::DoClimb(int climbID) {
    if (Animator* body = Body()) {
        body->SetInt(CLIMBID, climbID);
        body->SetTrigger(CLIMB);
    }
}

void EnemyActionController::DoSkill() {
    if (Animator* body = Body()) body->SetTrigger(ONSKILL);
}

void EnemyActionController::SetMoveParam(float x, float z) {
    paramX = x;
    paramZ = z;
}

// Corrects by one turn at most, so the input must lie within -540 to 540. A look angle of 350
// against a facing of 10 gives 340, which becomes -20, the short way round.
float EnemyActionController::NormalizeAngle(float angle) {
    if (angle < -180) angle += 360;
    if (angle > 180) angle -= 360;
    return angle;
}

void EnemyActionController::OnFrame() {
    UpdateAnimatorParameters(Time::Delta());
}

// Easing comes before the animator check, so the current values keep moving even without an
// animator.
void EnemyActionController::UpdateAnimatorParameters(float dt) {
    curAimParam = math::Lerp(curAimParam, aimParam, kAimRate * dt);
    curAimWeight = math::Lerp(curAimWeight, aimWeight, kAimRate * dt);
    curParamX = math::Lerp(curParamX, paramX, kMoveRate * dt);
    curParamZ = math::Lerp(curParamZ, paramZ, kMoveRate * dt);
    Animator* body = Body();
    if (!body) return;
    for (const auto& [name, value] : {std::pair{AIM_BNEND, curAimParam}, {DIR_X, curParamX}, {DIR_Z, curParamZ}}) {
        // A controller that lacks one of these parameters is skipped for that name alone.
        if (body->ParameterIndex(name) >= 0) body->SetFloat(name, value);
    }
}

// A dead soldier gets no corrections at all, so neither the aim nor a new left-hand goal is laid
// over its body.
void EnemyActionController::OnAfterFrame() {
    BaseEnemy* soldier = ranger.TryGet();
    if (!soldier || soldier->IsDead()) return;
    EnemyState* state = soldier->State();
    IEnemyHitAble* aim = soldier->Target();
    SceneObject* point = aim ? aim->GetAimPoint() : nullptr;
    const bool aiming = state && (state == BaseEnemy::SKILL_STATE || state == BaseEnemy::ATTACK_STATE ||
                                  state->key == StateKey::HIDE_ATTACK);
    if (point && aiming) {
        SetLookAtPosition(point->Position(), curAimWeight, curAimWeight);
        RotateRightHand();
    }
    // Comes last because it reads the grip's world pose, which the turns above shift when the gun
    // hangs from the right hand. It runs without a target too.
    UpdateLeftHandIK();
}

// With xAngle 30, both weights 0.5 and three spine bones, a bone turns 30 * 0.5 / 3 = 5 degrees,
// and the head eases towards (30 - 15) * 0.5 = 7.5. At a body weight of 1 nothing is left over for
// the head.
void EnemyActionController::SetLookAtPosition(const Vec3& point, float headWeight, float bodyWeight) {
    if (spines.empty() || !spines.back()) return;
    const float dt = Time::Delta();
    const Vec3 from = spines.back()->Position();
    const Vec3 look = math::ToEuler(math::LookRotation(math::Normalize(point - from)));
    const Vec3 own = Owner().EulerAngles();
    const float step = smooth * Time::FixedDelta();
    // Subtracting the owner's own angles makes the bend relative to its facing. The clamp stops
    // the easing at the limits: with the default 90, a target 150 degrees round holds the yaw at
    // 90 before the offset.
    xAngle = std::clamp(math::Lerp(xAngle, NormalizeAngle(look.x - own.x), step), minAngleX, maxAngleX);
    yAngle = std::clamp(math::Lerp(yAngle, NormalizeAngle(look.y - own.y), step), minAngleY, maxAngleY);
    xAngle = NormalizeAngle(xAngle + offsetSpine.x);
    yAngle = NormalizeAngle(yAngle + offsetSpine.y);
    const float share = 1.0f / static_cast<float>(spines.size());
    for (const Ref<SceneObject>& entry : spines) {
        SceneObject* bone = entry.TryGet();
        if (!bone) continue;
        // The owner's axes are converted to the bone's space because TurnBone applies the turn in
        // that space.
        const Vec3 right = bone->InverseTransformDirection(Owner().Right());
        const Vec3 up = bone->InverseTransformDirection(Owner().Up());
        TurnBone(*bone, math::AngleAxis(xAngle * bodyWeight * share, right) *
                            math::AngleAxis(yAngle * bodyWeight * share, up));
    }
    _xAngle = math::Lerp(_xAngle, (xAngle - xAngle * bodyWeight) * headWeight, smooth * dt);
    _yAngle = math::Lerp(_yAngle, (yAngle - yAngle * bodyWeight) * headWeight, smooth * dt);
    if (SceneObject* neck = head.TryGet()) {
        const Vec3 right = neck->InverseTransformDirection(Owner().Right());
        const Vec3 up = neck->InverseTransformDirection(Owner().Up());
        TurnBone(*neck, math::AngleAxis(_xAngle, right) * math::AngleAxis(_yAngle, up));
    }
}

// Calling this again on a bone the animator left alone replaces the turn: 10 degrees stays 10 on
// the second frame instead of growing to 20. Any other change to the local rotation is taken as a
// new animated pose.
void EnemyActionController::TurnBone(SceneObject& bone, const Quat& turn) {
    auto entry =
        std::find_if(turned_.begin(), turned_.end(), [&](const Turned& t) { return t.bone.TryGet() == &bone; });
    if (entry == turned_.end()) {
        // Both stored rotations start as the current one, so the comparison below sees no change
        // on the first call. The iterator is taken afresh because push_back may move the elements.
        turned_.push_back({&bone, bone.LocalRotation(), bone.LocalRotation()});
        entry = turned_.end() - 1;
    }
    if (bone.LocalRotation() != entry->written) entry->animated = bone.LocalRotation();
    entry->written = entry->animated * turn;
    bone.SetLocalRotation(entry->written);
}

void EnemyActionController::RotateRightHand() {
    SceneObject* muzzle = aimReference.TryGet();
    SceneObject* hand = rightHand.TryGet();
    BaseEnemy* soldier = ranger.TryGet();
    IEnemyHitAble* aim = soldier ? soldier->Target() : nullptr;
    SceneObject* point = aim ? aim->GetAimPoint() : nullptr;
    if (!muzzle || !hand || !point) return;
    const Vec3 toTarget = point->Position() - muzzle->Position();
    // The swing from the muzzle's direction to the target is applied in world space on top of the
    // hand's rotation, which relies on the muzzle turning with the hand.
    const Quat wanted = math::FromToRotation(muzzle->Forward(), toTarget) * hand->Rotation();
    const Quat reached = math::Lerp(hand->Rotation(), wanted, curAimWeight);
    // The eased rotation is kept between frames in world space, so the hand trails a moving target
    // instead of snapping to it.
    handRotation = math::Slerp(handRotation, reached, kHandRate * Time::Delta());
    // A degenerate aim (the target on the muzzle) leaves the hand as animated for this frame.
    if (Finite(handRotation)) hand->SetRotation(handRotation);
}

void EnemyActionController::UpdateLeftHandIK() {
    Animator* body = Body();
    if (!body) return;
    const int bone = body->GetRig().HumanBoneIndex(HumanBone::LeftHand);
    if (bone < 0) return;
    AnimatorPlayer::Goal goal;
    if (SceneObject* grip = handIKTarget.TryGet(); grip && grip->ActiveInHierarchy()) {
        goal.position = grip->Position();
        goal.rotation = grip->Rotation();
        goal.positionWeight = leftHandWeight;
        goal.rotationWeight = leftHandWeight;
    }
    // Set even without an active grip, so the default goal replaces the one from an earlier frame.
    body->SetGoal(bone, goal);
}

}  // namespace mortwake
