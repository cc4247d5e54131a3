/*
 * Feeds scripted finger events to TPSInputController and checks the move direction, the camera
 * turn and the joystick flag after each frame. Most sequences are rows of a table replayed by one
 * parameterised test; those needing widgets or the enable switches are written out below it. In
 * both, a frame begins, its touches are injected, and ProcessInput then reads them into a record
 * that lives across frames. Touch state is static, so tests reset it around their use.
 */
#include "battle/tps_input_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle_fixture.h"
#include "engine/platform/input.h"

namespace mortwake {

namespace {

using Finger = Input::TouchAction;

/// One finger event of a frame.
struct FingerEvent {
    // Identifies the finger across frames: a drag is a Down followed by Moves with the same id.
    int id;
    Finger action;
    Vec2 position;
};

/// One frame of a touch sequence and what the controller should make of it; unset expectations are not checked.
struct TouchFrame {
    // Empty means nothing new happened; a finger that is down stays down and is held still.
    std::vector<FingerEvent> events;
    // In the table `{}` leaves this unset and unchecked, while Vec3(0) demands that there is no
    // movement.
    std::optional<Vec3> move;  ///< The player's input record after the pass.
    std::optional<Vec2> turn;
    std::optional<bool> joystick;  ///< Whether the joystick is drawn.
    // Stays in force for later frames until another frame changes it, as does `stateBefore`.
    std::optional<ControlMode> modeBefore;
    std::optional<GamePlayingState> stateBefore;
};

struct TouchCase {
    const char* name;
    std::vector<TouchFrame> frames;
};

Vec2 At(float x, float y) {
    return {x, y};
}

/// A drag step of 10 pixels to the right at `degrees` above horizontal.
Vec2 DragAt(Vec2 from, float degrees) {
    // At 50 degrees the step is 10 pixels across and about 11.9 up.
    return from + Vec2(10, 10 * std::tan(degrees * math::kDegToRad));
}

// A drag of 10 pixels to the right gives a turn of 3; one of 6 pixels down gives -0.96.
constexpr float kX = 0.3f;   // turn per horizontal pixel
constexpr float kY = 0.16f;  // turn per vertical pixel

// The screen is 1280 x 720: the ring's radius is 100 and the left half ends at x 640.
std::vector<TouchCase> Cases() {
    // `c` lies in the left half, where a press starts the joystick, and `r` in the right half,
    // where it turns the camera. Offsets from `c` read directly against the ring: (-60, -80) is
    // 100 pixels long and gives the direction (-0.6, -0.8), while 150 up passes the top and gives
    // a forward value of 1.5 with the sideways part dropped.
    const Vec2 c = At(200, 200);
    const Vec2 r = At(900, 300);
    // A turning finger's first Move just notes its position, so rows that expect a turn spend one
    // Move before it. The angles 30, 50 and 70 cover the three outcomes: horizontal turn alone,
    // both, and vertical alone. The rows about lost fingers lift one while input is not being
    // taken, then check that a new finger is not blocked by the old one.
    return {
        {"JoystickWalksAtFullStrengthAndRunsPastTheTopOfItsRing",
         {
             {{{1, Finger::Down, c}}, Vec3(0), Vec2(0), true},
             {{{1, Finger::Move, c + Vec2(25, 0)}}, Vec3(1, 0, 0), Vec2(0), true},  // a quarter walks fully
             {{}, Vec3(1, 0, 0), {}, true},                                         // held still
             {{{1, Finger::Move, c + Vec2(-60, -80)}}, Vec3(-0.6f, 0, -0.8f), {}, true},
             {{{1, Finger::Move, c + Vec2(60, 150)}}, Vec3(0, 0, 1.5f), {}, true},  // running, whatever the side
             {{{1, Finger::Up, c + Vec2(60, 150)}}, Vec3(0), {}, false},
             {{}, Vec3(0), {}, false},
         }},
        {"TurningDragRecordsItsFirstMoveThenTurnsByTheRatios",
         {
             {{{1, Finger::Down, r}}, Vec3(0), Vec2(0), false},
             {{{1, Finger::Move, r + Vec2(10, 0)}}, Vec3(0), Vec2(0)},  // notes where it is
             {{{1, Finger::Move, r + Vec2(20, 0)}}, Vec3(0), Vec2(10 * kX, 0)},
             {{}, {}, Vec2(0)},  // a still finger turns nothing
             {{{1, Finger::Move, r + Vec2(20, -6)}}, {}, Vec2(0, -6 * kY)},
         }},
        {"DiagonalDragsTurnBothWaysOnlyOutsideTheLockedAngles",
         {
             {{{1, Finger::Down, r}}},
             {{{1, Finger::Move, r}}},
             {{{1, Finger::Move, DragAt(r, 50)}}, {}, Vec2(10 * kX, 10 * std::tan(50 * math::kDegToRad) * kY)},
             {{{1, Finger::Move, DragAt(DragAt(r, 50), 30)}}, {}, Vec2(10 * kX, 0)},
             {{{1, Finger::Move, DragAt(DragAt(DragAt(r, 50), 30), 70)}},
              {},
              Vec2(0, 10 * std::tan(70 * math::kDegToRad) * kY)},
         }},
        {"TurningOnlyModeTurnsFromTheLeftHalfAndShowsNoJoystick",
         {
             {{{1, Finger::Down, c}}, Vec3(0), Vec2(0), false, ControlMode::ONLY_ROT},
             {{{1, Finger::Move, c + Vec2(10, 0)}}, Vec3(0), Vec2(0), false},
             {{{1, Finger::Move, c + Vec2(20, 0)}}, Vec3(0), Vec2(10 * kX, 0), false},
         }},
        {"ATurningDragCrossingTheOldRingKeepsTurning",
         {
             {{{1, Finger::Down, c}}},
             {{{1, Finger::Up, c}}},
             {{{2, Finger::Down, At(700, 200)}}},
             {{{2, Finger::Move, At(300, 200)}}},
             {{{2, Finger::Move, At(210, 200)}}, Vec3(0), Vec2(-90 * kX, 0), false},
             {{{2, Finger::Move, At(200, 200)}}, Vec3(0), Vec2(-10 * kX, 0), false},
         }},
        {"NoMoveNorTurnWhilePausedAndAFingerLiftedThenIsForgotten",
         {
             {{{1, Finger::Down, r}}},
             {{{1, Finger::Move, r + Vec2(10, 0)}}},
             {{{1, Finger::Move, r + Vec2(20, 0)}}, {}, Vec2(10 * kX, 0)},
             {{{1, Finger::Move, r + Vec2(40, 0)}}, Vec3(0), Vec2(0), {}, {}, GamePlayingState::Paused},
             {{{1, Finger::Up, r + Vec2(40, 0)}}, Vec3(0), Vec2(0)},
             {{}, Vec3(0), Vec2(0), {}, {}, GamePlayingState::Playing},
             // A new finger turns again: the lost one no longer holds the turn.
             {{{1, Finger::Down, At(1000, 300)}}, {}, Vec2(0)},
             {{{1, Finger::Move, At(1010, 300)}}, {}, Vec2(0)},
             {{{1, Finger::Move, At(1020, 300)}}, {}, Vec2(10 * kX, 0)},
         }},
        {"AJoystickLostDuringACutSceneIsForgotten",
         {
             {{{1, Finger::Down, c}}},
             {{{1, Finger::Move, c + Vec2(0, 50)}}, Vec3(0, 0, 1)},
             {{{1, Finger::Up, c}}, Vec3(0), {}, {}, ControlMode::NONE},
             {{{2, Finger::Down, r}}, Vec3(0), Vec2(0), false, ControlMode::TWO_SIDE},
             {{{2, Finger::Move, r + Vec2(10, 0)}}, Vec3(0), Vec2(0), false},
         }},
        {"TouchesBeyondTheSecondAreIgnored",
         {
             {{{1, Finger::Down, c}, {2, Finger::Down, At(400, 400)}, {3, Finger::Down, r}}},
             {{{3, Finger::Move, r + Vec2(10, 0)}}},
             {{{3, Finger::Move, r + Vec2(20, 0)}}, {}, Vec2(0)},
         }},
        {"TurningOnlyStopsAWalkInTheSameFrame",
         {
             {{{1, Finger::Down, c}}},
             {{{1, Finger::Move, c + Vec2(0, 50)}}, Vec3(0, 0, 1)},
             {{{1, Finger::Move, c + Vec2(0, 60)}}, Vec3(0), {}, {}, ControlMode::ONLY_ROT},
         }},
    };
}

}  // namespace

class TouchInputTest : public testing::BattleFixture, public ::testing::WithParamInterface<TouchCase> {
protected:
    // The base SetUp must come first because it provides `input`. The cast is unchecked, so the
    // fixture's controller has to be a TPSInputController.
    void SetUp() override {
        BattleFixture::SetUp();
        Input::Reset();
        controller = static_cast<TPSInputController*>(input);
        controller->ChangeControlMode(ControlMode::TWO_SIDE);
    }
    void TearDown() override { Input::Reset(); }

    /// One frame: the events arrive, then the player's pass reads them.
    void Frame(const std::vector<FingerEvent>& events) {
        // The frame is opened before its events are injected, so they belong to the frame that
        // ProcessInput reads next.
        Input::BeginFrame();
        for (const FingerEvent& event : events) Input::InjectTouch(event.id, event.action, event.position);
        controller->ProcessInput(kFrame, record);
    }

    TPSInputController* controller = nullptr;
    // Kept from frame to frame, so a zero expected after a walk proves that the controller cleared
    // the old direction.
    InputInfo record;
};

TEST_P(TouchInputTest, FollowsTheSequence) {
    const std::vector<TouchFrame>& frames = GetParam().frames;
    for (size_t i = 0; i < frames.size(); ++i) {
        const TouchFrame& frame = frames[i];
        // Names the frame in a failure message; the checks are EXPECTs, so the sequence plays on
        // after a mismatch.
        SCOPED_TRACE("frame " + std::to_string(i));
        // Mode and state change before the touches are read, so they already govern this frame: a
        // walk must stop in the very frame that switches to ONLY_ROT.
        if (frame.modeBefore) controller->ChangeControlMode(*frame.modeBefore);
        if (frame.stateBefore) scene->SetPlayingState(*frame.stateBefore);
        Frame(frame.events);
        if (frame.move) {
            EXPECT_NEAR(frame.move->x, record.moveDirection.x, 1e-4f);
            // Compared exactly: input moves along x and z and must leave the height untouched.
            EXPECT_EQ(0, record.moveDirection.y);
            EXPECT_NEAR(frame.move->z, record.moveDirection.z, 1e-4f);
        }
        if (frame.turn) {
            EXPECT_NEAR(frame.turn->x, controller->CameraRotation().x, 1e-4f);
            EXPECT_NEAR(frame.turn->y, controller->CameraRotation().y, 1e-4f);
        }
        if (frame.joystick) {
            EXPECT_EQ(*frame.joystick, controller->containsMoveTouch);
        }
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, TouchInputTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

/// A controller whose widgets are a rectangle of the screen.
class WidgetStripInput : public TPSInputController {
public:
    // Of the points the tests below press, (1000, 650) falls on the strip; those at heights from
    // 200 to 300 do not.
    bool IsClickUI(Vec2 point) const override { return point.y > 600; }
};

class TouchOnWidgetTest : public testing::BattleFixture {};

TEST_F(TouchOnWidgetTest, APressOnAWidgetKeepsLastFramesMoveUnlessFireIsHeld) {
    // A second controller beside the fixture's own; the test calls its ProcessInput directly.
    auto& strip = player->Owner().AddComponent<WidgetStripInput>();
    strip.ChangeControlMode(ControlMode::TWO_SIDE);
    Input::Reset();
    InputInfo record;
    auto frame = [&](std::vector<FingerEvent> events) {
        Input::BeginFrame();
        for (const FingerEvent& event : events) Input::InjectTouch(event.id, event.action, event.position);
        strip.ProcessInput(kFrame, record);
    };
    frame({{1, Finger::Down, {200, 200}}});
    frame({{1, Finger::Move, {300, 200}}});
    EXPECT_EQ(Vec3(1, 0, 0), record.moveDirection);
    // The thumb swings straight up as a second finger lands on a widget: the pass stops, the old move holds.
    frame({{1, Finger::Move, {200, 300}}, {2, Finger::Down, {1000, 650}}});
    // Read normally, the thumb at (200, 300) would give straight ahead, (0, 0, 1). The unchanged
    // (1, 0, 0) shows that the pass ended before the joystick wrote anything.
    EXPECT_EQ(Vec3(1, 0, 0), record.moveDirection);
    EXPECT_EQ(Vec2(0), strip.CameraRotation());
    // Finger 2 still rests on the widget but is no longer a new press, so the pass runs and the
    // thumb's position from the previous frame takes effect.
    frame({});
    EXPECT_NEAR(1, record.moveDirection.z, 1e-5f);

    // With the fire button held a press on a widget is an ordinary touch: here, the turning finger.
    player->SetShootBtnPressed(true);
    // Finger 2 has to be lifted first, so that its next Down counts as a new press.
    frame({{2, Finger::Up, {1000, 650}}});
    frame({{1, Finger::Move, {300, 200}}, {2, Finger::Down, {1000, 650}}});
    EXPECT_EQ(Vec3(1, 0, 0), record.moveDirection);
    // Despite its name, this field holds the id of the turning finger, not the one on the
    // joystick.
    EXPECT_EQ(2, strip.moveTouchFingerId);
    Input::Reset();
}

TEST_F(TouchOnWidgetTest, APressOnAWidgetDropsTheTurnOfAFingerReadBeforeIt) {
    auto& strip = player->Owner().AddComponent<WidgetStripInput>();
    strip.ChangeControlMode(ControlMode::TWO_SIDE);
    Input::Reset();
    InputInfo record;
    auto frame = [&](std::vector<FingerEvent> events) {
        Input::BeginFrame();
        for (const FingerEvent& event : events) Input::InjectTouch(event.id, event.action, event.position);
        strip.ProcessInput(kFrame, record);
    };
    frame({{1, Finger::Down, {900, 300}}});
    frame({{1, Finger::Move, {910, 300}}});
    frame({{1, Finger::Move, {920, 300}}});
    // Proves that the finger was really turning, without which the zero below would show nothing.
    ASSERT_NEAR(10 * kX, strip.CameraRotation().x, 1e-5f);
    // Finger 1 moves another 10 pixels, worth a turn of 3, in the same frame as the press; the
    // press must wipe that turn even though finger 1 comes first in the list.
    frame({{1, Finger::Move, {930, 300}}, {2, Finger::Down, {1000, 650}}});
    EXPECT_EQ(Vec2(0), strip.CameraRotation());
    Input::Reset();
}

TEST_F(TouchOnWidgetTest, NothingOutsideAPlayedBattleNorWhenTurningIsHeld) {
    auto* controller = static_cast<TPSInputController*>(input);
    controller->ChangeControlMode(ControlMode::TWO_SIDE);
    Input::Reset();
    InputInfo record;
    auto frame = [&](std::vector<FingerEvent> events) {
        Input::BeginFrame();
        for (const FingerEvent& event : events) Input::InjectTouch(event.id, event.action, event.position);
        controller->ProcessInput(kFrame, record);
    };
    // The finger goes down and drags while turning is off; it remains down, so the same drag can
    // be picked up when turning returns.
    controller->SetEnableTurningAround(false);
    frame({{1, Finger::Down, {900, 300}}});
    frame({{1, Finger::Move, {910, 300}}});
    frame({{1, Finger::Move, {920, 300}}});
    EXPECT_EQ(Vec2(0), controller->CameraRotation());
    controller->SetEnableTurningAround(true);
    // This frame's turn is left unchecked; the check after the next one covers the 10 pixels from
    // 930 to 940.
    frame({{1, Finger::Move, {930, 300}}});
    frame({{1, Finger::Move, {940, 300}}});
    EXPECT_NEAR(10 * kX, controller->CameraRotation().x, 1e-5f);

    // Disabling movement clears the direction but not the tracking of the thumb, so the two are
    // checked separately.
    controller->SetEnableMoveInput(false);
    frame({{2, Finger::Down, {200, 200}}});
    frame({{2, Finger::Move, {200, 260}}});
    EXPECT_EQ(Vec3(0), record.moveDirection);
    EXPECT_TRUE(controller->containsMoveTouch);  // the joystick still shows where the thumb is

    // Movement is allowed again before the state changes, so the zero that follows comes from
    // GameOver and not from the switch.
    controller->SetEnableMoveInput(true);
    scene->SetPlayingState(GamePlayingState::GameOver);
    frame({{2, Finger::Move, {200, 270}}});
    EXPECT_EQ(Vec3(0), record.moveDirection);
    Input::Reset();
}

TEST_F(TouchOnWidgetTest, TheRingScalesWithTheScreenWidth) {
    // The ring takes 100 pixels for each 1280 of width, so 1920 gives 150. The last check ties the
    // fixture's own controller to 100, the figure on which the joystick offsets in Cases() rest.
    EXPECT_EQ(100, InputController::RadiusFor(1280));
    EXPECT_EQ(150, InputController::RadiusFor(1920));
    EXPECT_EQ(62, InputController::RadiusFor(800));  // whole-number arithmetic: 62.5 truncates
    EXPECT_EQ(100, input->ThumbRadius());
}

}  // namespace mortwake
