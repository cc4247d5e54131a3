// Loads the three player templates, steps their animator through the battle's moves, and draws them standing,
// walking and aiming in a built street at dusk, to PNGs for looking at (MORTWAKE_PICTURES names the folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/player.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_graph_reader.h"
#include "engine/core/describe.h"
#include "engine/core/json.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "stage/test_grende.h"
#include "stage/trigger_evnt_rceiver.h"

namespace mortwake::testing {
namespace {

/// Counts the animation events that the battle's player will answer.
class RoleEventLog : public Component {
public:
    // One counter for each event, so a test can tell an event that never came from one that came
    // twice.
    int shots = 0, reloads = 0, steps = 0;
    void OnPlayerShoot() { ++shots; }
    void DoWeaponReloadOnce() { ++reloads; }
    void PlayFootStep() { ++steps; }
};

}  // namespace

// Animation events name their method as text. This list makes the three methods known by name, so
// a method added to the log must be added here too.
DESCRIBE(RoleEventLog, Component, METHODS(OnPlayerShoot, DoWeaponReloadOnce, PlayFootStep));

namespace {

constexpr Vec2i kPicture{1280, 720};
// Frame counts in the tests are thirtieths of a second: Step(45) is 1.5 s and Step(15) half a
// second.
constexpr float kFrame = 1.0f / 30;
const char* const kPlayers[] = {"Prefabs/Player/Player1", "Prefabs/Player/Player2", "Prefabs/Player/Player3"};

// The player's graph with the events the battle code will answer, at the times the kit's clips mark.
constexpr const char* kWithEvents = R"({
  "extends": "Animators/Player",
  "clips": {
    "Rifle_Fire": {"events": [{"time": 0.1, "method": "OnPlayerShoot"}]},
    "Rifle_Reload": {"events": [{"time": 0.6, "method": "DoWeaponReloadOnce"}]},
    "Walk": {"events": [{"time": 0, "method": "PlayFootStep"}, {"time": 0.54, "method": "PlayFootStep"}]}
  }
})";

// The reader gets two ways to fetch what a graph refers to: one loads a clip by model and clip
// name, the other finds the text of a graph named in "extends". `errors` is overwritten with the
// reader's own list, whether or not a graph comes back.
std::shared_ptr<AnimatorGraph> GraphWithEvents(std::vector<std::string>& errors) {
    AnimatorGraphReader reader(
        [](std::string_view model, std::string_view clip) -> std::shared_ptr<const AnimationClip> {
            // The two names are joined into one resource path, `model#clip`.
            return Resources::Load<AnimationClip>(fmt::format("{}#{}", model, clip));
        },
        [](std::string_view path) -> std::optional<std::string> {
            std::optional<std::filesystem::path> found = Resources::Locate(path, {".animator.json"});
            // A graph that can't be found gives an empty answer instead of a fault, which leaves
            // the reporting to the reader.
            return found ? Files::Read(*found) : std::nullopt;
        });
    auto graph = reader.Read("PlayerWithEvents", kWithEvents);
    errors = reader.Errors();
    return graph;
}

class PlayerTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Window::Open({.title = "player templates", .size = kPicture, .offscreen = true}, &error);
        ASSERT_TRUE(window) << error;
        Application::SetScreenSize(kPicture);
        world.Get<RenderSystem>().SetScreenSize(kPicture);
    }

    // Failures are recorded but don't end the test, so a caller must check for null before using
    // the body. Within the fixture this name hides the class of the same name, which is why the
    // tests write mortwake::Player.
    SceneObject* Player(const char* path, Vec3 position) {
        std::vector<std::string> errors;
        SceneObject* body = Template::Instantiate(path, nullptr, &errors);
        EXPECT_TRUE(body) << path;
        // The text after the check is built only if the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << path << ": " << errors.front();
        if (body) body->SetPosition(position);
        return body;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    // Declared before the world, so it is destroyed after it and the window outlasts the render
    // system that the world holds.
    std::unique_ptr<Window> window;
    World world;
};

TEST_F(PlayerTemplate, EachRoleHasItsAnimatorHitVolumesEquipPointsAndAgent) {
    for (const char* path : kPlayers) {
        SCOPED_TRACE(path);
        SceneObject* body = Player(path, Vec3(0));
        ASSERT_TRUE(body);
        auto* animator = body->GetComponent<Animator>();
        ASSERT_TRUE(animator);
        ASSERT_TRUE(animator->Graph()) << "the graph loads";
        for (const char* layer : {"BaseLayer", "UpperBody", "OnlyArms", "FullBody"}) {
            EXPECT_GE(animator->LayerIndex(layer), 0) << layer;
        }
        // The place counts as well as the presence: the full-body layer must be the fourth,
        // counted from 0.
        EXPECT_EQ(animator->LayerIndex("FullBody"), 3);
        EXPECT_TRUE(body->GetComponent<NavAgent>());

        // The boss's listener: off until a boss turns it on, on a layer of its own that meets only the volumes.
        SceneObject* receiver = body->Find("EventReceiver");
        ASSERT_TRUE(receiver);
        EXPECT_FALSE(receiver->ActiveSelf());
        EXPECT_EQ(receiver->Layer(), 19);
        EXPECT_TRUE(receiver->GetComponent<TriggerEvntRceiver>());
        // The player must point at this very object, not just have one of the same name among its
        // children.
        EXPECT_EQ(body->GetComponent<mortwake::Player>()->evntReceiver.TryGet(), receiver);

        std::vector<std::string> hit;
        // Two colliders are passed over, the body's own box and the boss listener's. Whatever
        // remains counts as a hit volume, so a stray collider anywhere in a template fails one of
        // these checks or the list of names.
        for (Collider* collider : body->GetComponentsInChildren<Collider>(true)) {
            if (&collider->Owner() == body) continue;  // the box that meets the street's trigger volumes
            if (&collider->Owner() == receiver) continue;
            EXPECT_TRUE(collider->isTrigger);
            EXPECT_EQ(collider->Owner().Layer(), 11) << "the player's own, which only attack boxes meet";
            hit.push_back(collider->Owner().Name());
        }
        // Sorted so that the order of the skeleton doesn't matter. The comparison is exact: a
        // missing, extra or doubled volume fails it.
        std::sort(hit.begin(), hit.end());
        EXPECT_EQ(hit, (std::vector<std::string>{"Chest", "Head", "LeftLowerArm", "LeftLowerLeg", "LeftUpperArm",
                                                 "LeftUpperLeg", "RightLowerArm", "RightLowerLeg", "RightUpperArm",
                                                 "RightUpperLeg", "Spine"}));
        // The hand lies deep in the skeleton, while the grip is looked up on the hand itself. The
        // street test hangs its rifles there.
        SceneObject* hand = body->FindDeep("RightHand");
        EXPECT_TRUE(hand && hand->Find("Grip"));
        SceneObject* back = body->FindDeep("Back");
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->Find("Holster0"));
        EXPECT_TRUE(back->Find("Holster1"));
    }
}

// No frame is stepped in this test, so showing, filling and hiding the arc must all happen within
// the calls themselves.
TEST_F(PlayerTemplate, TheThrowPreviewDrawsTheArcAheadAndHidesWhenTheThrowBegins) {
    for (const char* path : kPlayers) {
        SCOPED_TRACE(path);
        // Away from the origin, so an arc drawn from the world's middle would miss the expected
        // end.
        SceneObject* body = Player(path, Vec3(2, 0, 3));
        ASSERT_TRUE(body);
        auto* player = body->GetComponent<mortwake::Player>();
        ASSERT_TRUE(player && player->testGrende);
        TestGrende& preview = *player->testGrende;
        EXPECT_FALSE(preview.Owner().ActiveSelf());
        player->propID = 28003;  // a grenade: thrown
        player->DoPropDraw();
        ASSERT_TRUE(preview.Owner().ActiveSelf());
        const auto& line = preview._lineRender->positions;
        ASSERT_EQ(20u, line.size());
        // The arc ends `trapRange` metres ahead of the preview, along the way the body faces.
        const Vec3 end = preview.Owner().Position() + body->Forward() * preview.trapRange;
        EXPECT_LT(glm::distance(end, line.back()), 1e-3f);
        // With 20 points numbered from 0 to 19, number 9 is next to the middle, where the arc is
        // near its highest.
        EXPECT_GT(line.at(9).y, preview.Owner().Position().y + 1);  // raised in the middle
        player->DoProp();
        EXPECT_FALSE(preview.Owner().ActiveSelf());
        // The preview is hidden already, so this checks that drawing a medicine doesn't bring it
        // back.
        player->propID = 28004;  // a medicine is not thrown: no arc
        player->DoPropDraw();
        EXPECT_FALSE(preview.Owner().ActiveSelf());
    }
}

TEST_F(PlayerTemplate, TheAnimatorWalksRunsAimsFiresReloadsAndDies) {
    std::vector<std::string> errors;
    auto graph = GraphWithEvents(errors);
    ASSERT_TRUE(graph) << errors.front();
    for (const char* path : kPlayers) {
        SCOPED_TRACE(path);
        SceneObject* body = Player(path, Vec3(0));
        ASSERT_TRUE(body);
        // On the same object as the animator, where the clip events look for their methods.
        auto& log = body->AddComponent<RoleEventLog>();
        auto* animator = body->GetComponent<Animator>();
        Step(1);
        ASSERT_TRUE(animator->SetGraph(graph));
        // Looked up after the new graph is set, because the indices belong to the graph in use.
        const int upper = animator->LayerIndex("UpperBody"), full = animator->LayerIndex("FullBody");

        animator->SetFloat("Speed", 1);
        Step(45);
        EXPECT_EQ(animator->CurrentStateName(0), "Move");
        EXPECT_GE(log.steps, 2) << "a step or two in 1.5 s of walking";
        // Running is the same state as walking: the speed only changes the mix within "Move", so
        // the name must not change.
        animator->SetFloat("Speed", 2);
        Step(15);
        EXPECT_EQ(animator->CurrentStateName(0), "Move");

        animator->SetFloat("Speed", 0);
        animator->SetBool("IsAiming", true);
        // Set together with IsAiming; the street test drives the same pair for its aiming pose.
        animator->SetFloat("MoveSet_ID", 1);
        Step(10);
        EXPECT_EQ(animator->CurrentStateName(upper), "Hold");
        EXPECT_NEAR(animator->GetFloat("RightHandWeight"), 1, 1e-3f) << "aiming turns the right hand to the aim";

        animator->SetBool("IsShooting", true);
        // One second, long enough for the firing clip to reach its event at least once.
        Step(30);
        EXPECT_EQ(animator->CurrentStateName(upper), "Shoot");
        EXPECT_GE(log.shots, 1);
        animator->SetBool("IsShooting", false);
        Step(10);
        EXPECT_EQ(animator->CurrentStateName(upper), "Hold");

        animator->SetTrigger("OnReload");
        // Checked early, while the reload is still under way; the five seconds stepped afterwards
        // are for its end.
        Step(5);
        EXPECT_EQ(animator->CurrentStateName(upper), "Reload");
        EXPECT_LT(animator->GetFloat("LeftHandIK"), 1) << "the left hand lets go of the gun to reload";
        Step(150);
        // Exactly one: a reload that looped or started again in those five seconds would count
        // more.
        EXPECT_EQ(log.reloads, 1);
        EXPECT_EQ(animator->CurrentStateName(upper), "Hold") << "the reload ends by itself";

        // The driver fades the full-body layer in for a death.
        animator->SetLayerWeight(full, 1);
        // The upper-body layer is faded out at the same time, so that its hold pose has no share
        // in the death.
        animator->SetLayerWeight(upper, 0);
        animator->SetTrigger("OnDead");
        Step(90);
        EXPECT_EQ(animator->CurrentStateName(full), "Death");
        // Three seconds on, the clip rests at its end, neither looping nor moving on to another
        // state.
        EXPECT_FLOAT_EQ(animator->NormalizedTime(full), 1) << "the dead stay down";
        animator->SetTrigger("OnRebirth");
        // Only about a quarter of a second, so the state is read before the rebirth can be over.
        Step(8);
        EXPECT_EQ(animator->CurrentStateName(full), "Rebirth");
        // Each role is removed before the next is made, so the next one runs alone in the world.
        world.DestroyImmediate(*body);
    }
}

TEST_F(PlayerTemplate, TheThreeRolesStandWalkAndAimInAStreetAtDusk) {
    SceneObject& mood = world.CreateObject("Environment");
    Environment& environment = mood.AddComponent<Environment>();
    environment.ambient = Color::Hex(0x4a4660);
    environment.fog = {.enabled = true, .color = Color::Hex(0x8a7a88), .start = 12, .end = 70};
    environment.sky = {.top = Color::Hex(0x2c3560), .horizon = Color::Hex(0xe09a6a), .bottom = Color::Hex(0x8a7a88)};
    SceneObject& sun = world.CreateObject("Sun");
    // The sun stands only 12 degrees above the horizon, which gives the long light of dusk.
    sun.SetEulerAngles({12, -60, 0});
    Light& light = sun.AddComponent<Light>();
    light.color = Color::Hex(0xffb27a);
    light.intensity = 1.1f;
    // A template that only extends another one, which is how the street model is placed without a
    // file of its own.
    auto street = Json::Parse(R"({"extends": "Models/Places/Outskirts/Street"})");
    ASSERT_TRUE(street);
    std::vector<std::string> errors;
    ASSERT_TRUE(Template::InstantiateJson(*street, "Street.json", nullptr, &errors));
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto rifle = Json::Parse(R"({"extends": "Models/Weapons/Rifle"})");
    std::vector<Animator*> animators;
    for (int i = 0; i < 3; ++i) {
        // The roles stand at x = -0.6, 0.8 and 2.2. The camera is at x = 0.8, so the second role
        // is in the middle of the picture.
        SceneObject* body = Player(kPlayers[i], Vec3(-0.6f + 1.4f * i, 0, 10));
        ASSERT_TRUE(body);
        // The camera looks along +z from 4.4 m in front of the roles, so they are turned round to
        // face it.
        body->SetEulerAngles({0, 180, 0});
        SceneObject* grip = body->FindDeep("RightHand")->Find("Grip");
        ASSERT_TRUE(Template::InstantiateJson(*rifle, "Rifle.json", grip, &errors));
        animators.push_back(body->GetComponent<Animator>());
    }
    SceneObject& eye = world.CreateObject("Eye");
    eye.SetPosition({0.8f, 1.4f, 5.6f});
    eye.SetEulerAngles({8, 0, 0});
    eye.AddComponent<Camera>().fieldOfView = 45;

    struct Pose {
        const char* name;
        float speed, aim;
    };
    // Null when the variable isn't set; the pictures then go to the test's temporary folder.
    const char* folder = std::getenv("MORTWAKE_PICTURES");
    for (const Pose& pose : {Pose{"standing", 0, 0}, Pose{"walking", 1, 0}, Pose{"aiming", 0, 1}}) {
        for (Animator* animator : animators) {
            animator->SetFloat("Speed", pose.speed);
            // The pose's one `aim` number serves twice: as the move set, 0 or 1, and as the aiming
            // flag when above 0.
            animator->SetFloat("MoveSet_ID", pose.aim);
            animator->SetBool("IsAiming", pose.aim > 0);
        }
        // Two thirds of a second for the blend from the previous pose to finish before the picture
        // is taken.
        Step(20);
        RenderSystem& system = world.Get<RenderSystem>();
        // The frame has to be drawn before ReadFrame, which returns the picture just made.
        ASSERT_TRUE(system.DrawFrame());
        Image picture = system.ReadFrame();
        std::string path =
            (folder ? std::string(folder) + "/" : ::testing::TempDir()) + "players_" + pose.name + ".png";
        ASSERT_TRUE(picture.WritePng(path));
        std::printf("players %s: %s\n", pose.name, path.c_str());
        for (Animator* animator : animators) {
            // Feet on the street: the lower foot stays within a few centimetres of the ground.
            float left = animator->Owner().FindDeep("LeftFoot")->Position().y;
            float right = animator->Owner().FindDeep("RightFoot")->Position().y;
            // Only the lower foot is held to the ground, as a walking role has the other one
            // raised. The two limits catch a body that floats and one that sinks into the street.
            EXPECT_LT(std::min(left, right), 0.15f) << pose.name;
            EXPECT_GT(std::min(left, right), -0.05f) << pose.name;
        }
    }
}

}  // namespace
}  // namespace mortwake::testing
