/*
 * Drives a ScrollView by injected touches through the real input and event system, and checks
 * dragging, coasting, clamping at the ends and clicks on the rows. The fixture hangs ten rows of
 * 100 units in a 200-unit window, so 800 units can be scrolled; a normalised y of 1 shows the top
 * and 0 the bottom. Listeners record clicked rows and reported positions. Input is global state,
 * so it is reset before and after each test.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/page_fixture.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/ui_image.h"

namespace mortwake::testing {
namespace {

class ScrollViewTest : public PageTest {
protected:
    ScrollViewTest() {
        Input::Reset();
        world.Get<EventSystem>();
        SceneObject& window = Add(page, "Window", {300, 200});
        window.AddComponent<UiImage>();
        window.AddComponent<Mask>();
        scroll = &window.AddComponent<ScrollView>();
        SceneObject& rows = Add(window, "Rows", {300, 1000}, {0.5f, 1});
        // Hung by its top edge, the content starts with row 0 at the top of the window.
        rows.GetComponent<Placement>()->pivot = {0.5f, 1};
        rows.AddComponent<ColumnLayout>().stretchAcross = true;
        for (int i = 0; i < 10; ++i) {
            SceneObject& row = Add(rows, "Row" + std::to_string(i), {300, 100});
            row.AddComponent<UiImage>();
            row.AddComponent<Button>().onClick.Add(Action<>::Static([this, i] { clicked.push_back(i); }));
        }
        scroll->content = Ref<Placement>(rows.GetComponent<Placement>());
        scroll->onValueChanged.Add(Action<Vec2>::Static([this](Vec2 at) { told.push_back(at.y); }));
        // One step before the test starts, so that the rows are laid out when the first touch
        // arrives.
        Step();
    }
    ~ScrollViewTest() override { Input::Reset(); }

    // Delivers one touch event in a frame of its own. Points are relative to the screen's centre:
    // {0, -50} becomes {640, 310}.
    void Touch(Input::TouchAction action, Vec2 point) {
        Input::BeginFrame();
        Input::InjectTouch(1, action, point + Vec2(640, 360));
        Step();
    }
    void Idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            Step();
        }
    }

    ScrollView* scroll = nullptr;
    std::vector<int> clicked;
    std::vector<float> told;
};

TEST_F(ScrollViewTest, DraggingMovesTheRowsAndCoastsToAStopWithinTheEnds) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "the top row shows";
    Touch(Input::TouchAction::Down, {0, -50});
    // Six moves from -30 to 70 take the finger 120 units up from -50; the content follows, so y
    // falls by 120 / 800 to 0.85.
    for (int y = -30; y <= 70; y += 20) Touch(Input::TouchAction::Move, {0, float(y)});
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 120.0f / 800, 1e-3f) << "the finger moved 120 units past the tap";
    Touch(Input::TouchAction::Up, {0, 70});
    const float released = scroll->NormalizedPosition().y;
    EXPECT_GT(glm::length(scroll->Velocity()), 0);
    Idle(5);
    EXPECT_LT(scroll->NormalizedPosition().y, released) << "it coasts on";
    Idle(400);
    // Velocity must reach exactly zero, not merely fade towards it.
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    EXPECT_GE(scroll->NormalizedPosition().y, 0);
    EXPECT_TRUE(clicked.empty()) << "a drag over a row does not press it";
    ASSERT_FALSE(told.empty());
    EXPECT_FLOAT_EQ(told.back(), scroll->NormalizedPosition().y);

    scroll->SetNormalizedPosition({NAN, NAN});
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0) << "NaN counts as 0";
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
    Step();
    // The last row is at the bottom of the window; a tap there presses it.
    Touch(Input::TouchAction::Down, {0, -60});
    Touch(Input::TouchAction::Up, {0, -60});
    EXPECT_EQ(clicked, std::vector<int>{9});

    // Pulling down past the top end stops at it.
    scroll->SetNormalizedPosition({0, 1});
    Step();
    Touch(Input::TouchAction::Down, {0, 50});
    // The finger goes 140 units down while the content is already at its top.
    Touch(Input::TouchAction::Move, {0, -90});
    Touch(Input::TouchAction::Up, {0, -90});
    Idle(30);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
}

}  // namespace
}  // namespace mortwake::testing
