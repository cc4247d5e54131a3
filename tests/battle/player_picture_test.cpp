// Plays each role in the Outskirts stage through the battle camera: standing, walking by the joystick and aiming
// with the fire button held, each drawn to a PNG for looking at (MORTWAKE_PICTURES names the folder), and checks
// that the left hand stays on the gun and the gun points where the camera looks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/weapon_base.h"
#include "data/player/player_data.h"
#include "data/player/player_data_system.h"
#include "data/stages/stage_data.h"
#include "data/stages/stage_data_system.h"
#include "engine/anim/animator.h"
#include "engine/core/fault.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "stage/fighting_data_manager.h"
#include "support/temp_folder.h"

namespace mortwake {
namespace {

constexpr Vec2i kPicture{1280, 720};
constexpr float kFrame = 1.0f / 30;

class RolePicture : public ::testing::TestWithParam<int> {
protected:
    void Frames(World& world, int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(kFrame);
        }
    }
    void Shoot(World& world, const std::string& name) {
        RenderSystem& system = world.Get<RenderSystem>();
        ASSERT_TRUE(system.DrawFrame());
        const char* folder = std::getenv("MORTWAKE_PICTURES");
        const std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
        ASSERT_TRUE(system.ReadFrame().WritePng(path));
        std::printf("%s: %s\n", name.c_str(), path.c_str());
    }
};

TEST_P(RolePicture, StandsWalksAndAimsInTheOutskirts) {
    const int role = GetParam();
    std::string error;
    auto window = Window::Open({.title = "roles", .size = kPicture, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    Application::SetScreenSize(kPicture);
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    PlayerDataSystem::Player().roleID = 18001 + role;
    Input::Reset();
    {
        World world;
        world.Get<RenderSystem>().SetScreenSize(kPicture);
        fault::Reset();
        StageData* stage = StageDataSystem::GetData(1);  // 1-1, in the Outskirts
        ASSERT_TRUE(stage);
        FightingDataManager::Instance()->StageInit(*stage);
        ASSERT_TRUE(Scenes::Load(stage->scenesStr));
        GameScene* scene = GameScene::Self();
        ASSERT_TRUE(scene);
        for (int i = 0; i < 200 && scene->GameState() != GamePlayingState::Playing; ++i) Frames(world, 1);
        Frames(world, 90);  // the path's control hold ends
        ASSERT_TRUE(scene->player);
        Player& player = *scene->player;
        ASSERT_EQ(static_cast<PlayerType>(role), player.playerType);
        ASSERT_EQ(StateKey::IDLE, player.upperState);
        player.SetPlayerControlMode(PlayerControlMode::MANUAL);
        const std::string name = "role" + std::to_string(role + 1);
        Shoot(world, name + "_standing");

        const Vec2 thumb{220, 200};
        Input::BeginFrame();
        Input::InjectTouch(1, Input::TouchAction::Down, thumb);
        world.Step(kFrame);
        Input::BeginFrame();
        Input::InjectTouch(1, Input::TouchAction::Move, thumb + Vec2(0, 50));
        world.Step(kFrame);
        Frames(world, 20);
        EXPECT_EQ(StateKey::DOWN_WALK, player.lowerState);
        Shoot(world, name + "_walking");
        Input::BeginFrame();
        Input::InjectTouch(1, Input::TouchAction::Up, thumb + Vec2(0, 50));
        world.Step(kFrame);

        player.SetShootBtnPressed(true);
        Frames(world, 20);
        EXPECT_EQ(StateKey::SHOOT, player.upperState);
        player.SetShootBtnPressed(false);
        Frames(world, 10);
        EXPECT_EQ(StateKey::AIM, player.upperState);
        Shoot(world, name + "_aiming");
        // Hands on the gun: the left hand at the gun's support grip; the gun along the camera's look.
        WeaponBase* gun = player.CurWeapon();
        ASSERT_TRUE(gun);
        Animator* animator = player.animator.TryGet();
        SceneObject* hand = animator->HumanBoneObject(HumanBone::LeftHand);
        SceneObject* support = gun->leftHandIK.TryGet();
        ASSERT_TRUE(hand && support);
        EXPECT_LT(glm::length(hand->Position() - support->Position()), 0.12f);
        BaseCameraScript* camera = scene->mainCamera.TryGet();
        ASSERT_TRUE(camera && gun->aimReference);
        const Vec3 look =
            glm::normalize(camera->GetPlayerLookAtPosition(100) - gun->aimReference->Position());  // 100 m out
        EXPECT_GT(glm::dot(look, gun->aimReference->Forward()), std::cos(glm::radians(5.0f)));
        // The same moment from the right, where the hands and the gun show.
        BaseCameraScript* rig = scene->mainCamera.TryGet();
        ASSERT_TRUE(rig && rig->MainCamera());
        SceneObject& eye = rig->MainCamera()->Owner();
        const Vec3 eyeAt = eye.LocalPosition();
        const Quat eyeTurn = eye.LocalRotation();
        auto fromTheRight = [&](const std::string& shot) {
            const Vec3 chest = player.Owner().Position() + Vec3(0, 1.3f, 0);
            eye.SetPosition(chest + player.Owner().Right() * 2.2f + player.Owner().Forward() * 0.6f);
            eye.SetRotation(math::LookRotation(chest - eye.Position()));
            Shoot(world, shot);
            eye.SetLocalPose(eyeAt, eyeTurn);  // back on the rig, which the look point comes from
        };
        fromTheRight(name + "_aiming_side");

        gun->curCapacity = 1;
        player.DoReload();
        Frames(world, 15);  // the magazine is out, in the left hand
        EXPECT_EQ(StateKey::RELOAD, player.upperState);
        EXPECT_TRUE(player.weaponClip);
        fromTheRight(name + "_reloading_side");

        EXPECT_EQ(0, fault::Count());
    }
    Input::Reset();
}

INSTANTIATE_TEST_SUITE_P(Roles, RolePicture, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace mortwake
