/*
 * Works with two offsets: the zoom calls glide cameraDistanceFromPlayer towards a stance's offset,
 * and DoCheckCameraDistance derives lerpedCameraDistanceFromPlayer from it, shortened where a wall
 * stands in the way. Init has to run first, because it records the default offsets, the camera's
 * home pose and the references to animator, scene and blur effect that later calls rely on. The
 * field of view is handled as a target, written to the camera directly only on a reset. References
 * are tested before use, so a rig without one of its parts skips that work.
 */
#include "battle/base_camera_script.h"

#include <cmath>

#include "battle/constant.h"
#include "battle/input_controller.h"
#include "battle/player.h"
#include "battle/radial_blur_effect.h"
#include "battle/weapon_base.h"
#include "data/player/globall_data.h"
#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"

namespace mortwake {

DESCRIBE_ENUM(CameraTypeSelf, TPSCamera, TopWatchingCamera);
DESCRIBE(BaseCameraScript, Component,
         FIELDS(cameraComponent, cameraAniAnchor, aniCamera, anchorX, anchorY, anchorZ,
                cameraDistanceFromPlayerWhenIdle, cameraDistanceFromPlayerWhenAimed, cameraDistanceFromPlayerWhenRun,
                cameraDistanceFromPlayerWhenSnipe, cameraDistanceFromPlayerWhenMelee, CAMERA_RUN_FOV, CAMERA_AIM_FOV,
                CAMERA_NORMAL_FOV, CAMERA_CANNON_FOV, CAMERA_Melee_FOV, cameraZoomSpeed, cameraRollSpeed,
                cameraSwingSpeed, swingSpeedVertical, swingSpeedHorizontal, offsetLerpSpeed, minAngelV, maxAngelV,
                minAngelH, maxAngelH, isAngelVFixed, fixedAngelV, testLerpAddY),
         METHODS(SetSnipeUISliderValue, SetRadialBlurEnable, SetRadialBlurFactor, ResetAnimation));

namespace {
constexpr float kNear = 0.01f;      ///< Offsets closer than this to their target have arrived.
constexpr float kWallApproach = 6;  ///< Per second, the glide back out once the wall is gone.
}  // namespace

void BaseCameraScript::SetCullDistances(Camera& camera) {
    // The fill has to come first: in the other order it would overwrite the sky layer and cut the
    // sky at 200 m.
    camera.layerCullDistances.fill(kCullDistance);
    camera.layerCullDistances[kSkyBoxLayer] = kSkyCullDistance;
}

GameMode BaseCameraScript::Mode() const {
    GameScene* scene = gameScene.TryGet();
    return scene ? scene->GetGameMode() : GameMode::PlayerMode;
}

void BaseCameraScript::Init(SceneObject* point, GameMode mode) {
    animator = GetComponent<Animator>();
    gameScene = GameScene::Self();
    // These copies are what SetPlayerCameraParam and SetSnipeCameraParam restore with useDefault.
    // They must be taken before a preset is applied, or the preset would become the default.
    defaultCameraParam.cameraDistanceFromPlayerWhenIdle = cameraDistanceFromPlayerWhenIdle;
    defaultCameraParam.cameraDistanceFromPlayerWhenAimed = cameraDistanceFromPlayerWhenAimed;
    defaultCameraParam.cameraDistanceFromPlayerWhenRun = cameraDistanceFromPlayerWhenRun;
    defaultCameraParam.CAMERA_RUN_FOV = CAMERA_RUN_FOV;
    defaultCameraParam.CAMERA_AIM_FOV = CAMERA_AIM_FOV;
    defaultCameraParam.CAMERA_NORMAL_FOV = CAMERA_NORMAL_FOV;
    defaultSnipeCameraParam = cameraDistanceFromPlayerWhenSnipe;
    cameraDistanceFromPlayer = cameraDistanceFromPlayerWhenIdle;
    // The player's sensitivity setting replaces the swing speed described on the rig.
    cameraSwingSpeed = GloballData::gameSensitivity();
    if (Camera* camera = cameraComponent.TryGet()) {
        SetCullDistances(*camera);
        cameraHomePosition_ = camera->Owner().LocalPosition();
        cameraHomeRotation_ = camera->Owner().LocalRotation();
    }
    Vec2i screen = Application::ScreenSize();
    reticlePosition = Vec2(screen.x / 2, screen.y / 2);
    ScreenWidth = static_cast<float>(screen.x);
    ScreenHeight = static_cast<float>(screen.y);
    // Scales are relative to 1280 x 720, so a 1920 x 1080 screen gives 1.5 on both axes.
    screenXScale = ScreenWidth / DESIGN_SCREEN_WIDTH;
    screenYScale = ScreenHeight / DESIGN_SCREEN_HEIGHT;
    if (Camera* camera = cameraComponent.TryGet()) radialBlur = camera->GetComponent<RadialBlurEffect>();
    // Runs last so that an override finds the offsets, screen values and references above already
    // set. Without a point the rig starts at the origin, unrotated.
    if (point)
        InitChildren(point->Position(), point->Rotation(), mode, false);
    else
        InitChildren(Vec3(0), Quat(1, 0, 0, 0), mode, false);
}

Vec3 BaseCameraScript::Anchor() const {
    Camera* camera = cameraComponent.TryGet();
    if (!camera) return Vec3(0);
    // The z offset is negative behind the player, so subtracting it moves forward: with z = -2.5
    // the anchor lies 2.5 m ahead of the camera.
    return camera->Owner().Position() - camera->Owner().Forward() * cameraDistanceFromPlayer.z;
}

Vec3 BaseCameraScript::GetPlayerLookAtPosition(float distance) const {
    Player* who = player.TryGet();
    WeaponBase* gun = who ? who->CurWeapon() : nullptr;
    // During PATHMOVE the gun's own aim reference gives the line of sight; if the gun or the
    // reference is absent, the camera's forward is used instead.
    if (who && who->upperState == StateKey::PATHMOVE && gun && gun->aimReference) {
        return gun->aimReference->Position() + gun->aimReference->Forward() * distance;
    }
    Camera* camera = cameraComponent.TryGet();
    if (!camera) return Vec3(0);
    return camera->Owner().Position() + camera->Owner().Forward() * distance;
}

bool BaseCameraScript::IsInViewport(const Vec3& point) const {
    Camera* camera = cameraComponent.TryGet();
    if (!camera) return false;
    Vec3 viewport = camera->WorldToViewportPoint(point);
    constexpr float kLeft = -0.2f, kBottom = -0.1f, kWidth = 1.2f, kHeight = 1.1f;
    bool inside =
        viewport.x >= kLeft && viewport.x < kLeft + kWidth && viewport.y >= kBottom && viewport.y < kBottom + kHeight;
    // The depth test is needed as well, since x and y alone would let through points nearer than
    // the near plane or beyond the far one.
    return inside && viewport.z >= camera->nearClip && viewport.z <= camera->farClip;
}

void BaseCameraScript::SetSnipeCameraParam(bool useDefault, const Vec3& offset) {
    cameraDistanceFromPlayerWhenSnipe = useDefault ? defaultSnipeCameraParam : offset;
}

void BaseCameraScript::SetPlayerCameraParam(bool useDefault, const CameraParam& param) {
    (useDefault ? defaultCameraParam : param).SetParamToCamera(*this);
}

void BaseCameraScript::SetCameraTurnRange(float minH, float maxH, float minV, float maxV) {
    minAngelH = minH;
    maxAngelH = maxH;
    minAngelV = minV;
    maxAngelV = maxV;
}

void BaseCameraScript::ResetTurnRange() {
    SetCameraTurnRange(Constant::MIN_ANGLE_H, Constant::MAX_ANGLE_H, Constant::MIN_ANGLE_V, Constant::MAX_ANGLE_V);
}

void BaseCameraScript::PlayAnimation(const std::string& name, bool lerp, SceneObject* anchor, bool followPlayer) {
    // The anchor and flags are stored before the mode changes, so code that reacts to the change
    // already reads the new values. An empty name still switches the mode but leaves the animator
    // as it is.
    aniAnchor = anchor;
    lerpToAni = lerp;
    followPlayerInAni = followPlayer;
    if (GameScene* scene = gameScene.TryGet()) scene->ChangeGameMode(GameMode::Animation);
    if (!name.empty()) {
        if (Animator* rigAnimator = animator.TryGet()) rigAnimator->Play(name);
    }
}

void BaseCameraScript::ResetAnimation() {
    if (Animator* rigAnimator = animator.TryGet()) rigAnimator->Play("NULL");
    if (Camera* camera = cameraComponent.TryGet())
        camera->Owner().SetLocalPose(cameraHomePosition_, cameraHomeRotation_);
}

void BaseCameraScript::SetRadialBlurEnable(bool enable) {
    if (RadialBlurEffect* blur = radialBlur.TryGet()) blur->SetEnabled(enable);
}

void BaseCameraScript::SetRadialBlurFactor(float factor) {
    if (RadialBlurEffect* blur = radialBlur.TryGet()) blur->lerpFactor = factor;
}

void BaseCameraScript::SetTargetFOV(float fov, bool reset) {
    // Without reset the camera's own field of view stays untouched here and only the target moves.
    targetFOV = fov;
    if (reset) {
        if (Camera* camera = cameraComponent.TryGet()) camera->fieldOfView = fov;
    }
}

void BaseCameraScript::SetSnipeUISliderValue(float value) {
    // Zero is a separate step that selects entry 0. Above zero the range runs from entry 1 to the
    // gun's desired value, so if those were 20 and 10, a slider at 0.5 would give 15.
    if (value == 0) {
        targetFOV = Constant::SNIPE_FOV[0];
        return;
    }
    Player* who = player.TryGet();
    WeaponBase* gun = who ? who->CurWeapon() : nullptr;
    float desired = gun ? gun->GetWeaponDesiredFOV() : Constant::SNIPE_FOV[Constant::SNIPE_BASE_SCOPE];
    float first = Constant::SNIPE_FOV[1];
    targetFOV = first - (first - desired) * value;
}

void BaseCameraScript::ZoomTowards(const Vec3& target, float dt) {
    // Each call covers a share of the distance left: speed 3 and a step of 0.02 s cover 6 %. The
    // clamp makes a step longer than a third of a second land on the target instead of passing it.
    float t = math::Clamp01(cameraZoomSpeed * dt);
    cameraDistanceFromPlayer = math::Lerp(cameraDistanceFromPlayer, target, t);
}

void BaseCameraScript::ZoomIn(float dt) {
    ZoomTowards(cameraDistanceFromPlayerWhenAimed, dt);
}

void BaseCameraScript::ZoomZero(float dt) {
    // Takes height and depth from the aimed stance but centres the camera sideways.
    ZoomTowards({0, cameraDistanceFromPlayerWhenAimed.y, cameraDistanceFromPlayerWhenAimed.z}, dt);
}

void BaseCameraScript::ZoomOut(float dt) {
    Vec3 target = cameraDistanceFromPlayerWhenIdle;
    Player* who = player.TryGet();
    // A roll pulls the camera one metre further back, from -2.5 to -3.5 with the default idle
    // offset.
    if (who && who->upperState == StateKey::ROLL) target.z -= 1;
    ZoomTowards(target, dt);
}

void BaseCameraScript::ZoomRollOut(float dt) {
    Player* who = player.TryGet();
    // The curve-driven glide runs only while the player's formRoll flag is set; otherwise this is
    // the plain approach to the idle offset.
    if (!who || !who->formRoll) {
        CheckCameraCollider(dt);
        return;
    }
    if (glm::distance(cameraDistanceFromPlayer, cameraDistanceFromPlayerWhenIdle) > kNear) {
        curTime += dt;
        cameraDistanceFromPlayer = math::Lerp(cameraDistanceFromPlayer, cameraDistanceFromPlayerWhenIdle,
                                              cameraRollSpeed.Evaluate(curTime) * dt);
    } else {
        // On arrival the clock is cleared for the next roll and the flag dropped, which hands
        // later calls back to CheckCameraCollider.
        curTime = 0;
        who->formRoll = false;
    }
}

void BaseCameraScript::ZoomRun(float dt) {
    ZoomTowards(cameraDistanceFromPlayerWhenRun, dt);
}

void BaseCameraScript::ZoomMelee(float dt) {
    ZoomTowards(cameraDistanceFromPlayerWhenMelee, dt);
}

void BaseCameraScript::CheckCameraCollider(float dt) {
    ZoomTowards(cameraDistanceFromPlayerWhenIdle, dt);
}

void BaseCameraScript::DoCheckCameraDistance(float dt) {
    SceneObject* yaw = anchorY.TryGet();
    SceneObject* pitch = anchorX.TryGet();
    SceneObject* depth = anchorZ.TryGet();
    if (!yaw || !pitch || !depth) return;
    const Vec3& offset = cameraDistanceFromPlayer;
    Vec3 from = yaw->Position();
    // The height is left out, so the probe runs only sideways and back from the yaw anchor; y is
    // put back separately below.
    Vec3 wanted = from + pitch->Right() * offset.x + depth->Forward() * offset.z;
    Vec3 direction = math::Normalize(wanted - from);
    // Matches the probe's reach to the wanted offset: x = 0.5 and z = -2.5 give about 2.55 m.
    float length = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    Player* who = player.TryGet();
    if (Physics::SphereCast(from, kWallProbeRadius, direction, hitArray_, length, 1u << kWallLayer, false)) {
        // A hit takes effect at once, without a glide, so the camera does not spend frames inside
        // the wall. The vector is turned into the pitch anchor's space, and its y is then
        // overwritten.
        lerpedCameraDistanceFromPlayer = pitch->InverseTransformDirection(direction * hitArray_.distance);
        if (who && who->IsAiming()) {
            lerpedCameraDistanceFromPlayer.y = offset.y + testLerpAddY;
            // Remembers the raise, so the camera does not drop by testLerpAddY when aiming ends
            // beside the wall. The flag is cleared once the player moves with no wall in the way.
            isAdd = true;
        } else {
            lerpedCameraDistanceFromPlayer.y = offset.y + (isAdd ? testLerpAddY : 0);
        }
        return;
    }
    InputController* input = who ? who->inputController.TryGet() : nullptr;
    // With the way clear, the applied offset follows the wanted one only while the player moves;
    // standing still keeps the last value. A step of 0.02 s covers 12 % of the remainder.
    if (input && input->IsMoving()) {
        isAdd = false;
        lerpedCameraDistanceFromPlayer =
            math::Lerp(lerpedCameraDistanceFromPlayer, offset, math::Clamp01(dt * kWallApproach));
    }
}

}  // namespace mortwake
