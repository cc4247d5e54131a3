/*
 * Steps the battle camera through following, turning, zooming, wall avoidance, aim assist,
 * containers, a cannon and scripted moves, and checks the shaker that kicks the camera's node. The
 * tests share a fixture that supplies the world, player, input, driver and scene. They write to
 * those or to the camera's public fields, call Step for a number of frames, then compare the
 * fields and poses that result. Many effects show after a Step and not at the assignment, so the
 * order of set-up, step and check matters. ShakeTest adds a ready-made shot to the same fixture
 * and works through the CameraShaker instance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/camera_shaker.h"
#include "battle/constant.h"
#include "battle/player_cannon.h"
#include "battle/weapon_base.h"
#include "battle_fixture.h"
#include "enemies/base_enemy.h"
#include "engine/scene/time.h"

namespace mortwake::testing {
namespace {

using CameraTest = BattleFixture;

// Compares component by component, so a failure names the axis that is off; the tolerance applies
// to each axis and not to the distance.
void ExpectNear(Vec3 expected, Vec3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST_F(CameraTest, StandsBehindTheShoulderAndFollowsThePlayer) {
    const Vec3 idle = camera->cameraDistanceFromPlayerWhenIdle;
    Step();
    // Behind, above and to the right of the player, looking the way it faces.
    ExpectNear(player->Owner().Position() + Vec3(idle.x, idle.y, idle.z), View().Owner().Position());
    ExpectNear(math::kForward, View().Owner().Forward());
    EXPECT_EQ(Vec2(640, 360), camera->reticlePosition);

    player->Owner().SetPosition({3, 0, 5});
    Step();
    ExpectNear(Vec3(3, 0, 5) + idle, View().Owner().Position());
}

// With input 10 and swing speed 10 the first step gives 10 * 0.03 * 10 * 1.7 = 5.1 degrees. The
// vertical input of 1000 runs far past the limit and must end exactly on MAX_ANGLE_V.
TEST_F(CameraTest, TurnsByTheInputSlowerWhenZoomedAndWithinItsLimits) {
    camera->SetCameraSwingSpeed(10);
    input->cameraRotation = {10, 0};
    Step();
    EXPECT_NEAR(10 * 0.03f * 10 * 1.7f, camera->angelH, 1e-4f);
    input->cameraRotation = {0, 1000};
    Step();
    EXPECT_FLOAT_EQ(Constant::MAX_ANGLE_V, camera->angelV);

    // At half the normal field of view the same input turns half as far.
    input->cameraRotation = {10, 0};
    camera->angelH = 0;
    // The target and the current value are both put at 30, so the result does not depend on how
    // far a zoom has got. Half of 5.1 gives about 2.55 degrees.
    camera->SetTargetFOV(30, true);
    camera->curFov = 30;
    Step();
    EXPECT_NEAR(10 * 0.03f * 10 * 1.7f * 0.5f, camera->angelH, 0.05f);

    // A whole turn wraps before the clamp, keeping its sign.
    struct Case {
        float start, expected;
    };
    input->cameraRotation = {0, 0};
    // With no input the step just normalises the angle: 370 loses a turn and becomes 10, -370
    // becomes -10 and not 350, and 90 is left as it is.
    for (Case c : {Case{370, 10}, Case{-370, -10}, Case{90, 90}}) {
        camera->angelH = c.start;
        Step();
        EXPECT_NEAR(c.expected, camera->angelH, 1e-3f) << c.start;
    }
}

TEST_F(CameraTest, IgnoresTurnsWhilePaused) {
    input->cameraRotation = {10, 10};
    Time::SetScale(0);
    Step(3);
    EXPECT_EQ(0, camera->angelH);
    EXPECT_EQ(0, camera->angelV);
    // The scale is static state of Time and not of this camera, so the test puts it back itself.
    Time::SetScale(1);
}

TEST_F(CameraTest, ComesInFrontOfAWallAndGoesBackOnlyOnceThePlayerMoves) {
    Step();
    // Multiplying by (1, 0, 1) drops the height, so the distances compared here are horizontal.
    const float idleDistance = glm::length(camera->lerpedCameraDistanceFromPlayer * Vec3(1, 0, 1));
    SceneObject& wall = Box("Wall", {0, 1.65f, -1.2f}, {6, 4, 0.2f}, 28);
    Step();
    const Vec3 pulled = camera->lerpedCameraDistanceFromPlayer;
    EXPECT_LT(glm::length(pulled * Vec3(1, 0, 1)), 1.2f);
    EXPECT_LT(glm::length(pulled * Vec3(1, 0, 1)), idleDistance);
    // The camera itself is in front of the wall.
    EXPECT_GT(View().Owner().Position().z, -1.1f);

    world.DestroyImmediate(wall);
    Step(5);
    ExpectNear(pulled, camera->lerpedCameraDistanceFromPlayer);  // standing: it stays pulled in
    // Moving is what releases the camera. The 60 steps then give the offset time to glide back to
    // the full distance.
    input->moveDirection = Vec3(0, 0, 1);
    Step(60);
    ExpectNear(camera->cameraDistanceFromPlayer, camera->lerpedCameraDistanceFromPlayer, 0.01f);
}

// Against a wall, aiming lifts the offset by testLerpAddY. In the second step the aiming has ended
// but the wall is still there, so the height must stay; dropping it at once would fail the last
// check.
TEST_F(CameraTest, RisesAtAWallWhileAimingAndStaysRaisedUntilTheWayIsClear) {
    Box("Wall", {0, 1.65f, -1.2f}, {6, 4, 0.2f}, 28);
    driver->isAiming = true;
    Step();
    const float y = camera->cameraDistanceFromPlayer.y;
    EXPECT_NEAR(y + camera->testLerpAddY, camera->lerpedCameraDistanceFromPlayer.y, 1e-4f);
    driver->isAiming = false;
    Step();
    EXPECT_NEAR(y + camera->testLerpAddY, camera->lerpedCameraDistanceFromPlayer.y, 1e-4f);
}

TEST_F(CameraTest, ZoomsToEachStance) {
    camera->ZoomIn(1);  // speed 3 x 1 s: lands exactly
    EXPECT_EQ(camera->cameraDistanceFromPlayerWhenAimed, camera->cameraDistanceFromPlayer);
    // Zeroes the sideways part and keeps the aimed height and depth.
    camera->ZoomZero(1);
    EXPECT_EQ(Vec3(0, camera->cameraDistanceFromPlayerWhenAimed.y, camera->cameraDistanceFromPlayerWhenAimed.z),
              camera->cameraDistanceFromPlayer);
    // Rolling has no offset of its own: it is the idle one with the camera one unit further back.
    player->upperState = StateKey::ROLL;
    camera->ZoomOut(1);
    Vec3 idle = camera->cameraDistanceFromPlayerWhenIdle;
    EXPECT_EQ(Vec3(idle.x, idle.y, idle.z - 1), camera->cameraDistanceFromPlayer);

    // A small step goes part of the way.
    player->upperState = StateKey::IDLE;
    camera->cameraDistanceFromPlayer = Vec3(0);
    // Speed 3 times 0.1 s covers 0.3 of the way. Starting from zero, that leaves 0.3 of the run
    // offset.
    camera->ZoomRun(0.1f);
    ExpectNear(camera->cameraDistanceFromPlayerWhenRun * 0.3f, camera->cameraDistanceFromPlayer);

    // After a roll the offset glides back along the roll curve, then the flag clears.
    player->formRoll = true;
    // The count of 200 bounds the loop, so a flag that is not cleared fails the check below and
    // does not hang the test.
    for (int i = 0; i < 200 && player->formRoll; ++i) camera->ZoomRollOut(kFrame);
    EXPECT_FALSE(player->formRoll);
    EXPECT_LT(glm::distance(idle, camera->cameraDistanceFromPlayer), 0.011f);
}

// The field of view starts at 60 and heads for 45: one step must land strictly between the two,
// and 150 more must settle there.
TEST_F(CameraTest, ApproachesItsTargetFieldOfViewAndTheScopeSlider) {
    camera->SetTargetFOV(camera->CAMERA_AIM_FOV, false);
    Step();
    EXPECT_LT(View().fieldOfView, 60);
    EXPECT_GT(View().fieldOfView, 45);
    Step(150);
    EXPECT_NEAR(45, View().fieldOfView, 0.01f);

    // The slider's zero end is a case of its own: exactly 0 gives 40, while a value just above it
    // starts the scale at 30.
    camera->SetSnipeUISliderValue(0);
    EXPECT_EQ(40, camera->targetFOV);
    camera->SetSnipeUISliderValue(1e-4f);
    EXPECT_NEAR(30, camera->targetFOV, 0.01f);
    SceneObject& held = world.CreateObject("Gun");
    auto& gun = held.AddComponent<WeaponBase>();
    gun.maxScopeIndex = 6;
    player->curWeapon = &gun;
    // The far end depends on the held weapon: it picks the SNIPE_FOV entry at the gun's
    // maxScopeIndex, here 6, so curWeapon is set first.
    camera->SetSnipeUISliderValue(1);
    EXPECT_EQ(Constant::SNIPE_FOV[6], camera->targetFOV);
}

TEST_F(CameraTest, CountsPointsJustOffTheLeftAsInView) {
    Step();
    Camera& view = View();
    // Builds a world point 10 in front of the camera from viewport coordinates, where 0 to 1 spans
    // the picture.
    auto at = [&](float x, float y) { return view.ViewportToWorldPoint({x, y, 10}); };
    EXPECT_TRUE(camera->IsInViewport(at(0.5f, 0.5f)));
    EXPECT_TRUE(camera->IsInViewport(at(-0.1f, 0.5f)));
    EXPECT_FALSE(camera->IsInViewport(at(1.01f, 0.5f)));
    EXPECT_FALSE(camera->IsInViewport(at(0.5f, -0.2f)));
    // A point straight behind the camera still projects to the middle of the picture, so this case
    // needs the depth to be looked at as well.
    EXPECT_FALSE(camera->IsInViewport(view.Owner().Position() - view.Owner().Forward() * 5.0f));
}

TEST_F(CameraTest, AssistTurnKeepsATargetFarBelowBelow) {
    Step();
    SceneObject& target = world.CreateObject("Target");
    Vec3 eye = View().Owner().Position();
    // 50 degrees below the view, straight ahead.
    target.SetPosition(eye + Vec3(0, -std::sin(glm::radians(50.0f)), std::cos(glm::radians(50.0f))) * 10.0f);
    camera->CameraRotateToLookAt(&target, 1);
    // A turn needs the cooldown run out and canChangeMove set. Once the assist has turned, the
    // step takes the flag away and starts the cooldown again, as the last two checks show.
    camera->curhelpMoveCd = 0;
    CameraShaker::Instance()->canChangeMove = true;
    // Makes room for the full 50 degrees down, which angelV counts as about -50.
    camera->minAngelV = -60;
    Step();
    EXPECT_LT(camera->angelV, -40);
    EXPECT_GT(camera->angelV, -60);
    EXPECT_FALSE(CameraShaker::Instance()->canChangeMove);
    EXPECT_EQ(camera->helpMoveCd, camera->curhelpMoveCd);
}

TEST_F(CameraTest, ForgetsAContainersYawOnceThePlayerLeavesIt) {
    SceneObject& first = world.CreateObject("Truck");
    first.SetEulerAngles({0, 30, 0});
    player->curContainer = &first;
    // The first step inside just notes the yaw of 30; the change to 40 is what adds 10 to the
    // view.
    Step();
    first.SetEulerAngles({0, 40, 0});
    Step();
    EXPECT_NEAR(10, camera->angelH, 1e-3f);  // the view turns with the truck
    player->curContainer = nullptr;
    // This step with no container is what drops the remembered yaw. If 40 were kept, boarding at
    // 200 would swing the view by 160.
    Step();
    SceneObject& second = world.CreateObject("Copter");
    second.SetEulerAngles({0, 200, 0});
    player->curContainer = &second;
    Step();
    EXPECT_NEAR(10, camera->angelH, 1e-3f);  // boarding does not jerk the view
}

// The view is put 90 degrees to the side. With IDLE above and DOWN_IDLE below, the body keeps its
// yaw of 0; changing the lower state to walking is enough to bring it round to the view.
TEST_F(CameraTest, TurnsThePlayerWithTheViewUnlessStandingIdle) {
    player->upperState = StateKey::IDLE;  // the keys the camera reads; the player has no states before Init
    player->lowerState = StateKey::DOWN_IDLE;
    camera->angelH = 90;
    Step(30);
    EXPECT_NEAR(0, player->Owner().EulerAngles().y, 1e-3f);  // IDLE on DOWN_IDLE
    player->lowerState = StateKey::DOWN_WALK;
    Step(60);
    EXPECT_NEAR(90, player->Owner().EulerAngles().y, 0.5f);
}

class ShakeTest : public BattleFixture {
protected:
    // A shot with a pitch part and a push-back part, each timed as 0.1 s and then 0.2 s. The back
    // curve and the recoil curve run down from 1 to 0, so both parts end where they began.
    CameraShakeArgs Kick() {
        CameraShakeArgs args;
        args.Type = CameraShakeState::SHOOTING;
        args.Uptrend = 2;
        args.Recoil = 0.1f;
        args.UptrendTime = {0.1f, 0.2f};
        args.UptrendStartCurve = Curve::Line(1, 0, 1);
        args.UptrendBackCurve = Curve::Line(1, 1, 0);
        args.RecoilTime = {0.1f, 0.2f};
        args.RecoilCurve = Curve::Line(1, 1, 0);
        return args;
    }
    CameraShaker& Shaker() { return *CameraShaker::Instance(); }
    SceneObject& Node() { return *Shaker().CameraNode; }
};

TEST_F(ShakeTest, AShotPitchesUpAndPushesBackThenReturns) {
    Shaker().OnShake(Kick());
    Step(4);  // 0.089 s into the rise
    EXPECT_LT(Node().LocalPosition().z, -0.05f);
    EXPECT_GT(Node().LocalEulerAngles().x, 300);  // pitched up reads back near 360
    // At about 0.022 s a frame this is some 0.67 s, well past the 0.3 s the shot lasts.
    Step(30);
    EXPECT_EQ(CameraShakeState::NONE, Shaker().state);
    EXPECT_NEAR(0, Node().LocalPosition().z, 1e-3f);
}

TEST_F(ShakeTest, RapidFireGoesOnPushingFromTheDepthReached) {
    Shaker().OnShake(Kick());
    Step(2);
    // Push-back is negative, so a smaller value after the second shot means the node went deeper.
    float depth = Shaker().recoil;
    Shaker().OnShake(Kick());
    Step();
    EXPECT_LT(Shaker().recoil, depth);  // deeper, not back to the start
}

TEST_F(ShakeTest, FreezesWhilePausedAndDropsShotsDuringAnExplosion) {
    Shaker().OnShake(Kick());
    Step(2);
    Vec3 held = Node().LocalPosition();
    Time::SetScale(0);
    // Ten frames at scale 0 must leave the node exactly where it was, so the comparison has no
    // tolerance.
    Step(10);
    EXPECT_EQ(held, Node().LocalPosition());
    Time::SetScale(1);

    CameraShakeArgs blast;
    blast.Type = CameraShakeState::EXPLODE;
    blast.ExplodeAmplitude = {2, 3, 4};
    blast.ExplodeShakePeriod = 0.2f;
    blast.ExplodeShakeCounts = 2;
    Shaker().OnShake(blast);
    // Fired while the explosion runs, the shot must not replace it, so the state stays EXPLODE.
    Shaker().OnShake(Kick());
    EXPECT_EQ(CameraShakeState::EXPLODE, Shaker().state);
    Step(3);
    EXPECT_NE(0, Shaker().lerp);
    Step(30);
    EXPECT_EQ(CameraShakeState::NONE, Shaker().state);

    // With no shakes to play, the explosion must end within one step and not hold the state.
    blast.ExplodeShakeCounts = 0;
    Shaker().OnShake(blast);
    Step();
    EXPECT_EQ(CameraShakeState::NONE, Shaker().state);
}

TEST_F(ShakeTest, AShotWithoutRecoilNeverMovesTheNode) {
    CameraShakeArgs args = Kick();
    args.Recoil = 0;
    Shaker().OnShake(args);
    Step(2);
    // The second shot arrives while the first is still running, so going on from the depth reached
    // is covered with a recoil of zero too. Exact equality would also catch a NaN in the position.
    Shaker().OnShake(args);
    Step(20);
    EXPECT_EQ(Vec3(0), Node().LocalPosition());
}

TEST_F(CameraTest, TuningAidPointsTheAssistAtTheFirstEnemyThatCanFight) {
    // Makes an enemy and reports it to the scene at once, so the order of these calls is the order
    // in which the camera meets them.
    auto enemy = [&](const char* name, float hp, EnemyState* state, Vec3 at) -> BaseEnemy& {
        SceneObject& body = world.CreateObject(name);
        body.SetPosition(at);
        auto& made = body.AddComponent<BaseEnemy>();
        made.hp = hp;
        made.state = state;
        scene->OnEnemyCreated(made);
        return made;
    };
    // Zero health and the waiting state each rule an enemy out, so of the four the third is the
    // first that counts.
    enemy("Dead", 0, BaseEnemy::IDLE_STATE, {0, 0, 5});
    enemy("Waiting", 100, BaseEnemy::WAIT_STATE, {0, 0, 5});
    BaseEnemy& first = enemy("First", 100, BaseEnemy::MOVE_STATE, {5, 2, 5});
    enemy("Second", 100, BaseEnemy::MOVE_STATE, {-5, 0, 5});
    Step();

    player->aimState = AimState::Aimed;  // an enemy already in aim: nothing to point at
    camera->DoMoveCamera();
    EXPECT_FALSE(camera->testTarget);
    player->aimState = AimState::Missed;
    camera->DoMoveCamera();
    EXPECT_EQ(&first.Owner(), camera->testTarget.TryGet());

    SceneObject& node = *camera->anchorZ;
    const Quat before = node.Rotation();
    const Quat look = math::LookRotation(first.Owner().Position() - node.Position());
    camera->TestLook();  // a part of the way, by the frame time
    // The angle of the rotation left between node and goal must shrink but not reach zero in one
    // frame.
    EXPECT_LT(glm::angle(node.Rotation() * glm::inverse(look)), glm::angle(before * glm::inverse(look)));
    EXPECT_GT(glm::angle(node.Rotation() * glm::inverse(look)), 1e-3f);
}

}  // namespace
}  // namespace mortwake::testing

namespace mortwake::testing {
namespace {

TEST_F(CameraTest, SniperViewTurnsAtOnceWithoutMovingTheRig) {
    Step();
    Vec3 root = camera->Owner().Position();
    scene->ChangeGameMode(GameMode::SnipeMode);
    // The input of 100 would pass both limits, so the step ends on 30 and 10 exactly. The player
    // is moved as well, to show that the rig no longer follows.
    camera->SetCameraTurnRange(-30, 30, -10, 10);
    player->Owner().SetPosition({5, 0, 5});
    input->cameraRotation = {100, 100};
    Step();
    EXPECT_EQ(root, camera->Owner().Position());
    EXPECT_FLOAT_EQ(30, camera->angelH);
    EXPECT_FLOAT_EQ(10, camera->angelV);
    // The anchor has the whole 30 degrees after one step; in this mode there is no gliding.
    EXPECT_NEAR(30, camera->anchorY->LocalEulerAngles().y, 1e-3f);
    EXPECT_EQ(Vec3(0, 0, -1.63f), camera->anchorZ->LocalPosition());
    // Going back to the player restores the turn limits.
    scene->ChangeGameMode(GameMode::PlayerMode);
    EXPECT_EQ(Constant::MAX_ANGLE_H, camera->maxAngelH);
}

TEST_F(CameraTest, RidesACannonAndPlaysScriptedMovesUntilTheModeChanges) {
    SceneObject& gun = world.CreateObject("Cannon");
    auto& cannon = gun.AddComponent<PlayerCannon>();
    SceneObject& seat = gun.AddChild("Seat");
    seat.SetLocalPosition({0, 2, -1});
    cannon.cameraAnchor = &seat;
    camera->SetCameraTarget_Cannon(&cannon);
    scene->ChangeGameMode(GameMode::CannonMode);
    // The 120 steps let the rig glide to the seat and the field of view narrow to 40.
    Step(120);
    EXPECT_EQ(camera->CAMERA_CANNON_FOV, camera->targetFOV);
    EXPECT_NEAR(40, View().fieldOfView, 0.05f);
    ExpectNear(seat.Position(), camera->Owner().Position());

    SceneObject& shot = world.CreateObject("Shot");
    shot.SetPose({10, 5, 10}, math::FromEuler({20, 45, 0}));
    camera->PlayAnimation("", false, &shot, false);
    EXPECT_EQ(GameMode::Animation, scene->GetGameMode());
    Step();
    // Holds the view's offset from its rig during the scripted move. The last check needs it to
    // differ from the later zero offset, which proves that the camera had really left the rig.
    const Vec3 home = View().Owner().LocalPosition();
    ExpectNear(shot.Position(), View().Owner().Position());
    scene->ChangeGameMode(GameMode::PlayerMode);
    Step();
    EXPECT_LT(glm::distance(player->Owner().Position(), camera->Owner().Position()), 0.01f);
    // The camera is back on its rig, not left where the animation put it.
    ExpectNear(Vec3(0), View().Owner().LocalPosition());
    EXPECT_NE(home, View().Owner().LocalPosition());
}

TEST_F(CameraTest, AHitMarkerOpensThenFades) {
    Step();
    // A marker at its final position counts as not shown, so equality here means that nothing is
    // on screen.
    EXPECT_EQ(camera->shootReticleFinalPos, camera->shootReticleTemp);  // none at first
    player->hasShootedEnemy = true;
    Step();
    // The step consumes the player's flag, so one hit opens the marker once. It restarts from
    // shootReticleOffset, grows, and settles within 1 of the final position.
    EXPECT_FALSE(player->hasShootedEnemy);
    EXPECT_EQ(camera->shootReticleOffset, camera->shootReticleTemp);
    Step(5);
    float opening = camera->shootReticleTemp;
    EXPECT_GT(opening, camera->shootReticleOffset);
    Step(200);
    EXPECT_LT(std::abs(camera->shootReticleTemp - camera->shootReticleFinalPos), 1.0f);
}

}  // namespace
}  // namespace mortwake::testing
