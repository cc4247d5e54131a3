// Draws the camera behind a stand-in player holding a rifle in a built street, to a PNG for looking at
// (MORTWAKE_PICTURES names the folder), and checks where the player and the reticle land on it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/assault_rifle.h"
#include "battle/game_scene.h"
#include "battle/player.h"
#include "battle/tps_input_controller.h"
#include "battle/tps_simple_camera_script.h"
#include "battle_fixture.h"
#include "engine/core/json.h"
#include "engine/platform/window.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"

namespace mortwake::testing {
namespace {

constexpr Vec2i kPicture{1280, 720};

// Parses inline JSON and instantiates it as a template, reporting a bad text or a template error
// as a failed expectation. On a parse failure it returns null after the failure is recorded, so a
// caller that goes on to use the object asserts on the result first.
SceneObject* Build(const std::string& text, const char* file, SceneObject* parent = nullptr) {
    std::vector<std::string> errors;
    auto json = Json::Parse(text);
    EXPECT_TRUE(json);
    SceneObject* made = json ? Template::InstantiateJson(*json, file, parent, &errors) : nullptr;
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return made;
}

TEST(CameraPicture, TheCameraLooksOverThePlayersShoulderDownTheStreet) {
    std::string error;
    auto window = Window::Open({.title = "battle camera", .size = kPicture, .offscreen = true}, &error);
    ASSERT_TRUE(window) << error;
    Application::SetScreenSize(kPicture);
    TempFolder folder;
    auto store = Preferences::Open(folder.Path());  // the weapon row reads its saved levels
    {
        // The world sits in its own block so that it is destroyed before store, folder and window,
        // which were made outside it.
        World world;
        world.Get<RenderSystem>().SetScreenSize(kPicture);
        SceneObject& mood = world.CreateObject("Environment");
        Environment& environment = mood.AddComponent<Environment>();
        environment.ambient = Color::Hex(0x6a7088);
        environment.fog = {.enabled = true, .color = Color::Hex(0x9aa3ad), .start = 15, .end = 90};
        environment.sky = {
            .top = Color::Hex(0x56708f), .horizon = Color::Hex(0xc9c2b0), .bottom = Color::Hex(0x9aa3ad)};
        SceneObject& sun = world.CreateObject("Sun");
        sun.SetEulerAngles({35, -40, 0});
        sun.AddComponent<Light>().intensity = 1.2f;
        ASSERT_TRUE(Build(R"({"extends": "Models/Places/Outskirts/Street"})", "Street.json"));

        SceneObject& root = world.CreateObject("GameScene");
        auto& scene = root.AddComponent<GameScene>();
        SceneObject* body =
            Build(R"({"extends": "Models/Characters/Roles/Assault", "position": [0, 0, 12]})", "Player.json");
        ASSERT_TRUE(body);
        auto& player = body->AddComponent<Player>();
        player.inputController = &body->AddComponent<TPSInputController>();
        scene.player = &player;
        // The rifle hangs under the Grip child of the hand. A missing hand is passed on as null,
        // so the one assert covers both lookups.
        SceneObject* hand = body->FindDeep("RightHand");
        hand = hand ? hand->Find("Grip") : nullptr;
        ASSERT_TRUE(hand);
        SceneObject* held = Template::Instantiate("Prefabs/Weapon/Gun_AK47", hand);
        ASSERT_TRUE(held);
        StandInOwner owner;
        auto* gun = held->GetComponent<AssaultRifle>();
        gun->Init(&owner, "Gun_AK47");
        player.curWeapon = gun;
        player.canReload = true;  // as Init leaves it: the reticle shows

        SceneObject* rig = Template::Instantiate("MainCamera");
        ASSERT_TRUE(rig);
        auto* camera = rig->GetComponent<TPSSimpleCameraScript>();
        scene.mainCamera = camera;
        camera->Init(body, GameMode::PlayerMode);
        scene.ChangeGameMode(GameMode::PlayerMode);
        scene.SetPlayingState(GamePlayingState::Playing);
        gun->GunOn();
        // Three frames of 1/30 s make 0.1 s, so the scene and the rig have been stepped before the
        // picture is drawn.
        for (int i = 0; i < 3; ++i) world.Step(1 / 30.0f);

        RenderSystem& system = world.Get<RenderSystem>();
        ASSERT_TRUE(system.DrawFrame());
        Image picture = system.ReadFrame();
        // Without the variable the picture goes to the test's temporary directory; with it, a
        // slash is put between the folder and the file name.
        const char* folder = std::getenv("MORTWAKE_PICTURES");
        std::string path = (folder ? std::string(folder) + "/" : ::testing::TempDir()) + "battle_camera.png";
        ASSERT_TRUE(picture.WritePng(path));
        std::printf("battle camera: %s\n", path.c_str());

        // The player's back is left of the centre and in the lower half; the reticle sits in the middle.
        Camera& view = *camera->MainCamera();
        // A point 1.3 above the player's origin stands for the chest. Its z after projection is
        // the depth in front of the camera, checked below to be more than 1.
        Vec3 chest = view.WorldToScreenPoint(body->Position() + Vec3(0, 1.3f, 0));
        EXPECT_LT(chest.x, kPicture.x / 2);
        // On a picture 720 high this allows y up to 370, ten pixels past the middle.
        EXPECT_LT(chest.y, kPicture.y / 2 + 10);
        EXPECT_GT(chest.z, 1);
        // Three channels of 255 add up to 765 at most, so 600 asks for an average of 200 at pixel
        // (640, 360). The bytes are promoted to int before the addition and cannot wrap.
        glm::u8vec4 dot = picture.At(kPicture.x / 2, kPicture.y / 2);
        EXPECT_GT(dot.r + dot.g + dot.b, 600) << "the white centre dot";
    }
}

}  // namespace
}  // namespace mortwake::testing
