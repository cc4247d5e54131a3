/*
 * Drives the battle camera's rig and draws the reticles over its picture. Each frame OnAfterFrame
 * settles the field of view, reads the player's turn input and passes it to the view of the
 * current game mode. The player and sniper views gather input and recoil in `angelH` and `angelV`,
 * then write them to the yaw anchor `anchorY` and the pitch anchor `anchorX`, while the cannon
 * view hands the input to the cannon and the animation view copies an anchor. OnGui then draws the
 * reticle, joystick and hit marker from the player's state, consuming the flag a hit has raised.
 */
#include "battle/tps_simple_camera_script.h"

#include <cmath>

#include "battle/camera_shaker.h"
#include "battle/input_controller.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/weapon_base.h"
#include "enemies/base_enemy.h"
#include "engine/core/describe.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/gui.h"

namespace mortwake {

DESCRIBE(TPSSimpleCameraScript, BaseCameraScript,
         FIELDS(normalX, normalX_R, normalY, normalY_R, normalPoint, normalX_red, normalXR_red, normalY_red,
                normalYR_red, normalPoint_red, reticleX, reticleX_R, reticleY, reticleY_R, reticleX_red, reticleX_red_R,
                reticleY_red, reticleY_red_R, shootPoint, shootPoint_red, joyStickBG, joyStick, shootReticle,
                shootReticle_red, cannonReticle, aimOutRange, shootReticleOffset, shootReticleFinalPos, diffuseSpeed,
                rSmooth, radius, helpMoveCd),
         METHODS(DoMoveCamera, Test, TestLook));

namespace {
constexpr float kTurnFactor = 0.03f;  ///< Degrees of turn per input unit at swing speed 1.
constexpr float kBodyTurnSpeed = 10;  ///< Per second, the player's turn towards the view.
// Per second, how fast the camera closes in on an animation's anchor and field of view.
constexpr float kAniFollowSpeed = 15;
constexpr float kPlayerCatchUp = 0.1f;  ///< Per second, the rig root's offset from the player decays.

// An index past the end gives null, which the hit marker skips, so a texture set may hold fewer
// than four corners.
Asset<Texture> Corner(const std::vector<Asset<Texture>>& set, size_t index) {
    return index < set.size() ? set[index] : nullptr;
}
}  // namespace

void TPSSimpleCameraScript::OnWake() {
    // Both values start equal, so the first frames do not zoom.
    targetFOV = CAMERA_NORMAL_FOV;
    curFov = CAMERA_NORMAL_FOV;
    // Starting at the final position marks the hit marker's spread as finished, so nothing shows
    // until a hit.
    shootReticleTemp = shootReticleFinalPos;
}

void TPSSimpleCameraScript::Init(SceneObject* point, GameMode mode) {
    cameraTransform = &Owner();
    GameScene* scene = GameScene::Self();
    // Without a running battle this becomes an empty Ref, which the per-frame views test for.
    player = scene ? scene->player : Ref<Player>();
    BaseCameraScript::Init(point, mode);
}

void TPSSimpleCameraScript::NormallizedCameraDistance() {
    for (SceneObject* anchor : {anchorX.TryGet(), anchorY.TryGet()}) {
        if (anchor) anchor->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    }
    // The depth anchor loses only its position here; a rotation given to it by TestLook stays.
    if (SceneObject* depth = anchorZ.TryGet()) depth->SetLocalPosition(Vec3(0));
}

// Splits the offset over the anchors, one axis each: (0.5, 1.6, -3) puts 0.5 on the pitch anchor's
// x, 1.6 on the yaw anchor's y and -3 on the depth anchor's z. The other axes are set to 0.
void TPSSimpleCameraScript::ApplyAnchorOffsets(const Vec3& offset) {
    if (SceneObject* pitch = anchorX.TryGet()) pitch->SetLocalPosition({offset.x, 0, 0});
    if (SceneObject* yaw = anchorY.TryGet()) yaw->SetLocalPosition({0, offset.y, 0});
    if (SceneObject* depth = anchorZ.TryGet()) depth->SetLocalPosition({0, 0, offset.z});
}

// Puts the rig at a new pose with its angles cleared. With `holdCameraPosition` the camera's world
// pose is read before the rig moves and written back last, so the picture does not jump along with
// the rig.
void TPSSimpleCameraScript::InitChildren(const Vec3& position, const Quat& rotation, GameMode mode,
                                         bool holdCameraPosition) {
    angelH = angelV = 0;
    Camera* camera = cameraComponent.TryGet();
    Vec3 heldPosition = camera ? camera->Owner().Position() : Vec3(0);
    Quat heldRotation = camera ? camera->Owner().Rotation() : Quat(1, 0, 0, 0);
    Owner().SetPose(position, rotation);
    NormallizedCameraDistance();
    if (mode == GameMode::PlayerMode) {
        ApplyAnchorOffsets(cameraDistanceFromPlayer);
        // Set outright, so FollowPlayer starts at the full distance instead of easing in from the
        // last one.
        lerpedCameraDistanceFromPlayer = cameraDistanceFromPlayer;
    } else if (mode == GameMode::SnipeMode) {
        ApplyAnchorOffsets(cameraDistanceFromPlayerWhenSnipe);
    }
    if (holdCameraPosition && camera) camera->Owner().SetPose(heldPosition, heldRotation);
}

// With the delta taken, the rig keeps its present place beside the player and FollowPlayer lets
// that offset fade, which avoids a jump when control returns.
void TPSSimpleCameraScript::ChangeCameraControl(bool caculateDelta2Player) {
    if (caculateDelta2Player) {
        if (Player* who = player.TryGet()) deltaToPlayer = Owner().Position() - who->Owner().Position();
    }
    GameMode mode = Mode();
    // Animation and sniper modes keep whatever turn limits are already set.
    if (mode != GameMode::Animation && mode != GameMode::SnipeMode) ResetTurnRange();
}

// Stores the kick without moving the view; TurnByInput releases it over the next frames. For
// positive kicks the sideways part goes randomly left or right, while the vertical part only adds
// up.
void TPSSimpleCameraScript::DoShootOffset(float kickH, float kickV) {
    Random& random = Random::Shared();
    float sign = random.Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f;
    offsetH += random.Range(0.0f, kickH) * sign;
    offsetV += random.Range(0.0f, kickV);
}

void TPSSimpleCameraScript::SetCameraTarget_Cannon(PlayerCannon* target) {
    cannon = target;
}

void TPSSimpleCameraScript::CameraRotateToLookAt(SceneObject* target, float) {
    // Only the target is noted here. The turn is made by TryAssistTurn, in player mode and once
    // the shaker allows it.
    testTarget = target;
}

void TPSSimpleCameraScript::DoMoveCamera() {
    Player* who = player.TryGet();
    GameScene* scene = GameScene::Self();
    // A player already aiming at an enemy keeps the present target.
    if ((who && who->aimState == AimState::Aimed) || !scene) return;
    for (const Ref<BaseEnemy>& entry : scene->GetEnemys()) {
        BaseEnemy* enemy = entry.TryGet();
        // Takes the first living enemy in the scene's list that is not waiting, which need not be
        // the nearest.
        if (enemy && enemy->hp > 0 && enemy->State() != BaseEnemy::WAIT_STATE) {
            testTarget = &enemy->Owner();
            return;
        }
    }
}

void TPSSimpleCameraScript::Test() {
    SceneObject* target = testTarget.TryGet();
    Camera* camera = cameraComponent.TryGet();
    // The result is kept in `rotate` and turns nothing by itself.
    if (target && camera) rotate = math::LookRotation(target->Position() - camera->Owner().Position());
}

void TPSSimpleCameraScript::TestLook() {
    SceneObject* target = testTarget.TryGet();
    SceneObject* node = anchorZ.TryGet();
    if (!target || !node) return;
    const Quat look = math::LookRotation(target->Position() - node->Position());
    // The frame time is the share of the way turned: 0.02 s covers 2 percent of the remaining
    // angle.
    node->SetRotation(math::Slerp(node->Rotation(), look, Time::Delta()));
}

// The textures come as left, left red, right, right red. When `cover` is false they are ignored
// and the normal set returns.
void TPSSimpleCameraScript::CoverReticleX(bool cover, Asset<Texture> a, Asset<Texture> b, Asset<Texture> c,
                                          Asset<Texture> d) {
    reticleX = cover ? a : normalX;
    reticleX_red = cover ? b : normalX_red;
    reticleX_R = cover ? c : normalX_R;
    reticleX_red_R = cover ? d : normalXR_red;
}

// The same order as CoverReticleX, with upper and lower arms in place of left and right.
void TPSSimpleCameraScript::CoverReticleY(bool cover, Asset<Texture> a, Asset<Texture> b, Asset<Texture> c,
                                          Asset<Texture> d) {
    reticleY = cover ? a : normalY;
    reticleY_red = cover ? b : normalY_red;
    reticleY_R = cover ? c : normalY_R;
    reticleY_red_R = cover ? d : normalYR_red;
}

void TPSSimpleCameraScript::CoverPoint(bool cover, Asset<Texture> a, Asset<Texture> b) {
    shootPoint = cover ? a : normalPoint;
    shootPoint_red = cover ? b : normalPoint_red;
}

void TPSSimpleCameraScript::OnAfterFrame() {
    deltaTime = Time::Delta();
    GameMode mode = Mode();
    Camera* camera = cameraComponent.TryGet();
    // In animation mode AnimationView sets the field of view, so the zoom here would work against
    // it.
    if (mode != GameMode::Animation) {
        curFov = math::Lerp(curFov, targetFOV, math::Clamp01(deltaTime * cameraZoomSpeed));
        if (camera) camera->fieldOfView = curFov;
    }
    // Turning slows with the zoom: at half the normal field of view the same drag turns half as
    // far, which keeps its effect on screen about even.
    float k = curFov / CAMERA_NORMAL_FOV;
    Player* who = player.TryGet();
    InputController* input = who ? who->inputController.TryGet() : nullptr;
    Vec2 turn = input ? input->CameraRotation() : Vec2(0);
    float rx = k * turn.x, ry = k * turn.y;
    switch (mode) {
        case GameMode::PlayerMode: FollowPlayer(rx, ry); break;
        case GameMode::SnipeMode: SniperView(rx, ry); break;
        case GameMode::Animation: AnimationView(); break;
        case GameMode::CannonMode: CannonView(rx, ry); break;
        default: break;
    }
}

// Adds this frame's input and a share of the pending recoil to the angles, then limits them. The
// limits come last so that neither source can carry the view beyond them.
void TPSSimpleCameraScript::TurnByInput(float rx, float ry, float containerYaw, bool withInput, bool fixedPitch) {
    if (withInput) {
        // An input of 10 with all speeds at 1 turns the view by 0.3 degrees. The container's own
        // turn is added as it is, so the view swings with the vehicle.
        angelH = containerYaw + angelH + rx * kTurnFactor * cameraSwingSpeed * swingSpeedHorizontal;
        angelV += ry * kTurnFactor * cameraSwingSpeed * swingSpeedVertical;
    }
    float decay = math::Clamp01(offsetLerpSpeed * Time::Delta());
    float newH = math::Lerp(offsetH, 0.0f, decay), newV = math::Lerp(offsetV, 0.0f, decay);
    // What leaves the pending kick enters the angle. With `offsetH` at 2 and a decay of 0.25, the
    // angle gains 0.5 and 1.5 remains for later frames; the view is not brought back afterwards.
    angelH += offsetH - newH;
    angelV += offsetV - newV;
    offsetH = newH;
    offsetV = newV;
    // Placed after input and recoil, so a fixed pitch overrides both, yet it still has to pass the
    // limits below.
    if (fixedPitch && isAngelVFixed) angelV = fixedAngelV;
    angelV = std::clamp(angelV, minAngelV, maxAngelV);
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10, before the yaw limits apply.
    angelH = std::clamp(std::fmod(angelH, 360.0f), minAngelH, maxAngelH);
}

// The angles are found first, then the root is moved to the player, the anchors are eased towards
// the angles and the body is turned after them. A dead player is still followed, but the anchors
// stop turning.
void TPSSimpleCameraScript::FollowPlayer(float rx, float ry) {
    float dt = deltaTime;
    Player* who = player.TryGet();
    float containerYaw = 0;
    SceneObject* container = who ? who->curContainer.TryGet() : nullptr;
    if (container) {
        float yaw = container->EulerAngles().y;
        // Only the change since the last frame counts: a truck going from 90 to 93 degrees adds 3.
        // On the first frame aboard there is no earlier yaw, so nothing is added.
        if (preContainerRY != kNoContainerYaw) containerYaw = yaw - preContainerRY;
        preContainerRY = yaw;
    } else {
        // Forgotten on leaving, so that boarding a second container does not jerk the view by the two yaws'
        // difference.
        preContainerRY = kNoContainerYaw;
    }
    // While the game is paused the angles hold, so drags on the screen do not turn the view.
    if (Time::Scale() != 0) {
        if (who && who->upperState == StateKey::CLIMB) {
            Vec3 climb = math::ToEuler(who->ClimbRotation());
            // The climb's yaw is in the world, while `angelH` is relative to the rig's root, so
            // the root's yaw is taken off.
            angelH = climb.y - Owner().EulerAngles().y;
            angelV = climb.x;
        } else {
            TurnByInput(rx, ry, containerYaw, true, true);
        }
    }
    // The offset fades slowly: after 10 seconds roughly 37 percent of it is left.
    deltaToPlayer = math::Lerp(deltaToPlayer, Vec3(0), math::Clamp01(dt * kPlayerCatchUp));
    if (who) Owner().SetPosition(who->Owner().Position() + deltaToPlayer);
    if (who && who->upperState != StateKey::DEAD) {
        if (!TryAssistTurn()) {
            // The cooldown runs down in frames without an assisted turn, so it begins with the
            // frame after one.
            if (curhelpMoveCd > 0)
                curhelpMoveCd -= Time::Delta();
            else
                curhelpMoveCd = 0;
            // The angles are goals that the anchors approach. The clamp keeps a long frame from
            // carrying them past the goal.
            float t = math::Clamp01(rSmooth * dt);
            if (SceneObject* pitch = anchorX.TryGet()) {
                pitch->SetLocalRotation(math::Slerp(pitch->LocalRotation(), math::FromEuler({-angelV, 0, 0}), t));
            }
            if (SceneObject* yaw = anchorY.TryGet()) {
                yaw->SetLocalRotation(math::Slerp(yaw->LocalRotation(), math::FromEuler({0, angelH, 0}), t));
            }
        }
    }
    DoCheckCameraDistance(dt);
    ApplyAnchorOffsets(lerpedCameraDistanceFromPlayer);
    // Comes after the yaw anchor has turned, since the body is eased towards that anchor's
    // rotation.
    TurnPlayerWithView(dt);
}

// Snaps the view to `testTarget` when the shaker has raised `canChangeMove` and the cooldown is
// over. True tells FollowPlayer to leave out its smoothing for this frame.
bool TPSSimpleCameraScript::TryAssistTurn() {
    CameraShaker* shaker = CameraShaker::Instance();
    SceneObject* target = testTarget.TryGet();
    Camera* camera = cameraComponent.TryGet();
    if (!target || !shaker || !shaker->canChangeMove || curhelpMoveCd > 0 || !camera) return false;
    curhelpMoveCd = helpMoveCd;
    Vec3 look = target->Position() - camera->Owner().Position();
    rotate = math::LookRotation(look);
    Vec3 euler = math::ToEuler(rotate);
    // Turned into the root's frame, because the yaw anchor is set by its local rotation.
    angelH = euler.y - Owner().EulerAngles().y;
    // Euler pitch reads back in [0, 360): a look above the horizon comes out near 360. Only such wrapped values
    // are brought back, so a target far below stays below rather than flipping the view up.
    angelV = -euler.x;
    // A look 10 degrees up reads as 350, giving -350 and then 10. A look 20 degrees down reads as
    // 20 and stays -20.
    if (angelV < -180) angelV += 360;
    if (SceneObject* yaw = anchorY.TryGet()) yaw->SetLocalRotation(math::FromEuler({0, angelH, 0}));
    if (SceneObject* pitch = anchorX.TryGet()) pitch->SetLocalRotation(math::FromEuler({-angelV, 0, 0}));
    // Lowered once used, so each raising of the flag gives one turn.
    shaker->canChangeMove = false;
    return true;
}

void TPSSimpleCameraScript::TurnPlayerWithView(float dt) {
    Player* who = player.TryGet();
    SceneObject* yaw = anchorY.TryGet();
    if (!who || !yaw) return;
    StateKey upper = who->upperState;
    // In these states the body keeps its own facing while the camera turns around it; a player who
    // is idle both above and below is also left alone.
    if (upper == StateKey::DEAD || upper == StateKey::PATHMOVE || upper == StateKey::CLIMB ||
        upper == StateKey::PICKUP || (upper == StateKey::IDLE && who->lowerState == StateKey::DOWN_IDLE)) {
        return;
    }
    SceneObject& body = who->Owner();
    body.SetRotation(math::Slerp(body.Rotation(), yaw->Rotation(), math::Clamp01(dt * kBodyTurnSpeed)));
}

// Sets the anchors straight from the angles, without the easing of FollowPlayer, so the scope
// answers at once. A pause drops the input, and a fixed pitch is not applied in this view.
void TPSSimpleCameraScript::SniperView(float rx, float ry) {
    TurnByInput(rx, ry, 0, Time::Scale() != 0, false);
    if (SceneObject* pitch = anchorX.TryGet()) pitch->SetLocalRotation(math::FromEuler({-angelV, 0, 0}));
    if (SceneObject* yaw = anchorY.TryGet()) yaw->SetLocalRotation(math::FromEuler({0, angelH, 0}));
    ApplyAnchorOffsets(cameraDistanceFromPlayerWhenSnipe);
}

void TPSSimpleCameraScript::AnimationView() {
    Camera* camera = cameraComponent.TryGet();
    // `aniAnchor` takes precedence over the animated camera's anchor. With it set, the field of
    // view is left alone, since that comes from `aniCamera`.
    SceneObject* anchor = aniAnchor ? aniAnchor.TryGet() : cameraAniAnchor.TryGet();
    if (!camera || !anchor) return;
    if (!aniAnchor) {
        if (Camera* animated = aniCamera.TryGet()) {
            camera->fieldOfView =
                math::Lerp(camera->fieldOfView, animated->fieldOfView, math::Clamp01(Time::Delta() * kAniFollowSpeed));
            // Kept in step so that the next mode zooms on from what is on screen instead of
            // jumping to an older value.
            curFov = camera->fieldOfView;
        }
    }
    SceneObject& view = camera->Owner();
    if (lerpToAni) {
        float t = math::Clamp01(deltaTime * kAniFollowSpeed);
        view.SetPose(math::Lerp(view.Position(), anchor->Position(), t),
                     math::Slerp(view.Rotation(), anchor->Rotation(), t));
    } else {
        view.SetPose(anchor->Position(), anchor->Rotation());
    }
    // Uses the same fading offset as FollowPlayer, so the root stays with the player through the
    // animation.
    if (followPlayerInAni) {
        deltaToPlayer = math::Lerp(deltaToPlayer, Vec3(0), math::Clamp01(deltaTime * kPlayerCatchUp));
        if (Player* who = player.TryGet()) Owner().SetPosition(who->Owner().Position() + deltaToPlayer);
    }
}

// Here the input turns the cannon, not `angelH` and `angelV`. The rig copies the cannon's camera
// anchor after that turn, so both move in the same frame.
void TPSSimpleCameraScript::CannonView(float rx, float ry) {
    PlayerCannon* ridden = cannon.TryGet();
    if (!ridden) return;
    SetTargetFOV(CAMERA_CANNON_FOV, false);
    ridden->SetRotation(rx, ry);
    if (SceneObject* anchor = ridden->cameraAnchor.TryGet()) Owner().SetPose(anchor->Position(), anchor->Rotation());
}

void TPSSimpleCameraScript::DrawCentred(const Asset<Texture>& texture, Vec2 centre, Vec2 size, bool mirrorX,
                                        bool mirrorY, Color tint) {
    if (!texture) return;
    // A rectangle that starts at 1 with height -1 reads the texture upside down; the sideways
    // mirror goes to the draw call as a flag.
    Rect uv = mirrorY ? Rect{0, 1, 1, -1} : Rect{0, 0, 1, 1};
    // The GUI wants a corner: a centre of 100 and a width of 40 start at 80.
    Gui::DrawTexture({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, texture, tint, mirrorX, uv);
}

void TPSSimpleCameraScript::OnGui() {
    GameScene* scene = gameScene.TryGet();
    Player* who = player.TryGet();
    // The drawing helpers below use `player` without testing it, so they rely on this check.
    if (!scene || !who || scene->PlayingState() != GamePlayingState::Playing) return;
    if (who->upperState == StateKey::CLIMB) return;
    GameMode mode = scene->GetGameMode();
    if (mode == GameMode::PlayerMode) {
        DrawPlayerReticle();
    } else if (mode == GameMode::CannonMode) {
        if (cannonReticle) {
            Vec2 size = Vec2(cannonReticle->Size()) * screenYScale;
            DrawCentred(cannonReticle, reticlePosition, size);
        }
        DrawHitMarker(false);
    }
}

// Draws from back to front: joystick, centre point, four arms, out-of-range sign and hit marker.
// The arms' spread is eased here as well, so it advances with each drawing.
void TPSSimpleCameraScript::DrawPlayerReticle() {
    Player* who = player.TryGet();
    InputController* input = who->inputController.TryGet();
    if (input && input->containsMoveTouch) {
        // The ring follows the thumb anywhere on the left half, also next to the status panels, which stay
        // readable over it.
        Gui::BeginUnderPages();
        float ring = input->thumbRadius * 2;
        // Touches count upwards from the bottom and the GUI downwards from the top: at a screen
        // height of 1080, a touch at 200 is drawn at 880.
        Vec2 centre{input->thumbCenter.x, ScreenHeight - input->thumbCenter.y};
        DrawCentred(joyStickBG, centre, {ring, ring});
        DrawCentred(joyStick, {input->moveTouchPosition.x, ScreenHeight - input->moveTouchPosition.y},
                    {kKnobSize, kKnobSize});
        Gui::EndUnderPages();
    }
    bool aimed = who->aimState == AimState::Aimed;
    Asset<Texture> point = aimed ? shootPoint_red : shootPoint;
    if (point && who->canReload) DrawCentred(point, reticlePosition, Vec2(point->Size()) * screenYScale);
    if (WeaponBase* gun = who->CurWeapon()) {
        float dt = Time::Delta();
        bool moving = input && input->IsMoving();
        float e = gun->GetExpectReticleOffset(!moving, dt, gun->move_shrink);
        // The gun's state picks how fast the arms move: spreading after a shot comes first, then
        // shrinking while it still fires, then the rate for moving or resting.
        float rate = gun->ExpandReticle() ? gun->diffuse_shoot
                     : gun->IsShooting()  ? gun->shrink_shoot
                                          : gun->move_shrink;
        // Clamped so that a long frame lands on the expected spread and does not overshoot it.
        reticleScale = glm::mix(reticleScale, Vec2(e, e), math::Clamp01(rate * dt));
    }
    if (who->canReload) {
        Vec2 sizeX = reticleX ? Vec2(reticleX->Size()) * screenYScale : Vec2(0);
        Vec2 sizeY = reticleY ? Vec2(reticleY->Size()) * screenYScale : Vec2(0);
        // Arms sit at their base distance times the spread, scaled to the screen's height; at
        // twice the spread they stand twice as far from the centre.
        float dx = kArmDistance * reticleScale.x * screenYScale, dy = kArmDistance * reticleScale.y * screenYScale;
        Vec2 c = reticlePosition;
        DrawCentred(aimed ? reticleX_red : reticleX, {c.x - dx, c.y}, sizeX);
        DrawCentred(aimed ? reticleY_red : reticleY, {c.x, c.y - dy}, sizeY);
        // The right arm is drawn mirrored and the lower one upside down, so their textures are
        // laid out like those of the left and upper arms.
        DrawCentred(aimed ? reticleX_red_R : reticleX_R, {c.x + dx, c.y}, sizeX, true);
        DrawCentred(aimed ? reticleY_red_R : reticleY_R, {c.x, c.y + dy}, sizeY, false, true);
    }
    if (who->aimState == AimState::OutRange && aimOutRange) {
        DrawCentred(aimOutRange, reticlePosition, Vec2(aimOutRange->Size()));
    }
    DrawHitMarker(true);
}

// Plays the marker's spread from `shootReticleOffset` to `shootReticleFinalPos`. A new hit
// restarts it even in mid-spread, and its first frame draws nothing. The flag is cleared here, so
// one hit starts it once.
void TPSSimpleCameraScript::DrawHitMarker(bool fade) {
    Player* who = player.TryGet();
    if (who->hasShootedEnemy) {
        who->hasShootedEnemy = false;
        shootReticleTemp = shootReticleOffset;
        return;
    }
    // Easing gets ever closer without quite arriving, so within 1 unit the marker counts as
    // finished and disappears.
    if (std::abs(shootReticleTemp - shootReticleFinalPos) < 1) return;
    shootReticleTemp = math::Lerp(shootReticleTemp, shootReticleFinalPos, math::Clamp01(Time::Delta() * diffuseSpeed));
    Color tint = Color::White();
    // Opaque at the start and clear at the end: from 10 to 30, a position of 20 gives an alpha of
    // 0.5.
    if (fade) tint.a = 1 - (shootReticleTemp - shootReticleOffset) / (shootReticleFinalPos - shootReticleOffset);
    const auto& set = who->hasShootedEnemyDead ? shootReticle_red : shootReticle;
    float s = shootReticleTemp + shootReticleOffset;
    // Clockwise from the upper left, as the GUI's y grows downwards; the textures in the set must
    // be in this order.
    const Vec2 corners[4] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
    for (size_t i = 0; i < 4; ++i) {
        Asset<Texture> corner = Corner(set, i);
        if (corner) DrawCentred(corner, reticlePosition + corners[i], Vec2(corner->Size()), false, false, tint);
    }
}

}  // namespace mortwake
