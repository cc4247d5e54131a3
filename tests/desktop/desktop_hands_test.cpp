#include "desktop/desktop_hands.h"

#include <gtest/gtest.h>

#include "app/game_page.h"
#include "battle/battle_fixture.h"
#include "battle/player_shoot_control.h"
#include "battle/tps_input_controller.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

/// A battle page of its own: a fire button, a reload button and a zoom slider, on a world with a battle root.
class DesktopHandsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Input::Reset();
        page = &world.CreateObject("HandsTestBattle");
        page->AddComponent<Placement>();
        page->AddComponent<Canvas>();
        page->AddComponent<GamePage>();
        Widget("FireButton", {160, 160}, {500, -200}).AddComponent<PlayerShootControl>();
        Widget("ReloadButton", {100, 100}, {500, 0}).AddComponent<Button>().onClick.Add(Action<>::Static([this] {
            ++reloads;
        }));
        SceneObject& props = Widget("Props", {300, 100}, {0, -300});
        for (int i = 0; i < 3; ++i) {
            SceneObject& prop = props.AddChild("Prop" + std::to_string(i));
            prop.AddComponent<Placement>().Pin({0, 0.5f}, {90, 90}, {50.0f + 100 * i, 0});
            prop.AddComponent<UiImage>();
            prop.AddComponent<Button>().onClick.Add(Action<>::Static([this, i] { usedProps.push_back(i); }));
            prop.SetActive(i != 0);  // the first is used up
        }
        SceneObject& track = Widget("ZoomSlider", {400, 40}, {0, 300});
        SceneObject& handle = track.AddChild("Handle");
        handle.AddComponent<Placement>().Pin({0, 0.5f}, {40, 40});
        handle.AddComponent<UiImage>();
        zoom = &track.AddComponent<Slider>();
        zoom->handle = handle.GetComponent<Placement>();
        zoom->SetValue(0.5f);

        DesktopHands::Config config;
        config.battlePage = "HandsTestBattle";
        config.fire = "FireButton";
        config.zoomSlider = "ZoomSlider";
        config.buttons = {{Key::R, "ReloadButton"}, {Key::Alpha1, "Props#0"}, {Key::Alpha3, "Props#2"}};
        hands = std::make_unique<DesktopHands>(config, nullptr);

        // The player's controller reads the touches after each frame, as the player's upper state does.
        controller = static_cast<TPSInputController*>(input);
        controller->ChangeControlMode(ControlMode::TWO_SIDE);
        Frame();  // the page is laid out
    }
    void TearDown() override {
        hands->Release();
        Input::Reset();
    }

    SceneObject& Widget(std::string name, Vec2 size, Vec2 at) {
        SceneObject& object = page->AddChild(std::move(name));
        object.AddComponent<Placement>().Pin({0.5f, 0.5f}, size, at);
        object.AddComponent<UiImage>();
        return object;
    }

    /// One frame of the program: the devices' events, the hands, the world, then the game's read of the touches.
    void Frame(const std::function<void()>& devices = {}) {
        Input::BeginFrame();
        if (devices) devices();
        hands->Frame(world, kFrame);
        world.Step(kFrame);
        controller->ProcessInput(kFrame, record);
    }
    void Frames(int count, const std::function<void()>& devices = {}) {
        for (int i = 0; i < count; ++i) Frame(devices);
    }
    static void KeyDown(Key key) { Input::InjectKey(key, true); }
    static void KeyUp(Key key) { Input::InjectKey(key, false); }

    SceneObject* page = nullptr;
    Slider* zoom = nullptr;
    int reloads = 0;
    std::vector<int> usedProps;
    std::unique_ptr<DesktopHands> hands;
    TPSInputController* controller = nullptr;
    InputInfo record;
};

TEST_F(DesktopHandsTest, TheMoveKeysPushAJoystickThumbToWalkAndShiftRunsStraightAhead) {
    EXPECT_TRUE(hands->Captured());
    struct Case {
        std::vector<Key> keys;
        Vec3 move;
    };
    for (const Case& c :
         {Case{{Key::W}, {0, 0, 1}}, Case{{Key::A}, {-1, 0, 0}}, Case{{Key::S, Key::D}, {0.7071f, 0, -0.7071f}},
          Case{{Key::W, Key::LeftShift}, {0, 0, 1.6f}}, Case{{Key::W, Key::A, Key::LeftShift}, {0, 0, 1.6f}},
          Case{{Key::D, Key::LeftShift}, {1, 0, 0}}}) {
        SCOPED_TRACE(Input::KeyName(c.keys.front()));
        Frame([&] {
            for (Key key : c.keys) KeyDown(key);
        });
        EXPECT_TRUE(controller->containsMoveTouch);  // the thumb lands; it pushes from the next frame
        Frame();
        EXPECT_NEAR(c.move.x, record.moveDirection.x, 1e-3f);
        EXPECT_NEAR(c.move.z, record.moveDirection.z, 1e-3f);
        Frame([&] {
            for (Key key : c.keys) KeyUp(key);
        });
        Frame();
        EXPECT_EQ(Vec3(0), record.moveDirection);
        EXPECT_FALSE(controller->containsMoveTouch);
    }
}

TEST_F(DesktopHandsTest, TheHeldMouseTurnsTheViewOnBothAxesWhateverItsAngle) {
    for (Vec2 motion : {Vec2(8, 2), Vec2(-1, -6), Vec2(5, 5), Vec2(-12, 1)}) {
        SCOPED_TRACE(motion.x);
        Frame([&] { Input::InjectMouseMotion(motion); });  // the first step of the finger only marks its place
        Vec2 turned{0};
        constexpr int kFrames = 30;
        for (int i = 0; i < kFrames; ++i) {
            Frame([&] { Input::InjectMouseMotion(motion); });
            turned += controller->CameraRotation();
        }
        Frames(3);  // what was held back on the lesser axis follows
        turned += controller->CameraRotation();
        Vec2 wanted =
            motion * float(kFrames) * Vec2(controller->cameraRotationXRatio, controller->cameraRotationYRatio);
        EXPECT_NEAR(wanted.x, turned.x, 0.5f);
        EXPECT_NEAR(wanted.y, turned.y, 0.5f);
    }
}

TEST_F(DesktopHandsTest, FingersThatLandedWhileTheGameReadNoTouchesLandAgain) {
    // As in a plot that holds the controls: the game skips the frame in which the fingers land.
    hands->Release();
    controller->ChangeControlMode(ControlMode::NONE);
    Frames(3, [] { KeyDown(Key::W); });
    controller->ChangeControlMode(ControlMode::TWO_SIDE);
    Frames(6, [] { Input::InjectMouseMotion({10, 0}); });
    EXPECT_NEAR(1, record.moveDirection.z, 1e-4f);
    EXPECT_NEAR(10 * controller->cameraRotationXRatio, controller->CameraRotation().x, 1e-4f);
    Frame([] { KeyUp(Key::W); });
}

TEST_F(DesktopHandsTest, TheLeftButtonHoldsTheFireButtonAndWalkingKeepsBothGoing) {
    Frame([] { Input::InjectMouseButton(MouseButton::Left, true, {640, 360}); });
    EXPECT_TRUE(player->ShootBtnPressed());
    EXPECT_EQ(0, Input::FindTouch(0) ? 1 : 0);  // the held mouse is no touch of its own

    // The thumb must be among the two touches the game reads: the fire finger lifts for a frame behind it.
    Frame([] { KeyDown(Key::W); });
    Frames(2);  // the thumb lands in the second, and pushes in the third
    EXPECT_TRUE(player->ShootBtnPressed());
    EXPECT_NEAR(1, record.moveDirection.z, 1e-4f);

    Frame([] { Input::InjectMouseButton(MouseButton::Left, false, {640, 360}); });
    EXPECT_FALSE(player->ShootBtnPressed());
    Frame([] { KeyUp(Key::W); });
}

TEST_F(DesktopHandsTest, KeysPressTheirButtonsAndTheWheelDragsTheZoom) {
    Frame([] { KeyDown(Key::R); });
    Frame([] { KeyUp(Key::R); });
    Frame();
    EXPECT_EQ(1, reloads);
    // A row's buttons go by the shown ones: the first key presses the second prop, and the third has no button.
    for (Key key : {Key::Alpha1, Key::Alpha3}) {
        Frame([key] { KeyDown(key); });
        Frame([key] { KeyUp(key); });
    }
    Frame();
    EXPECT_EQ(std::vector{1}, usedProps);

    const float before = zoom->Value();
    Frame([] { Input::InjectScroll(1); });  // the finger lands on the handle: the value stays within half of it
    EXPECT_NEAR(before, zoom->Value(), 0.051f);
    Frame([] { Input::InjectScroll(2); });
    Frame();
    EXPECT_GT(zoom->Value(), before + 0.05f);
    Frames(20);
    EXPECT_FALSE(Input::FindTouch(DesktopHands::kFirstFinger + 3));  // let go once the wheel rests
}

TEST_F(DesktopHandsTest, ThePointerIsFreeOutsideAPlayedBattleOverOtherPagesAndWithAlt) {
    SceneObject& popup = world.CreateObject("HandsTestPopup");
    popup.AddComponent<GamePage>();
    popup.SetActive(false);
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    };
    std::vector<Case> cases = {
        {"alt", [] { KeyDown(Key::LeftAlt); }, [] { KeyUp(Key::LeftAlt); }},
        {"a pop-up", [&] { popup.SetActive(true); }, [&] { popup.SetActive(false); }},
        {"paused", [&] { scene->SetPlayingState(GamePlayingState::Paused); },
         [&] { scene->SetPlayingState(GamePlayingState::Playing); }},
        {"a cut scene", [&] { scene->gameMode = GameMode::Animation; },
         [&] { scene->gameMode = GameMode::PlayerMode; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame([] { KeyDown(Key::W); });
        Frame([&] { c.change(); });
        EXPECT_FALSE(hands->Captured());
        Frame();
        EXPECT_EQ(0, Input::TouchCount());  // every finger of its own has lifted
        Frame([] { Input::InjectMouseButton(MouseButton::Left, true, {300, 300}); });
        EXPECT_TRUE(Input::FindTouch(0));  // the mouse is a finger again
        Frame([] { Input::InjectMouseButton(MouseButton::Left, false, {300, 300}); });
        Frame([&] {
            c.undo();
            KeyUp(Key::W);
        });
        EXPECT_TRUE(hands->Captured());
    }
}

TEST(DesktopHandsConfig, ReadsTheDataFileAndKeepsDefaultsForWhatIsWrong) {
    std::vector<std::string> errors;
    auto json = Json::Parse(R"({
        "move": {"forward": "UpArrow", "run": ["RightShift"], "left": "Nope"},
        "walkReach": "far", "fire": "Hud/Fire",
        "buttons": [{"key": "R", "press": "Reload"}, {"key": "Q"}]
    })");
    ASSERT_TRUE(json);
    DesktopHands::Config config = DesktopHands::Parse(*json, errors);
    EXPECT_EQ(Key::UpArrow, config.forward);
    EXPECT_EQ(Key::A, config.left);
    EXPECT_EQ(std::vector{Key::RightShift}, config.run);
    EXPECT_EQ(0.8f, config.walkReach);
    EXPECT_EQ("Hud/Fire", config.fire);
    ASSERT_EQ(1u, config.buttons.size());
    EXPECT_EQ(Key::R, config.buttons.at(0).key);
    EXPECT_EQ(3u, errors.size());  // the key name, the reach and the button without a widget

    // The shipped file reads without a fault.
    errors.clear();
    auto shipped = Resources::Locate(DesktopHands::kConfigResource, {".keys"});
    ASSERT_TRUE(shipped);
    auto text = Files::Read(*shipped);
    ASSERT_TRUE(text);
    DesktopHands::Parse(*Json::Parse(*text), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mortwake::testing
