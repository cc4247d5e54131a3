// Plays the convoy stage (1-6) through the battle camera: the cannon on the truck's bed seen through its own
// camera and from beside the truck, drawn to PNGs for looking at (MORTWAKE_PICTURES names the folder), and checks
// that the operator's hands are forward on the handlebar rather than spread in the rest pose.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/base_camera_script.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/player_cannon.h"
#include "battle/player_container.h"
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

constexpr Vec2i kStationPicture{1280, 720};
constexpr float kStationFrame = 1.0f / 30;

void StationShot(World& world, const std::string& name) {
    RenderSystem& system = world.Get<RenderSystem>();
    ASSERT_TRUE(system.DrawFrame());
    const char* folder = std::getenv("MORTWAKE_PICTURES");
    const std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + name + ".png";
    ASSERT_TRUE(system.ReadFrame().WritePng(path));
    std::printf("%s: %s\n", name.c_str(), path.c_str());
}

TEST(StationPicture, TheConvoysCannonIsWorkedFromTheTrucksBed) {
    std::string error;
    auto window = Window::Open({.title = "stations", .size = kStationPicture, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    Application::SetScreenSize(kStationPicture);
    testing::TempFolder folder;
    auto store = Preferences::Open(folder.Path());
    Input::Reset();
    World world;
    world.Get<RenderSystem>().SetScreenSize(kStationPicture);
    fault::Reset();
    StageData* stage = StageDataSystem::GetData(6);
    ASSERT_TRUE(stage);
    FightingDataManager::Instance()->StageInit(*stage);
    ASSERT_TRUE(Scenes::Load(stage->scenesStr));
    GameScene* scene = GameScene::Self();
    ASSERT_TRUE(scene);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Input::BeginFrame();
            world.Step(kStationFrame);
        }
    };
    for (int i = 0; i < 200 && scene->GameState() != GamePlayingState::Playing; ++i) frames(1);
    frames(120);  // the path's hold ends: the operator takes the cannon, and the truck moves off
    ASSERT_EQ(GameMode::CannonMode, scene->GetGameMode());
    Player& player = *scene->player;
    PlayerCannon* cannon = player.Cannon();
    ASSERT_TRUE(cannon);
    ASSERT_TRUE(player.Container());
    StationShot(world, "convoy_cannon_view");

    SceneObject* operatorBody = cannon->playerMesh.at(static_cast<size_t>(player.playerType)).TryGet();
    ASSERT_TRUE(operatorBody && operatorBody->ActiveInHierarchy());
    Animator* arms = operatorBody->GetComponent<Animator>();
    ASSERT_TRUE(arms);
    for (HumanBone bone : {HumanBone::LeftHand, HumanBone::RightHand}) {
        SceneObject* hand = arms->HumanBoneObject(bone);
        ASSERT_TRUE(hand);
        // In front of the chest and close together, not out at the sides.
        const Vec3 local = operatorBody->InverseTransformPoint(hand->Position());
        EXPECT_GT(local.z, 0.1f) << HumanBoneName(bone);
        EXPECT_LT(std::abs(local.x), 0.45f) << HumanBoneName(bone);
    }

    BaseCameraScript* rig = scene->mainCamera.TryGet();
    ASSERT_TRUE(rig && rig->MainCamera());
    SceneObject& eye = rig->MainCamera()->Owner();
    SceneObject& truck = player.Container()->Owner();
    // What is drawn was chosen from where the eye stood during the last step: place it, step, place it again.
    auto lookFrom = [&](const Vec3& at, const Vec3& target, const std::string& name) {
        for (int pass = 0; pass < 2; ++pass) {
            eye.SetPosition(at);
            eye.SetRotation(math::LookRotation(target - at));
            if (pass == 0) frames(1);
        }
        StationShot(world, name);
    };
    const Vec3 bed = truck.Position() + Vec3(0, 1.6f, 0);  // as it stands now; the truck drives on meanwhile
    lookFrom(bed + truck.Right() * 6.5f + truck.Forward() * 1.5f + Vec3(0, 1.2f, 0), bed - truck.Forward() * 1.2f,
             "convoy_side");
    const Vec3 chest = operatorBody->Position() + Vec3(0, 1.3f, 0);
    lookFrom(chest + truck.Right() * 2.5f - truck.Forward() * 1.5f + Vec3(0, 0.4f, 0), chest, "convoy_operator");
    EXPECT_EQ(0, fault::Count());
}

}  // namespace
}  // namespace mortwake
