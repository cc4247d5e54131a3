/*
 * Turns the player's state into animator input. Calls from outside set parameters, fire triggers
 * and store target weights, while OnAfterFrame eases towards those targets and hands the animator
 * a look-at and one goal for each hand. Init has to run first, as it finds the bones, the camera
 * and the head height that the per-frame steps use; SetWeapon then supplies the left hand's grips.
 * The look-at and hand goals act on the animator's next pose, not on the one just shown.
 */
#include "battle/action_controller.h"

#include <cmath>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/input_info.h"
#include "battle/player.h"
#include "battle/weapon_base.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/scene/time.h"

namespace mortwake {

DESCRIBE(ActionController, Component,
         FIELDS(animator, minAngleX, maxAngleX, minAngleY, maxAngleY, curWeaponOffsetSpine, player, distanceToLook,
                smooth, headLookWeight));

namespace {

constexpr float kLookMaxDegrees = 90;
constexpr float kHandTurnRate = 10;  ///< Per second.
// Compared by text with the playing state's name, so these must match the names in the animator's
// graph.
constexpr const char* kCuttableStates[] = {"Reload", "SnipeReload", "ChangeGun"};
constexpr const char* kHoldState = "Hold";

/// An angle in degrees brought into [-180, 180].
float Wrapped(float degrees) {
    // Corrects by one turn at most, which is enough for inputs from -540 to 540: 350 becomes -10
    // and -190 becomes 170.
    if (degrees < -180) degrees += 360;
    if (degrees > 180) degrees -= 360;
    return degrees;
}

// Keeps two decimals, so 12.346 becomes 12.35 and changes too small to reach the next hundredth
// leave the angle as it was.
float Rounded(float degrees) {
    return std::round(degrees * 100) / 100;
}

}  // namespace

Animator* ActionController::GetAnimator() {
    // Looked up once on the same object when the template left the reference unset, then kept.
    if (!animator) animator = Owner().GetComponent<Animator>();
    return animator.TryGet();
}

void ActionController::Init(Player& owner) {
    player = owner;
    Animator* body = GetAnimator();
    // Cleared first so that a second Init does not append the same bones again.
    spines.clear();
    if (body) {
        head = body->HumanBoneObject(HumanBone::Head);
        leftHand = body->HumanBoneObject(HumanBone::LeftHand);
        rightHand = body->HumanBoneObject(HumanBone::RightHand);
        SceneObject* chest = body->HumanBoneObject(HumanBone::Chest);
        if (SceneObject* spine = body->HumanBoneObject(HumanBone::Spine)) spines.emplace_back(spine);
        if (chest) spines.emplace_back(chest);
        SceneObject* neck = body->HumanBoneObject(HumanBone::Neck);
        // Adds the bone between chest and neck in rigs that have one; where the neck hangs
        // straight from the chest, the chest is already in the list.
        if (neck && neck->Parent() && neck->Parent() != chest) spines.emplace_back(neck->Parent());
        for (int layer = 0;
             layer < kLayers && layer < static_cast<int>(body->Graph() ? body->Graph()->layers.size() : 0); ++layer) {
            // Current and target start equal, so no layer begins to fade until a new target is
            // set.
            layerWeight[layer] = targetLayerWeight[layer] = body->LayerWeight(layer);
        }
    }
    // Measured once, in the pose at Init, as a straight line from the origin to the head bone.
    // Without a head bone it is 0 and HeadPoint falls back to the character's origin.
    headHeight = head ? glm::length(head->Position() - Owner().Position()) : 0;
    GameScene* scene = GameScene::Self();
    mainCamera = scene ? scene->mainCamera : Ref<BaseCameraScript>();
    WeaponBase* gun = owner.CurWeapon();
    aimReference = gun ? gun->aimReference : Ref<SceneObject>();
}

// A null weapon changes nothing, so the previous gun's grips and aiming reference stay in use.
void ActionController::SetWeapon(WeaponBase* weapon, PlayerType playerType) {
    if (!weapon) return;
    aimReference = weapon->aimReference;
    // The big third model holds its guns further out, with grips of its own.
    const bool strongMan = playerType == PlayerType::Player3;
    handIKTarget = strongMan ? weapon->leftHandIK_StrongMan : weapon->leftHandIK;
    handIKTarget1 = strongMan ? weapon->leftHandIK1_StrongMan : weapon->leftHandIK1;
    handIKTarget2 = strongMan ? weapon->leftHandIK2_StrongMan : weapon->leftHandIK2;
    if (Animator* body = GetAnimator()) {
        body->SetInt(PlayerAnimatorKey::WeaponType, weapon->HoldType());
        body->SetFloat(PlayerAnimatorKey::ShootSpeed, weapon->ShootSpeed());
        body->SetFloat(PlayerAnimatorKey::ReloadSpeed, weapon->ReloadSpeed());
    }
}

void ActionController::SetAnimatorShootSpeed(float speed) {
    if (Animator* body = GetAnimator()) body->SetFloat(PlayerAnimatorKey::ShootSpeed, speed);
}

void ActionController::SetAction(const InputInfo& info, float speed, float dt) {
    isMoving = info.IsMoving();
    // Kept before the animator check, because OnRoll later derives the roll's direction from this
    // move.
    lastMove_ = info.moveDirection;
    Animator* body = GetAnimator();
    if (!body) return;
    const Vec3& move = info.moveDirection;
    body->SetFloat(PlayerAnimatorKey::MoveDirX, move.x, kMoveDamp, dt);
    body->SetFloat(PlayerAnimatorKey::MoveDirZ, move.z, kMoveDamp, dt);
    // Two damped steps a frame, the second one slower and doubled when walking backwards.
    body->SetFloat(PlayerAnimatorKey::Speed, speed, kSpeedDamp, dt);
    if (move.z >= 0) {
        body->SetFloat(PlayerAnimatorKey::Speed, speed, kSpeedDamp, dt);
    } else {
        body->SetFloat(PlayerAnimatorKey::Speed, 2 * speed, kBackSpeedDamp, dt);
    }
    body->SetFloat(PlayerAnimatorKey::MoveSet_ID, isAiming ? 1.0f : 0.0f, kMoveDamp, dt);
}

// Stores targets only; the head and body weights reach theirs gradually in UpdateLookPoint.
void ActionController::SetActionParams(float ik, float hand, float headTarget, float bodyTarget) {
    targetIKWeight = ik;
    targetHandWeight = hand;
    targetHeadWeight = headTarget;
    targetBodyWeight = bodyTarget;
}

void ActionController::SetStateActions(bool aiming, bool shooting) {
    isShooting = shooting;
    // Shooting implies aiming: called with aiming false and shooting true, both flags end up true.
    isAiming = aiming || shooting;
    if (Animator* body = GetAnimator()) {
        body->SetBool(PlayerAnimatorKey::IsAiming, isAiming);
        body->SetBool(PlayerAnimatorKey::IsShooting, isShooting);
    }
}

void ActionController::SetTrigger(const char* name) {
    if (Animator* body = GetAnimator()) body->SetTrigger(name);
}

void ActionController::SetInt(const char* name, int value) {
    if (Animator* body = GetAnimator()) body->SetInt(name, value);
}

void ActionController::SetBool(const char* name, bool value) {
    if (Animator* body = GetAnimator()) body->SetBool(name, value);
}

void ActionController::OnHurt() {
    SetTrigger(PlayerAnimatorKey::OnHurt);
}

void ActionController::ResetHurt() {
    if (Animator* body = GetAnimator()) body->ResetTrigger(PlayerAnimatorKey::OnHurt);
}

void ActionController::OnPickUp() {
    SetTrigger(PlayerAnimatorKey::OnPickUp);
}

void ActionController::OnClimb() {
    SetTrigger(PlayerAnimatorKey::OnClimb);
}

void ActionController::OnSkill() {
    SetTrigger(PlayerAnimatorKey::OnSkill);
}

void ActionController::OnForceChangeGun() {
    SetTrigger(PlayerAnimatorKey::OnForceChangeWeapon);
}

void ActionController::OnChangeGun() {
    SetTrigger(PlayerAnimatorKey::OnChangeGun);
}

void ActionController::OnDead() {
    SetTrigger(PlayerAnimatorKey::OnDead);
}

void ActionController::OnRebirth() {
    SetTrigger(PlayerAnimatorKey::OnRebirth);
}

void ActionController::BreakReload() {
    SetTrigger(PlayerAnimatorKey::OnBreak);
}

void ActionController::CancelUpperAction() {
    Animator* body = GetAnimator();
    // The upper-body layer is index 1, so the graph needs at least two layers before its state may
    // be asked for.
    if (!body || static_cast<int>(body->Graph() ? body->Graph()->layers.size() : 0) <= UPPER_BODY) return;
    const AnimatorStateInfo playing = body->CurrentState(UPPER_BODY);
    for (const char* action : kCuttableStates) {
        // Cut short, the action's end is never reported: whoever left it has moved the player on.
        if (playing.name == action && playing.normalizedTime < kCutActionTime) {
            body->CrossFade(kHoldState, kMoveDamp, UPPER_BODY);
            return;
        }
    }
}

// Picks one of four rolls by the stronger axis: 0 for positive z, 1 for negative z, 2 for positive
// x and 3 for negative x. An exact diagonal goes to the z axis, and standing still gives 0.
void ActionController::OnRoll() {
    const float x = lastMove_.x, z = lastMove_.z;
    int roll = 0;
    if (!isMoving) {
        roll = 0;
    } else if (z > 0) {
        roll = x / z < -1 ? 3 : x / z > 1 ? 2 : 0;
    } else if (z < 0) {
        // Dividing by a negative z flips the signs, so the tests are mirrored: x -0.8 with z -0.4
        // gives 2 and picks 3, while x 0.8 gives -2 and picks 2.
        roll = x / z > 1 ? 3 : x / z < -1 ? 2 : 1;
    } else {
        roll = x >= 0 ? 2 : 3;
    }
    // The number goes in before the trigger, so the transition it starts already finds the right
    // roll.
    SetInt(PlayerAnimatorKey::RollInt, roll);
    SetTrigger(PlayerAnimatorKey::OnRoll);
}

void ActionController::OnReload() {
    Animator* body = GetAnimator();
    GameScene* scene = GameScene::Self();
    const bool snipe = scene && scene->GetGameMode() == GameMode::SnipeMode;
    // The sniper reload is added only in snipe mode and once the full-body layer has all but taken
    // over, at a weight of 0.9 or more; otherwise the ordinary trigger goes out alone.
    if (body && snipe && body->LayerWeight(FULL_BODY) >= kSnipeReloadWeight) {
        body->SetTrigger(PlayerAnimatorKey::OnReload);
        body->SetTrigger(PlayerAnimatorKey::OnSnipeReload);
    } else {
        SetTrigger(PlayerAnimatorKey::OnReload);
    }
}

// Shares the ActionID parameter with OnUIShow, so each sets its own number right before its
// trigger.
void ActionController::OnSnipe(int actionID) {
    SetInt(PlayerAnimatorKey::ActionID, actionID);
    SetTrigger(PlayerAnimatorKey::OnSnipe);
}

void ActionController::OnUIShow(int actionID) {
    SetInt(PlayerAnimatorKey::ActionID, actionID);
    SetTrigger(PlayerAnimatorKey::OnUIShow);
}

void ActionController::SetHurtType(PlayerHurtType type) {
    SetInt(PlayerAnimatorKey::HurtType, static_cast<int>(type));
}

// Uses the height stored by Init instead of the live head bone, so bending the head does not shift
// the point from which the look angles are measured.
Vec3 ActionController::HeadPoint() const {
    return Owner().Position() + Owner().Up() * headHeight;
}

// ---- After the frame ----

void ActionController::OnAfterFrame() {
    Animator* body = GetAnimator();
    if (!body || !body->Graph()) return;
    const float dt = Time::Delta();
    // The order matters: ReadCurves supplies the weights both hands use, and UpdateLookPoint the
    // point that BendSpineAndHead turns to. FadeLayers relies on the graph check above.
    FadeLayers(dt);
    ReadCurves();
    if (UpdateLookPoint(dt)) {
        BendSpineAndHead(dt);
    } else {
        // An empty look-at takes the place of the last one, so the body stops following an old
        // point.
        body->SetLookAt({});
    }
    AimRightHand(dt);
    HoldLeftHand();
}

void ActionController::FadeLayers(float dt) {
    Animator* body = GetAnimator();
    // Both layer indices must exist, and FULL_BODY is the last of the four.
    if (static_cast<int>(body->Graph()->layers.size()) < kLayers) return;
    layerWeight[FULL_BODY] = math::Lerp(layerWeight[FULL_BODY], targetLayerWeight[FULL_BODY], kLayerFadeRate * dt);
    // The two layers always add up to 1, so a target set for the upper body would be overwritten
    // here. With a frame of 0.02 seconds and a full-body target of 1, the weights go from 0 and 1
    // to 0.2 and 0.8, then to 0.36 and 0.64.
    layerWeight[UPPER_BODY] = targetLayerWeight[UPPER_BODY] = 1 - layerWeight[FULL_BODY];
    body->SetLayerWeight(FULL_BODY, layerWeight[FULL_BODY]);
    body->SetLayerWeight(UPPER_BODY, layerWeight[UPPER_BODY]);
}

void ActionController::ReadCurves() {
    Animator* body = GetAnimator();
    // A parameter the graph lacks reads as 0, which turns off the hand control that depends on it.
    auto read = [body](const char* name) { return body->ParameterIndex(name) >= 0 ? body->GetFloat(name) : 0.0f; };
    ikWeight = read(PlayerAnimatorKey::LeftHandIK);
    ikWeight1 = read(PlayerAnimatorKey::LeftHandIK1);
    ikWeight2 = read(PlayerAnimatorKey::LeftHandIK2);
    headWeight = read(PlayerAnimatorKey::HeadWeight);
    rightHandWeight = read(PlayerAnimatorKey::RightHandWeight);
}

// Eases the look angles towards the camera's target and answers whether lookPoint is usable this
// frame. In the UI, or without an owner or camera, the point is zeroed and the answer is false.
bool ActionController::UpdateLookPoint(float dt) {
    Player* owner = player.TryGet();
    BaseCameraScript* camera = mainCamera.TryGet();
    if (!owner || owner->InUI() || !camera) {
        lookPoint = Vec3(0);
        return false;
    }
    SceneObject& self = Owner();
    const Vec3 toLook = camera->GetPlayerLookAtPosition(distanceToLook) - HeadPoint();
    // A target exactly at the head gives no direction to build a rotation from.
    if (glm::dot(toLook, toLook) <= 0) return false;
    const Vec3 wanted = math::ToEuler(math::LookRotation(toLook, self.Up()));
    const Vec3 own = self.EulerAngles();
    // Going through a rotation and back removes whole turns. With yaw alone, own 170 and wanted
    // -170 differ by -340, which comes out as the short way, 20.
    const Vec3 relative = math::ToEuler(math::FromEuler(wanted - own));
    const float ax = Rounded(Wrapped(relative.x)), ay = Rounded(Wrapped(relative.y));
    // Capped at 1 so that a long frame lands on the target instead of passing it: at a smooth of
    // 12, 1/60 second gives 0.2, while 0.1 second would give 1.2.
    const float t = std::min(1.0f, smooth * dt);
    currentBodyWeight = math::Lerp(currentBodyWeight, targetBodyWeight, t);
    currentHeadWeight = math::Lerp(currentHeadWeight, targetHeadWeight, t);
    // Clamped after easing, so the stored angle itself stays within the limits and does not build
    // up beyond them.
    xRotation = std::clamp(math::Lerp(xRotation, ax, t), minAngleX, maxAngleX);
    yRotation = std::clamp(math::Lerp(yRotation, ay, t), minAngleY, maxAngleY);
    // The right-hand factor acts first: pitch about the character's right axis, then yaw about its
    // up axis.
    const Quat turn =
        glm::angleAxis(glm::radians(yRotation), self.Up()) * glm::angleAxis(glm::radians(xRotation), self.Right());
    lookPoint = HeadPoint() + turn * self.Forward() * distanceToLook;
    return true;
}

void ActionController::BendSpineAndHead(float dt) {
    // The chest takes the body's share of the turn and the head the rest, scaled by the head weight; the
    // animator applies both after its next pose.
    const float t = std::min(1.0f, smooth * dt);
    // Without aiming the target is zero, so the gun's offset fades out instead of snapping off.
    offsetSpine = math::Lerp(Vec3(offsetSpine, 0), Vec3(isAiming ? curWeaponOffsetSpine : Vec2(0), 0), t);
    const float b = std::clamp(currentBodyWeight, 0.0f, 1.0f);
    const float h = std::clamp(currentHeadWeight, 0.0f, 1.0f);
    // The larger share becomes the overall weight and the body's part is stated relative to it:
    // body 0.3 and head 0.6 give a weight of 0.6 and a body weight of 0.5. The check below avoids
    // dividing by zero.
    const float weight = std::max(b, h);
    AnimatorPlayer::LookAt look;
    if (weight > 0) {
        const Quat offset = math::FromEuler(Vec3(offsetSpine, 0));
        look.target = HeadPoint() + offset * (lookPoint - HeadPoint());
        look.weight = weight;
        look.bodyWeight = b / weight;
        look.maxDegrees = kLookMaxDegrees;
        xAngle = xRotation * b;
        yAngle = yRotation * b;
        // The head takes its share of what the spine left over: 40 degrees with body 0.25 and head
        // 1 split into 10 and 30.
        _xAngle = (xRotation - xAngle) * h;
        _yAngle = (yRotation - yAngle) * h;
    }
    GetAnimator()->SetLookAt(look);
}

void ActionController::AimRightHand(float dt) {
    Animator* body = GetAnimator();
    const int bone = body->GetRig().HumanBoneIndex(HumanBone::RightHand);
    SceneObject* hand = rightHand.TryGet();
    SceneObject* reference = aimReference.TryGet();
    BaseCameraScript* camera = mainCamera.TryGet();
    const float w = std::clamp(rightHandWeight, 0.0f, 1.0f);
    AnimatorPlayer::Goal goal;
    if (bone >= 0 && hand && reference && camera && w > 0 && reference->ActiveInHierarchy()) {
        // The hand turns the gun's aiming axis onto the look point; the animator applies it after its next pose.
        const Vec3 toLook = camera->GetPlayerLookAtPosition(distanceToLook) - reference->Position();
        if (glm::dot(toLook, toLook) > 0) {
            // Applies to the hand the same world turn that would bring the gun's forward axis onto
            // the target, which relies on the gun moving with the hand.
            const Quat aimed = math::FromToRotation(reference->Forward(), glm::normalize(toLook)) * hand->Rotation();
            const Quat wanted = math::Slerp(hand->Rotation(), aimed, w);
            // A zero quaternion means no aim is in progress; the first frame then starts at the
            // wanted rotation, as there is nothing to ease from.
            if (!std::isfinite(handRotation.w) || glm::length(handRotation) == 0) handRotation = wanted;
            handRotation = math::Slerp(handRotation, wanted, std::min(1.0f, kHandTurnRate * dt));
            if (std::isfinite(handRotation.x) && std::isfinite(handRotation.y) && std::isfinite(handRotation.z)) {
                goal.rotation = handRotation;
                goal.rotationWeight = 1;
            }
        }
    } else {
        // Forgets the eased rotation, so the next aim does not swing in from where the last one
        // ended.
        handRotation = Quat(0, 0, 0, 0);
    }
    // Passed on even when empty, so that a goal from an earlier frame does not keep hold of the
    // hand.
    if (bone >= 0) body->SetGoal(bone, goal);
}

void ActionController::HoldLeftHand() {
    Animator* body = GetAnimator();
    const int bone = body->GetRig().HumanBoneIndex(HumanBone::LeftHand);
    if (bone < 0) return;
    SceneObject* target = nullptr;
    float weight = 0;
    const std::pair<SceneObject*, float> choices[] = {
        {handIKTarget.TryGet(), ikWeight}, {handIKTarget1.TryGet(), ikWeight1}, {handIKTarget2.TryGet(), ikWeight2}};
    // The first grip that is set and has a positive weight wins: weights 0, 0.7 and 1 choose the
    // second grip at 0.7, and the third is not looked at.
    for (const auto& [grip, w] : choices) {
        if (grip && w > 0) {
            target = grip;
            weight = std::min(1.0f, w);
            break;
        }
    }
    AnimatorPlayer::Goal goal;
    // A chosen grip that is hidden is not replaced by a later one; the hand gets an empty goal
    // instead.
    if (target && target->ActiveInHierarchy()) {
        goal.position = target->Position();
        goal.rotation = target->Rotation();
        goal.positionWeight = weight;
    }
    body->SetGoal(bone, goal);
}

}  // namespace mortwake
