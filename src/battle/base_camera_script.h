#pragma once

#include <string>

#include "battle/camera_param.h"
#include "battle/game_scene.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace mortwake {

class Animator;
class Camera;
class PlayerCannon;
class RadialBlurEffect;
class Texture;

/// The kinds of battle camera.
enum class CameraTypeSelf { TPSCamera = 0, TopWatchingCamera = 1 };

/// The base of the battle's camera rig: where the camera stands behind the player in each stance, how wide it
/// sees, how far it may turn, how it keeps out of walls, and the calls through which the battle moves it. The
/// rig's yaw is on anchorY, its pitch on anchorX and its distance on anchorZ.
class BaseCameraScript : public Component {
public:
    static constexpr float DESIGN_SCREEN_WIDTH = 1280;
    static constexpr float DESIGN_SCREEN_HEIGHT = 720;
    static constexpr float kWallProbeRadius = 0.2f;  ///< Metres.
    static constexpr float kCullDistance = 200;      ///< Metres, every layer but the sky box.
    static constexpr float kSkyCullDistance = 1000;
    static constexpr int kSkyBoxLayer = 13;
    static constexpr int kWallLayer = 28;

    Ref<Camera> cameraComponent;
    Ref<SceneObject> cameraAniAnchor;
    Ref<Camera> aniCamera;
    Ref<SceneObject> anchorX;
    Ref<SceneObject> anchorY;
    Ref<SceneObject> anchorZ;
    Ref<Animator> animator;
    Ref<SceneObject> cameraTransform;
    Ref<GameScene> gameScene;
    Ref<Player> player;

    float angelH = 0;  ///< Degrees of yaw relative to the rig root.
    float angelV = 0;  ///< Degrees of pitch; positive looks up.
    float deltaTime = 0;

    Vec3 cameraDistanceFromPlayerWhenIdle{0.5f, 1.6f, -2.5f};  ///< x right, y up, z forward (behind: negative).
    Vec3 cameraDistanceFromPlayerWhenAimed{0.6f, 1.5f, -1.5f};
    Vec3 cameraDistanceFromPlayerWhenRun{0.4f, 1.6f, -3};
    Vec3 cameraDistanceFromPlayerWhenSnipe{0, 0, -1.63f};
    Vec3 cameraDistanceFromPlayerWhenMelee{0.5f, 1.6f, -2};
    Vec3 cameraDistanceFromPlayer{0};        ///< The offset wanted now.
    Vec3 lerpedCameraDistanceFromPlayer{0};  ///< The offset applied, after the wall check.

    float CAMERA_RUN_FOV = 45;
    float CAMERA_AIM_FOV = 45;
    float CAMERA_NORMAL_FOV = 60;
    float CAMERA_CANNON_FOV = 40;
    float CAMERA_Melee_FOV = 60;
    float cameraZoomSpeed = 3;  ///< Per second, as a lerp factor.
    Curve cameraRollSpeed;      ///< Approach rate after a roll, by seconds since it ended.
    float cameraSwingSpeed = 15;
    float swingSpeedVertical = 1.5f;
    float swingSpeedHorizontal = 1.7f;
    float offsetLerpSpeed = 30;
    float minAngelV = -40, maxAngelV = 40;
    float minAngelH = -360, maxAngelH = 360;
    bool isAngelVFixed = false;
    float fixedAngelV = 0;

    Vec2 reticlePosition{0};  ///< Screen pixels.
    float ScreenWidth = 0, ScreenHeight = 0;
    float screenXScale = 1, screenYScale = 1;
    float targetFOV = 40;
    Ref<RadialBlurEffect> radialBlur;
    CameraParam defaultCameraParam;
    Vec3 defaultSnipeCameraParam{0};
    Ref<SceneObject> aniAnchor;
    bool lerpToAni = false;
    bool followPlayerInAni = false;
    Vec3 deltaToPlayer{0};
    float curTime = 0;  ///< Seconds since the glide back from a roll began.
    float testLerpAddY = 0.3f;
    bool isAdd = false;

    Camera* MainCamera() const { return cameraComponent.TryGet(); }
    SceneObject* CameraTransform() const { return cameraTransform.TryGet(); }
    Vec2 ReticlePosition() const { return reticlePosition; }
    void SetReticlePosition(Vec2 position) { reticlePosition = position; }
    /// The point at the player's depth straight ahead of the camera: where shots and the aim probe start.
    Vec3 Anchor() const;
    Vec3 GetPlayerLookAtPosition(float distance) const;
    bool IsInViewport(const Vec3& point) const;
    float GetPosRange() const { return angelV; }
    void SetSnipeCameraParam(bool useDefault, const Vec3& offset);
    void SetPlayerCameraParam(bool useDefault, const CameraParam& param);
    void SetSnipeCameraFinalBulletAnchor(SceneObject* anchor) { snipeFinalBulletAnchor_ = anchor; }
    void SetCameraSwingSpeed(float speed) { cameraSwingSpeed = speed; }
    void SetCameraTurnRange(float minH, float maxH, float minV, float maxV);
    void ResetTurnRange();
    void PlayAnimation(const std::string& name, bool lerp, SceneObject* anchor, bool followPlayer);
    /// Plays the state "NULL" and puts the camera back on the rig where `Init` found it.
    void ResetAnimation();
    void SetRadialBlurEnable(bool enable);
    void SetRadialBlurFactor(float factor);
    void DoCheckCameraDistance(float dt);
    void NormalizedRootRotation() {}

    virtual void SetCameraRotation(SceneObject*) {}
    virtual void ResetCameraPosition() {}
    virtual void SetCameraPosition(SceneObject*) {}
    virtual void CoverReticleX(bool, Asset<Texture>, Asset<Texture>, Asset<Texture>, Asset<Texture>) {}
    virtual void CoverReticleY(bool, Asset<Texture>, Asset<Texture>, Asset<Texture>, Asset<Texture>) {}
    virtual void CoverPoint(bool, Asset<Texture>, Asset<Texture>) {}
    virtual CameraTypeSelf GetCameraType() const = 0;
    virtual void Init(SceneObject* point, GameMode mode);
    virtual void InitChildren(const Vec3&, const Quat&, GameMode, bool) {}
    virtual void DoShootOffset(float, float) {}
    virtual void SetTargetFOV(float fov, bool reset);
    virtual void SetSnipeUISliderValue(float value);
    virtual void SetCameraTarget_Cannon(PlayerCannon*) {}
    virtual void ZoomIn(float dt);
    virtual void ZoomZero(float dt);
    virtual void ZoomOut(float dt);
    virtual void ZoomRollOut(float dt);
    virtual void ZoomRun(float dt);
    virtual void ZoomMelee(float dt);
    virtual void CheckCameraCollider(float dt);
    virtual void NormallizedCameraDistance() {}
    virtual void ChangeCameraControl(bool) {}

    /// Gives `camera` the battle's per-layer culling distances.
    static void SetCullDistances(Camera& camera);

protected:
    /// The current offset, each axis a step of `dt` towards `target`.
    void ZoomTowards(const Vec3& target, float dt);
    /// The battle's mode, or PlayerMode outside a battle.
    GameMode Mode() const;
    Ref<SceneObject> snipeFinalBulletAnchor_;
    RaycastHit hitArray_;  ///< The wall check's one-entry buffer.
    // The camera's pose under its rig node at Init: an animation view moves the camera itself, and the rig's
    // template has no animator whose "NULL" state would put it back.
    Vec3 cameraHomePosition_{0};
    Quat cameraHomeRotation_{1, 0, 0, 0};
};

}  // namespace mortwake
