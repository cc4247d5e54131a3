#pragma once

#include <array>

#include "battle/base_camera_script.h"

namespace mortwake {

/// The battle's camera rig: after every frame it follows the player over the shoulder, looks through the sniper
/// scope, rides a cannon or plays a scripted camera move, by the battle's mode; and it draws the joystick, the
/// reticle with its spread, the out-of-range mark and the hit marker.
class TPSSimpleCameraScript : public BaseCameraScript {
public:
    static constexpr float kNoContainerYaw = -9999;  ///< preContainerRY while the player is in no container.
    static constexpr float kArmDistance = 15;        ///< Pixels from the reticle centre at spread 1, before scaling.
    static constexpr float kKnobSize = 100;          ///< Pixels.

    Asset<Texture> normalX, normalX_R, normalY, normalY_R, normalPoint;
    Asset<Texture> normalX_red, normalXR_red, normalY_red, normalYR_red, normalPoint_red;
    Asset<Texture> reticleX, reticleX_R, reticleY, reticleY_R;
    Asset<Texture> reticleX_red, reticleX_red_R, reticleY_red, reticleY_red_R;
    Asset<Texture> shootPoint, shootPoint_red;
    Asset<Texture> joyStickBG, joyStick;
    std::vector<Asset<Texture>> shootReticle;      ///< Corners: top-left, top-right, bottom-right, bottom-left.
    std::vector<Asset<Texture>> shootReticle_red;  ///< The same for a kill.
    Asset<Texture> cannonReticle;
    Asset<Texture> aimOutRange;
    Vec2 reticleScale{1, 1};
    float curFov = 60;
    float offsetH = 0, offsetV = 0;  ///< Degrees of shot kick still to reach the view.
    Ref<PlayerCannon> cannon;
    float shootReticleTemp = 0;  ///< Pixels: the hit marker's spread now.
    float shootReticleOffset = 10;
    float shootReticleFinalPos = 40;
    float diffuseSpeed = 5;
    float rSmooth = 20;
    float preContainerRY = kNoContainerYaw;
    float radius = 1;  ///< Metres: the aim assist's probe.
    float helpMoveCd = 3;
    float curhelpMoveCd = 3;
    Ref<SceneObject> testTarget;
    Quat rotate{1, 0, 0, 0};
    bool needShow = false;

    void CoverReticleX(bool cover, Asset<Texture> a, Asset<Texture> b, Asset<Texture> c, Asset<Texture> d) override;
    void CoverReticleY(bool cover, Asset<Texture> a, Asset<Texture> b, Asset<Texture> c, Asset<Texture> d) override;
    void CoverPoint(bool cover, Asset<Texture> a, Asset<Texture> b) override;
    CameraTypeSelf GetCameraType() const override { return CameraTypeSelf::TPSCamera; }
    void Init(SceneObject* point, GameMode mode) override;
    void InitChildren(const Vec3& position, const Quat& rotation, GameMode mode, bool holdCameraPosition) override;
    void DoShootOffset(float kickH, float kickV) override;
    void SetCameraTarget_Cannon(PlayerCannon* target) override;
    void NormallizedCameraDistance() override;
    void ChangeCameraControl(bool caculateDelta2Player) override;
    /// Remembers the enemy part the aim assist turns to; nullptr forgets it. The speed is not used.
    void CameraRotateToLookAt(SceneObject* target, float speed);

    // Tuning aids for the aim assist; nothing in the game calls them.
    /// Unless the player has an enemy in aim, points the assist at the first live enemy that is not waiting.
    void DoMoveCamera();
    /// Notes the look from the camera to the assist target in `rotate`.
    void Test();
    /// Turns anchorZ part of the way towards the assist target, by the frame time.
    void TestLook();

private:
    void OnWake() override;
    void OnAfterFrame() override;
    void OnGui() override;
    void FollowPlayer(float rx, float ry);
    void SniperView(float rx, float ry);
    void AnimationView();
    void CannonView(float rx, float ry);
    /// Turns by the input and works in the shot kick; `clampOnly` skips the input (paused).
    void TurnByInput(float rx, float ry, float containerYaw, bool withInput, bool fixedPitch);
    void ApplyAnchorOffsets(const Vec3& offset);
    bool TryAssistTurn();
    void TurnPlayerWithView(float dt);
    void DrawPlayerReticle();
    void DrawHitMarker(bool fade);
    void DrawCentred(const Asset<Texture>& texture, Vec2 centre, Vec2 size, bool mirrorX = false, bool mirrorY = false,
                     Color tint = Color::White());
};

}  // namespace mortwake
