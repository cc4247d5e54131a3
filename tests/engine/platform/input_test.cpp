/*
 * Feeds the static input state by hand and checks what each frame sees of it. BeginFrame closes
 * the last frame, dropping its edges, deltas and ended touches; the Inject calls then fill the new
 * one and the queries read it. A touch cannot show its beginning and its end in one frame, so a
 * release that comes too soon waits for the next BeginFrame. The window test takes the longer way,
 * from SDL's queue through PumpEvents into the same state. That state is shared by the process,
 * hence the reset around every test.
 */
#include "engine/platform/input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace mortwake {
namespace {

class InputTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Input::BeginFrame();
    Input::InjectKey(Key::Escape, true);
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));
    EXPECT_FALSE(Input::KeyUp(Key::Escape));

    Input::BeginFrame();
    Input::InjectKey(Key::Escape, true);  // the system's key repeat is no new press
    EXPECT_FALSE(Input::KeyDown(Key::Escape));
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));

    Input::BeginFrame();
    Input::InjectKey(Key::Escape, false);
    EXPECT_TRUE(Input::KeyUp(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));

    // With nothing injected, the release edge is gone after one frame.
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyUp(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::A));
}

// Unlike a touch, a key does not put its release off: both edges are visible at once, while the
// held state already follows the last event.
TEST_F(InputTest, APressAndReleaseInOneFrameShowBothEdges) {
    Input::BeginFrame();
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Space, false);
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyUp(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

TEST_F(InputTest, TouchGoesThroughItsPhasesWithDeltas) {
    Input::BeginFrame();
    Input::InjectTouch(3, Input::TouchAction::Down, {100, 50});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).id, 3);

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // Deltas add up over the moves of one frame: from (100, 50) by way of (110, 70) to (120, 80)
    // gives (20, 30), not just the last step of (10, 10).
    Input::BeginFrame();
    Input::InjectTouch(3, Input::TouchAction::Move, {110, 70});
    Input::InjectTouch(3, Input::TouchAction::Move, {120, 80});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(20, 30));
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(120, 80));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(0, 0));
    // The lifting position counts as movement too: from x 120 to 121 gives a delta of (1, 0) in
    // the ending frame.
    Input::InjectTouch(3, Input::TouchAction::Up, {121, 80});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(1, 0));

    // An ended touch stays readable for the rest of its frame and is removed here.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::FindTouch(3));
}

TEST_F(InputTest, ATapWithinOneFrameBeginsThenEnds) {
    Input::BeginFrame();
    Input::InjectTouch(1, Input::TouchAction::Down, {5, 5});
    Input::InjectTouch(2, Input::TouchAction::Down, {9, 9});
    // Both ends arrive in the frame of the beginning, so they are held back. Otherwise a reader
    // that looks once a frame would miss the start of the tap.
    Input::InjectTouch(1, Input::TouchAction::Up, {5, 5});
    Input::InjectTouch(2, Input::TouchAction::Cancel, {9, 9});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(2)->phase, TouchPhase::Canceled);

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondTapOfOneNumberInOneFrameBeginsAsTheFirstEnds) {
    // A finger taps and lifts, and the next finger to land takes its number, all within one frame.
    Input::BeginFrame();
    Input::InjectTouch(1, Input::TouchAction::Down, {5, 5});
    Input::InjectTouch(1, Input::TouchAction::Up, {5, 5});
    // Number 1 is still taken by the first tap, whose end has not been shown yet, so the second
    // tap has to wait behind it.
    Input::InjectTouch(1, Input::TouchAction::Down, {50, 50});
    Input::InjectTouch(1, Input::TouchAction::Move, {60, 50});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(5, 5));

    Input::BeginFrame();
    // For this one frame two touches share number 1: the ending one comes first, then the new one.
    // The waiting move is already folded into the new touch, which begins at (60, 50) and not at
    // (50, 50).
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(5, 5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(60, 50));
    // Again a release in the frame of the beginning, so the end shows up one frame later.
    Input::InjectTouch(1, Input::TouchAction::Up, {60, 50});

    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TheLeftButtonDragsTouchZeroAndTheMouseFeedsTheAxes) {
    Input::BeginFrame();
    Input::InjectMouseMove({10, 10});  // the first position is no movement
    EXPECT_EQ(Input::Axis("Mouse X"), 0);

    Input::BeginFrame();
    // The axes report the difference to the last position: 14 - 10 = 4 and 7 - 10 = -3.
    Input::InjectMouseMove({14, 7});
    EXPECT_EQ(Input::Axis("Mouse X"), 4);
    EXPECT_EQ(Input::Axis("Mouse Y"), -3);
    EXPECT_EQ(Input::TouchCount(), 0);  // hovering is no touch

    Input::InjectMouseButton(MouseButton::Right, true, {14, 7});
    EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Right));
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::BeginFrame();
    // The press carries its own position, and the touch begins there rather than at the last hover
    // point. The next move is measured from it: (25, 40) less (20, 30) gives (5, 10).
    Input::InjectMouseButton(MouseButton::Left, true, {20, 30});
    EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::MouseButtonHeld(MouseButton::Right));
    EXPECT_FALSE(Input::MouseButtonDown(MouseButton::Right));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    Input::InjectMouseMove({25, 40});
    Input::InjectScroll(-1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5, 10));
    EXPECT_EQ(Input::MousePosition(), Vec2(25, 40));
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), -1);

    // Scroll lasts one frame, as the mouse movement does.
    Input::BeginFrame();
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), 0);
    Input::InjectMouseButton(MouseButton::Left, false, {25, 40});
    EXPECT_TRUE(Input::MouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An axis name that is not known reads as 0.
    EXPECT_EQ(Input::Axis("Mouse Z"), 0);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    // Walks the key values from 1 up to Count, so a key added without a name, or with one already
    // in use, fails here.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(Input::ParseKey(Input::KeyName(key)), key) << Input::KeyName(key);
    }
    EXPECT_EQ(Input::KeyName(Key::Alpha1), "Alpha1");
    EXPECT_EQ(Input::KeyName(Key::BackQuote), "BackQuote");
    EXPECT_EQ(Input::ParseKey("Escape"), Key::Escape);
    // Names are matched with their case, and an unknown one gives None.
    EXPECT_EQ(Input::ParseKey("escape"), Key::None);
}

TEST_F(InputTest, TheWindowTurnsSystemEventsIntoInput) {
    auto window = Window::Open({.size = {200, 100}, .offscreen = true});
    ASSERT_TRUE(window);
    auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); };
    // SDL gives finger positions as fractions of the window, from 0 to 1 and counted from the top,
    // whereas mouse positions come in pixels.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y};
        push(event);
    };

    Input::BeginFrame();
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_AC_BACK}};
    push(key);
    SDL_Event button{};
    button.button = {.type = SDL_MOUSEBUTTONDOWN, .which = 0, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20};
    push(button);
    finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 1002, 0.1f, 0.1f);
    // The pushed events only wait in SDL's queue until this call turns them into input, so it must
    // come after BeginFrame and before the checks.
    window->PumpEvents();

    EXPECT_TRUE(Input::KeyDown(Key::Escape));  // a phone's back button
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    // The window is 100 rows high, so mouse row 20 becomes 100 - 1 - 20 = 79. The finger at 0.25
    // lies on a continuous scale without that last row: (1 - 0.25) * 100 = 75, and 0.5 * 200 = 100
    // across.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 79));  // y counts up from the bottom row
    EXPECT_EQ(Input::GetTouch(1).id, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(100, 75));
    EXPECT_EQ(Input::GetTouch(2).id, 2);

    Input::BeginFrame();
    finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    window->PumpEvents();
    // This frame drops the ended touch and so frees number 1 for the next finger; finger 1002
    // keeps its 2 throughout.
    Input::BeginFrame();
    finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);
    window->PumpEvents();
    // The lowest free number is given again, and never the mouse's 0.
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(Input::FindTouch(2)->phase, TouchPhase::Stationary);
}

TEST_F(InputTest, AMouseThatIsNoTouchStillReportsItsButtonsAndMotion) {
    Input::BeginFrame();
    Input::InjectMouseButton(MouseButton::Left, true, {100, 100});
    ASSERT_EQ(1, Input::TouchCount());
    Input::SetMouseDrivesTouch(false);  // the held button's touch is lifted as cancelled
    // The cancellation comes in the frame of the press, so it too is put off by one frame.
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
    Input::BeginFrame();
    EXPECT_EQ(TouchPhase::Canceled, Input::GetTouch(0).phase);
    Input::BeginFrame();
    EXPECT_EQ(0, Input::TouchCount());

    // The button itself is still held after its touch was cancelled. It has to be released before
    // the next press can count as a new one.
    Input::InjectMouseButton(MouseButton::Left, false, {100, 100});
    Input::BeginFrame();
    Input::InjectMouseButton(MouseButton::Left, true, {100, 100});
    Input::InjectMouseMotion({5, -3});
    Input::InjectMouseMotion({1, 1});
    EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Left));
    EXPECT_EQ(0, Input::TouchCount());
    // Motions add up within the frame: 5 + 1 = 6 across and -3 + 1 = -2 up.
    EXPECT_EQ(6, Input::Axis("Mouse X"));
    EXPECT_EQ(-2, Input::Axis("Mouse Y"));
    EXPECT_EQ(Vec2(100, 100), Input::MousePosition());  // motion without a place moves no pointer
    Input::BeginFrame();
    EXPECT_EQ(0, Input::Axis("Mouse X"));

    Input::SetMouseDrivesTouch(true);
    // Released first, because the button has been down since the mouse drove no touches; the new
    // press then starts one again.
    Input::InjectMouseButton(MouseButton::Left, false, {100, 100});
    Input::InjectMouseButton(MouseButton::Left, true, {120, 100});
    EXPECT_EQ(1, Input::TouchCount());
}

}  // namespace
}  // namespace mortwake
